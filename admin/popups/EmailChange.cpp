/*
 * Decides whether a new address may be sent and which text a refusal shows, testing blank first
 * because only there do the two wordings differ.
 */
#include "admin/popups/EmailChange.h"

#include "ui/ValidationUtils.h"

std::optional<QString> EmailChange::Refusal(const QString& address, const QString& current, Wording wording)
{
    if (address.trimmed().isEmpty()) return wording == Wording::Member ? NewEmailText : ValidEmailText;
    if (!ValidationUtils::ValidateEmail(address)) return ValidEmailText;
    if (address.trimmed().compare(current.trimmed(), Qt::CaseInsensitive) == 0) return NewEmailText;
    return std::nullopt;
}

QString EmailChange::RefusedText(const QString& message) { return message.trimmed().isEmpty() ? InUseText : message; }

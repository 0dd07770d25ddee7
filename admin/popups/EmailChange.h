#pragma once
// The edit popups' checks of a new address and what a failed change shows. The member popup
// asks for a new address when the field is blank, the trainer popup for a valid one; both
// check the pattern on the text as typed before comparing it, trimmed and in any letter case,
// with the current address.
#include <QString>

#include <optional>

namespace EmailChange {
enum class Wording { Member, Trainer };
inline const QString NewEmailText = QStringLiteral("Please enter a new email");
inline const QString ValidEmailText = QStringLiteral("Please enter a valid email");
inline const QString InUseText = QStringLiteral("This email is already in use");
inline const QString ChangedText = QStringLiteral("Email changed successfully");

// The toast of a refused address; none when it may be sent.
std::optional<QString> Refusal(const QString& address, const QString& current, Wording wording);
// What a refused change shows: the service's message, or the in-use sentence when it sent none.
QString RefusedText(const QString& message);
}

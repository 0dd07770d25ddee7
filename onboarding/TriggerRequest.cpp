#include "onboarding/TriggerRequest.h"

#include <QtGlobal>

#include <string>

namespace {
// What the service reads a parameter's value as: always text.
std::string ValueText(const Json& value)
{
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.dump();  // numbers in decimal
}
}

QString TriggerRequestPath(const EventSequence& sequence)
{
    return QStringLiteral("Account/GetOnboardingSequence&trigger={0}&isBypassCount={1}")
        .replace("{0}", SequenceTriggerName(sequence.Trigger))
        .replace("{1}", sequence.IsBypassCount ? "True" : "False");
}

QString TriggerRequestBody(const std::optional<Json>& parameters)
{
    if (!parameters || parameters->empty()) return QStringLiteral("{}");
    if (!parameters->is_object()) {
        qWarning("Tour parameters that are not an object are not sent");
        return QStringLiteral("{}");
    }
    // Json(text).dump() quotes and escapes the text the way the service's reader expects.
    std::string body = "{";
    for (const auto& [key, value] : parameters->items()) {
        if (body.size() > 1) body += ",";
        body += Json(key).dump() + ": " + Json(ValueText(value)).dump();
    }
    body += "}";
    return QString::fromStdString(body);
}

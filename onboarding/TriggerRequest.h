#pragma once
// The wire form of one trigger request: its service path and its body.
#include "core/tours/EventSequence.h"

#include <QString>

// "Account/GetOnboardingSequence&trigger=<name>&isBypassCount=True|False".
QString TriggerRequestPath(const EventSequence& sequence);
// "{}" without parameters; else {"key": "value", ...} in the parameters' order, every value
// sent as a JSON string (whole numbers in decimal, flags "True" or "False").
QString TriggerRequestBody(const std::optional<Json>& parameters);

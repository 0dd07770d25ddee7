#pragma once
// One tour request of a screen: the trigger, its parameters (the request body) and the
// callbacks through which the tour engine reports back to the screen.
#include "core/tours/SequenceTrigger.h"
#include "records/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct EventSequence {
    using Action = std::function<void()>;

    explicit EventSequence(SequenceTrigger trigger) : Trigger(trigger) {}

    // Adds one parameter; the request body keeps the order of the calls. Out of line: a JSON
    // literal costs about a second of compile in every file that writes one.
    EventSequence& With(const char* key, const char* text);
    EventSequence& With(const char* key, const std::string& text);
    EventSequence& With(const char* key, int number);
    EventSequence& With(const char* key, bool flag);

    SequenceTrigger Trigger;
    std::optional<Json> Parameters;  // an object of texts, whole numbers and flags
    bool IsBypassCount = false;
    Action OnStart;
    Action OnShowPopup;
    std::function<void(bool)> OnClose;
    std::function<void(Action next, Action close)> PrimaryButton;
    std::function<void(Action next, Action close)> SecondaryButton;
    std::function<void(int)> OnOptionSelect;
    std::vector<Action> OnActionList;
};

#pragma once
// One tour request of a screen: the trigger, its parameters (the request body) and the
// callbacks through which the tour engine reports back to the screen.
#include "core/tours/SequenceTrigger.h"
#include "records/Json.h"

#include <functional>
#include <optional>
#include <vector>

struct EventSequence {
    using Action = std::function<void()>;

    explicit EventSequence(SequenceTrigger trigger) : Trigger(trigger) {}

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

#pragma once
// The targets are shown; after the presentation time the next trial begins to move.
// Timers run on game time, so a time scale of 0 freezes them.
#include "training/states/IProtocolTrialStates.h"

class TrialPresentationState final : public IProtocolTrialStates {
public:
    using IProtocolTrialStates::IProtocolTrialStates;
    void ToTrialMovementState() override;
    void UpdateState() override;
    const char* Name() const override { return "TrialPresentationState"; }
    void Reset();
    float Duration() const { return duration; }
    float Timer() const { return timer; }

private:
    float DefaultDuration() const;
    float duration = -1;  // set from the controller on first use
    float timer = 0;
};

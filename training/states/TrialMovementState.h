#pragma once
// The balls move for the trial duration. In the set-up scenes it never ends.
// Timers run on game time, so a time scale of 0 freezes them.
#include "training/states/IProtocolTrialStates.h"

class TrialMovementState final : public IProtocolTrialStates {
public:
    explicit TrialMovementState(ExecuteProtocol& protocol);
    void ToTrialAnswerState() override;
    void ToTrialPresentationState() override;
    void ToPreEvents() override;
    void ToTrialIdentificationState() override;
    void UpdateState() override;
    const char* Name() const override { return "TrialMovementState"; }
    void Reset()
    {
        timer = 0;
        dynamicTimer = 0;
    }
    float Timer() const { return timer; }

private:
    float timer = 0;
    float dynamicTimer = 0;
    bool isRunUpdateState = false;
};

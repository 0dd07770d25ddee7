#pragma once
// The correct targets are shown for the feedback time.
// Timers run on game time, so a time scale of 0 freezes them.
#include "engine/core/Task.h"
#include "training/states/IProtocolTrialStates.h"

class TrialCorrectionState final : public IProtocolTrialStates {
public:
    using IProtocolTrialStates::IProtocolTrialStates;
    void ToTrialPresentationState() override;
    void ToPostEvents() override;
    void UpdateState() override;
    const char* Name() const override { return "TrialCorrectionState"; }
    void Reset() { timer = 0; }
    float Timer() const { return timer; }
    // The feedback time, in seconds.
    float Threshold() const;
    // Eases the arena back to rest over the feedback time, ending exactly at rest.
    Task ResetCubeRotation();

private:
    float timer = 0;
};

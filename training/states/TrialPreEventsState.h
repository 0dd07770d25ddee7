#pragma once
// Before the first trial of a session or assessment phase: chooses the targets once.
#include "training/states/IProtocolTrialStates.h"

class TrialPreEventsState final : public IProtocolTrialStates {
public:
    using IProtocolTrialStates::IProtocolTrialStates;
    void ToTrialPresentationState() override;
    void UpdateState() override;
    const char* Name() const override { return "TrialPreEventsState"; }
    void SetTargets();
};

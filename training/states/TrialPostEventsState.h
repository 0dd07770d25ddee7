#pragma once
// After the last trial: nothing more runs.
#include "training/states/IProtocolTrialStates.h"

class TrialPostEventsState final : public IProtocolTrialStates {
public:
    using IProtocolTrialStates::IProtocolTrialStates;
    void ToTrialPresentationState() override;
    void UpdateState() override {}
    const char* Name() const override { return "TrialPostEventsState"; }
};

#pragma once
// One frame that hands the choice to the controller's evaluation.
#include "training/states/IProtocolTrialStates.h"

class TrialIdentificationState final : public IProtocolTrialStates {
public:
    using IProtocolTrialStates::IProtocolTrialStates;
    void ToTrialCorrectionState() override;
    void UpdateState() override { ToTrialCorrectionState(); }
    const char* Name() const override { return "TrialIdentificationState"; }
};

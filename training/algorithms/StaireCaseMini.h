#pragma once
// The staircase of the mini mode: one step fraction for both directions, and a sustain
// score that also becomes the current speed.
#include "training/algorithms/StaireCase.h"

class StaireCaseMini : public StaireCase {
public:
    using StaireCase::StaireCase;
    float adjustSpeed(float speed, const QString& result, int reversals) override;
    float calculateSustainScore() override;
};

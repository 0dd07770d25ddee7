/*
 * Wraps a staircase as an exercise algorithm and keeps the construction values beside it, so that
 * a copy starts from those and not from the progress made.
 */
#pragma once
// Staircase speed; the score is the geometric mean of the latest reversal speeds.
#include "training/algorithms/IExerciseAlgorithm.h"
#include "training/algorithms/StaireCase.h"

class Adaptive : public IExerciseAlgorithm {
public:
    Adaptive(SharedSuccessList successList, float speed, bool isAssessment);

    std::unique_ptr<IExerciseAlgorithm> CreateExerciseAlgorithm() const override;
    float CalculateScore() override;
    float CalculateSpeed() override;
    void HandleHint(float) override {}
    // The start speed, not the staircase's current one; hints have no effect here.
    float CalculateSustainScore() override { return speed; }

    const StaireCase& Staircase() const { return staireCase; }

private:
    float speed;
    SharedSuccessList successList;
    StaireCase staireCase;
    bool isAssessment;
};

/*
 * Wraps the mini staircase as an exercise algorithm; unlike Adaptive, it passes hints on and lets
 * them shape the sustain score.
 */
#pragma once
// The mini staircase: smaller equal steps; hints feed its sustain score.
#include "training/algorithms/IExerciseAlgorithm.h"
#include "training/algorithms/StaireCaseMini.h"

class AdaptiveMini : public IExerciseAlgorithm {
public:
    AdaptiveMini(SharedSuccessList successList, float speed, bool isAssessment);

    std::unique_ptr<IExerciseAlgorithm> CreateExerciseAlgorithm() const override;
    float CalculateScore() override;
    float CalculateSpeed() override;
    void HandleHint(float hintSpeed) override;
    float CalculateSustainScore() override;

    const StaireCaseMini& Staircase() const { return staireCaseMini; }

private:
    // Stays at the start value for CreateExerciseAlgorithm; the running speed is the one inside
    // staireCaseMini.
    float speed;
    SharedSuccessList successList;
    StaireCaseMini staireCaseMini;
    bool isAssessment;
};

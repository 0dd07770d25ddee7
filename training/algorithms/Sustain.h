/*
 * Wraps a StaireCase: hint speeds go into it and both score methods read the same figure back from
 * it, while CalculateSpeed keeps answering the constructor's speed, whatever hints were asked.
 */
#pragma once
// Constant speed; the score comes from the speeds at which hints were asked.
#include "training/algorithms/IExerciseAlgorithm.h"
#include "training/algorithms/StaireCase.h"

class Sustain : public IExerciseAlgorithm {
public:
    Sustain(SharedSuccessList successList, float speed);

    std::unique_ptr<IExerciseAlgorithm> CreateExerciseAlgorithm() const override;
    float CalculateScore() override { return staireCase.calculateSustainScore(); }
    float CalculateSpeed() override { return speed; }
    void HandleHint(float hintSpeed) override { staireCase.handleHint(hintSpeed); }
    float CalculateSustainScore() override { return staireCase.calculateSustainScore(); }

private:
    float speed;
    SharedSuccessList successList;
    StaireCase staireCase;
};

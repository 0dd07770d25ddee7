/*
 * Answers every speed and score question with the one value given at construction, so trial
 * results and hints change nothing and a copy behaves exactly like its source.
 */
#pragma once
// A constant speed that is also the score.
#include "training/algorithms/IExerciseAlgorithm.h"

class Fixed : public IExerciseAlgorithm {
public:
    explicit Fixed(float speed) : speed(speed) {}

    std::unique_ptr<IExerciseAlgorithm> CreateExerciseAlgorithm() const override
    {
        return std::make_unique<Fixed>(speed);
    }
    float CalculateScore() override { return speed; }
    float CalculateSpeed() override { return speed; }
    void HandleHint(float) override {}
    float CalculateSustainScore() override { return speed; }

private:
    float speed;
};

#pragma once
// Chance-corrected mode at constant speed: the share of correct choices beyond what
// guessing gives, as a speed.
#include "training/algorithms/IExerciseAlgorithm.h"

class Overload : public IExerciseAlgorithm {
public:
    Overload(float speed, int numTrials, int numTargets, SharedSelectionList correctSelectionList);

    std::unique_ptr<IExerciseAlgorithm> CreateExerciseAlgorithm() const override;
    float CalculateScore() override;
    float CalculateSpeed() override { return speed; }
    void HandleHint(float) override {}
    float CalculateSustainScore() override { return speed; }

    // For the running score: the previous trial's speed, the trials run so far, the targets.
    void UpdateProperties(float speed, int numTrials, int numTargets);

    // (correct - guesses) / (total - guesses); with no room above chance (8 or more
    // targets, or no trial) the chance term is dropped: correct / total, or 0.
    float targetRatio() const;
    int totalTargets() const;
    float targetGuesses() const;
    int totalCorrectSelections() const;
    float targetSuccess() const;
    float remainingTargets() const;

private:
    float speed;
    int numTrials;
    int numTargets;
    SharedSelectionList correctSelectionList;
};

#pragma once
// Lives-based mode at constant speed: the score corrects the share of targets found for
// the targets a guess would have found.
#include "training/algorithms/IExerciseAlgorithm.h"

#include <map>

class Stamina : public IExerciseAlgorithm {
public:
    Stamina(float speed, int numTargets);

    std::unique_ptr<IExerciseAlgorithm> CreateExerciseAlgorithm() const override;
    // Not the stamina score's form: it needs the trials run and the lives lost. Logs the misuse
    // and answers from the counts stored by the last two-argument call.
    float CalculateScore() override;
    float CalculateScore(int numTrials, int numTargetsMissed);
    float CalculateSpeed() override { return speed; }
    void HandleHint(float) override {}
    float CalculateSustainScore() override { return speed; }

    float GetOverallScore() const;
    float GetSuccessAsSpeed() const;
    float GetTargetRatio() const;
    float GetTargetSuccesses() const;
    float GetTargetsRemaining() const;
    int GetTargetsIdentified() const;
    int GetTotalTargets() const;
    float GetTargetGuesses() const;

    // Chance of a guess per target count; counts outside the table use its nearest entry.
    float GuessMultiplier() const;

private:
    float speed;
    int numTrials = 0;
    int numTargets;
    int numTargetsMissed = 0;
    std::map<int, float> TGMultiplier{{1, 0.125f}, {2, 0.25f}, {3, 0.375f}, {4, 0.5f}};
};

/*
 * Scales the score up to one target, then divides step by step.
 */
#include "training/algorithms/NormalizedScores.h"

#include <cmath>

std::array<float, 4> CalculateNormalizedScores(float score, int nbOfTargets)
{
    constexpr float kStep = 1.5f;
    const float factor = nbOfTargets == 1 ? 1.0f : std::pow(kStep, static_cast<float>(nbOfTargets - 1));
    std::array<float, 4> result{};
    result[0] = factor * score;
    // A score of 2 at 3 targets has factor 2.25 and gives 4.5, 3, 2 and about 1.33; index k stands
    // for k + 1 targets.
    for (int k = 1; k < 4; ++k) result[k] = result[k - 1] / kStep;
    return result;
}

#pragma once
// A score measured with some target count, expressed at 1 to 4 targets: each extra target
// is worth a factor of 1.5.
#include <array>

std::array<float, 4> CalculateNormalizedScores(float score, int nbOfTargets);

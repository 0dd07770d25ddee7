#pragma once
// The figures of the results screen, apart from its widgets: which past sessions compare with
// the exercise just run, their best and average, the improvement rate of the baseline and the
// milestone labels and chart target that go with it.
#include "records/ExerciseRecords.h"
#include "records/SessionData.h"

#include <QString>

#include <functional>
#include <vector>

namespace ResultsFigures {
// A past session compares unless the exercise has a feature the session lacks.
std::function<bool(const SessionData&)> SessionFilter(const CurrentExerciseData& exercise);
// The comparable sessions, newest (highest SessionNumber) first; equal numbers keep their order.
std::vector<SessionData> Comparable(const std::vector<SessionData>& sessions, const CurrentExerciseData& exercise);

struct BestAndAverage {
    float best = 0;
    float average = 0;
};
// fNormAt4 for a decimal score (scoreTotal 0), else iNumberOfCorrectSelections; the best over
// all of them, the average over the first `sampleCount` (all when fewer).
BestAndAverage Figures(const std::vector<SessionData>& comparable, int scoreTotal, int sampleCount);

// max(0, (current / initial - 1) x 100). An initial baseline of 0 or below has no rate: 0.
float ImprovementRate(float currentBaseline, float initialBaseline);

struct Milestones {
    QString left, middle, right;
};
Milestones MilestoneLabels(float rate);
// Where the improvement chart's fill ends: minRate + (rate mod 100) x 0.25 / 100.
float ImprovementTarget(float rate, float minRate);
}

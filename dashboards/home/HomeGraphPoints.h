#pragma once
// The points the trainee home hands its progress graph: one per past session, or 19 samples
// while the trainee has too few sessions, and the vertical range that holds them.
#include "dashboards/home/HomeGraph.h"
#include "records/SessionData.h"

#include <functional>
#include <vector>

namespace HomeGraphPoints {
constexpr int SampleCount = 19;
constexpr float SampleMaximum = 4;

// Sample i scores a draw in [0, 1] plus i / 10 (first draw Score, second OrigScore); dated `now`.
std::vector<HomeGraphPoint> Samples(const std::function<double()>& uniform01, const QString& now);
HomeGraphPoint FromSession(int index, const SessionData& session);
std::vector<HomeGraphPoint> FromSessions(const std::vector<SessionData>& sessions);
// The largest of 0 and each session's two scores.
float LargestScore(const std::vector<SessionData>& sessions);
// The vertical top: the maximum rounded up to a whole number.
float VerticalTop(float maximum);
}

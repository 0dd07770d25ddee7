#pragma once
// The trainee graph's points, one per past session in the store's order (Index = position),
// and the vertical range the graph is given: 0 to the ceiling of the largest score or speed.
#include "records/SessionData.h"
#include "stats/session/SessionPointData.h"

#include <vector>

namespace SessionPointBuilder {
SessionPointData FromSession(int index, const SessionData& s);
std::vector<SessionPointData> FromSessions(const std::vector<SessionData>& sessions);
double TopOfRange(const std::vector<SessionPointData>& points);
}

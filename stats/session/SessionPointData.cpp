/*
 * Builds a point record from raw session values, normalising two on the way in: the date text
 * becomes a universal time through StatsDate, and the fractional target count becomes an int
 * through Truncated. The other values are stored as they come.
 */
#include "stats/session/SessionPointData.h"

#include "stats/session/StatsDate.h"

#include <cmath>
#include <limits>

namespace {
int Truncated(float v)
{
    // Converting NaN or an out-of-range value to int is undefined in C++, so non-finite input
    // becomes 0 before any cast.
    if (!std::isfinite(v)) return 0;
    const double t = std::trunc(double(v));
    // The comparison is made in double because float cannot hold the largest int exactly. 4e9 is
    // clamped to 2147483647, while -3.7 passes both checks and becomes -3.
    if (t >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(t);
}
}

SessionPointData::SessionPointData(int index, QString sessionId, int sessionNumber, const QString& date,
                                   QString utcOffset, QString timezone, float score, float origScore, float targets,
                                   float duration, QString exercise, QString program, QString programPhase,
                                   QString renderMode, bool isOpenTraining, QString dualTask, QString trialMode,
                                   int trialCount, bool dynamic, bool opticFlow, bool selective, bool distribute,
                                   bool sustainTrial)
    : Index(index),
      SessionID(std::move(sessionId)),
      SessionNumber(sessionNumber),
      Date(StatsDate::Read(date)),
      UTCOffset(std::move(utcOffset)),
      TimeZone(std::move(timezone)),
      Score(score),
      OrigScore(origScore),
      Targets(Truncated(targets)),
      Durations(duration),
      Exercise(std::move(exercise)),
      Program(std::move(program)),
      ProgramPhase(std::move(programPhase)),
      RenderMode(std::move(renderMode)),
      IsOpenTraining(isOpenTraining),
      DualTask(std::move(dualTask)),
      TrialMode(std::move(trialMode)),
      TrialCount(trialCount),
      Dynamic(dynamic),
      OpticFlow(opticFlow),
      Selective(selective),
      Distribute(distribute),
      SustainTrial(sustainTrial)
{}

/*
 * Copies stored session records into graph points, then scans those points for the height of the
 * vertical axis.
 */
#include "stats/session/SessionPointBuilder.h"

#include <algorithm>
#include <cmath>

SessionPointData SessionPointBuilder::FromSession(int index, const SessionData& s)
{
    // Arguments are matched by position and many neighbours share a type, so a swapped pair still
    // compiles. fNormAt4 becomes Score and fScore becomes OrigScore.
    return SessionPointData(index, s.SessionID, s.SessionNumber, s.dDateRun, s.sDateRunUTCOffset, s.sDateRunTimezone,
                            s.fNormAt4, s.fScore, float(s.iTargets), s.fTrialDuration, s.sVXeTitle, s.sVXPTitle,
                            s.sVXPPhTitle, s.sRenderingMode, s.bOpenTraining, s.sDualTask, s.sTrialMode, s.iTrials,
                            s.bDynamic, s.bOpticFlow, s.bSelective, s.bDistribute, s.iCorePlusTrials >= 1);
}

std::vector<SessionPointData> SessionPointBuilder::FromSessions(const std::vector<SessionData>& sessions)
{
    std::vector<SessionPointData> points;
    points.reserve(sessions.size());
    for (std::size_t i = 0; i < sessions.size(); ++i) points.push_back(FromSession(int(i), sessions[i]));
    return points;
}

double SessionPointBuilder::TopOfRange(const std::vector<SessionPointData>& points)
{
    // Starting at 0 gives an empty list or purely negative values a top of 0, and non-finite
    // values are skipped. Values 1.2 and 2.3 give 3.
    double top = 0;
    for (const SessionPointData& p : points)
        for (float v : {p.Score, p.OrigScore})
            if (std::isfinite(v)) top = std::max(top, double(v));
    return std::ceil(top);
}

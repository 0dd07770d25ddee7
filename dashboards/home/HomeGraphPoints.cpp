/*
 * Turns session records into graph points, or makes up sample points, and works out how high the
 * vertical range must reach. The functions keep no state: the caller supplies the random source
 * and the date text, so the same draws give the same samples.
 */
#include "dashboards/home/HomeGraphPoints.h"

#include <algorithm>
#include <cmath>

std::vector<HomeGraphPoint> HomeGraphPoints::Samples(const std::function<double()>& uniform01, const QString& now)
{
    std::vector<HomeGraphPoint> points;
    points.reserve(SampleCount);
    for (int i = 0; i < SampleCount; ++i) {
        HomeGraphPoint p;
        p.Index = i;
        p.Date = now;
        p.UTCOffset = QStringLiteral("+00:00");
        p.TimeZone = QStringLiteral("UTC");
        // Dividing by 10.0 keeps the fraction; whole-number division would leave the first ten
        // samples without their rise. With draws up to 1 the last sample, i = 18, lies between 1.8
        // and 2.8, below SampleMaximum.
        p.Score = float(uniform01() + i / 10.0);
        p.OrigScore = float(uniform01() + i / 10.0);
        points.push_back(std::move(p));
    }
    return points;
}

HomeGraphPoint HomeGraphPoints::FromSession(int index, const SessionData& s)
{
    HomeGraphPoint p;
    p.Index = index;
    p.SessionID = s.SessionID;
    p.SessionNumber = s.SessionNumber;
    p.Date = s.dDateRun;
    p.UTCOffset = s.sDateRunUTCOffset;
    p.TimeZone = s.sDateRunTimezone;
    p.Score = s.fNormAt4;
    p.OrigScore = s.fScore;
    p.Targets = s.iTargets;
    p.Durations = s.fTrialDuration;
    p.Exercise = s.sVXeTitle;
    p.Program = s.sVXPTitle;
    p.ProgramPhase = s.sVXPPhTitle;
    p.RenderMode = s.sRenderingMode;
    p.IsOpenTraining = s.bOpenTraining;
    p.DualTask = s.sDualTask;
    p.TrialMode = s.sTrialMode;
    p.TrialCount = s.iTrials;
    p.Dynamic = s.bDynamic;
    p.OpticFlow = s.bOpticFlow;
    p.Selective = s.bSelective;
    p.Distribute = s.bDistribute;
    // The record holds a count, while the point only tells whether there were any.
    p.SustainTrial = s.iCorePlusTrials > 0;
    return p;
}

// Index is the place in the given list, so the points keep the caller's order.
std::vector<HomeGraphPoint> HomeGraphPoints::FromSessions(const std::vector<SessionData>& sessions)
{
    std::vector<HomeGraphPoint> points;
    points.reserve(sessions.size());
    for (std::size_t i = 0; i < sessions.size(); ++i) points.push_back(FromSession(int(i), sessions[i]));
    return points;
}

// Starting at 0 gives an empty list a defined result. Both scores count because each point carries
// both.
float HomeGraphPoints::LargestScore(const std::vector<SessionData>& sessions)
{
    float top = 0;
    for (const SessionData& s : sessions) top = std::max({top, s.fNormAt4, s.fScore});
    return top;
}

// 2.3 becomes 3, while a whole maximum is not raised: 3 stays 3 and 0 stays 0.
float HomeGraphPoints::VerticalTop(float maximum) { return std::ceil(maximum); }

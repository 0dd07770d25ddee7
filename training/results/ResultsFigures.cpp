/*
 * Turns past sessions and a pair of baselines into plain numbers and texts, touching no widget or
 * store. Comparable filters and sorts the sessions, and Figures depends on that order because its
 * average takes sessions from the front. ImprovementRate yields a percentage, from which
 * MilestoneLabels uses the whole hundreds and ImprovementTarget the remainder. The functions keep
 * no state between calls.
 */
#include "training/results/ResultsFigures.h"

#include <algorithm>
#include <cmath>

namespace {
bool HasMode(const QString& trialMode, const char* mode) { return trialMode.toLower().contains(QLatin1String(mode)); }
}

std::function<bool(const SessionData&)> ResultsFigures::SessionFilter(const CurrentExerciseData& exercise)
{
    // The target-mode texts as the session records them (any other text is the plain mode).
    const bool distribute = exercise.BlueTargets == QLatin1String("distribute");
    const bool selective = exercise.BlueTargets == QLatin1String("selective");
    const bool opticFlow = exercise.bOpticFlow;
    const bool dynamic = exercise.bDynamic;
    const bool overload = HasMode(exercise.sTrialMode, "overload");
    const bool fixedAdaptiveMini = HasMode(exercise.sTrialMode, "fixedadaptivemini");
    // The flags are captured by value, so the predicate stays valid after the exercise is gone.
    // The test runs one way: a plain exercise sets no flag and accepts sessions with extra
    // features too.
    return [=](const SessionData& s) {
        if (distribute && !s.bDistribute) return false;
        if (selective && !s.bSelective) return false;
        if (opticFlow && !s.bOpticFlow) return false;
        if (dynamic && !s.bDynamic) return false;
        if (overload && !HasMode(s.sTrialMode, "overload")) return false;
        if (fixedAdaptiveMini && !HasMode(s.sTrialMode, "fixedadaptivemini")) return false;
        return true;
    };
}

std::vector<SessionData> ResultsFigures::Comparable(const std::vector<SessionData>& sessions,
                                                    const CurrentExerciseData& exercise)
{
    const auto filter = SessionFilter(exercise);
    std::vector<SessionData> out;
    std::copy_if(sessions.begin(), sessions.end(), std::back_inserter(out), filter);
    std::stable_sort(out.begin(), out.end(),
                     [](const SessionData& a, const SessionData& b) { return a.SessionNumber > b.SessionNumber; });
    return out;
}

ResultsFigures::BestAndAverage ResultsFigures::Figures(const std::vector<SessionData>& comparable, int scoreTotal,
                                                       int sampleCount)
{
    BestAndAverage f;
    if (comparable.empty()) return f;
    auto value = [scoreTotal](const SessionData& s) {
        return scoreTotal == 0 ? s.fNormAt4 : static_cast<float>(s.iNumberOfCorrectSelections);
    };
    // Seeded from a real session rather than 0, so that negative scores still give their true
    // maximum.
    f.best = value(comparable.front());
    for (const SessionData& s : comparable) f.best = std::max(f.best, value(s));
    // A negative count is raised to 0 before the cast, which would otherwise make it huge. With 7
    // sessions and a count of 5, the first 5 are averaged; a count of 0 keeps the best and leaves
    // the average at 0.
    const size_t count = std::min(comparable.size(), static_cast<size_t>(std::max(sampleCount, 0)));
    if (count == 0) return f;
    double sum = 0;
    for (size_t i = 0; i < count; ++i) sum += value(comparable[i]);
    f.average = static_cast<float>(sum / static_cast<double>(count));
    return f;
}

float ResultsFigures::ImprovementRate(float currentBaseline, float initialBaseline)
{
    // The negated comparison also rejects a NaN initial baseline. For 4 to 5 the rate is 25; for 4
    // to 3 it would be -25 and is raised to 0.
    if (!(initialBaseline > 0) || !std::isfinite(currentBaseline)) return 0;
    return std::max(0.0f, (currentBaseline / initialBaseline - 1.0f) * 100.0f);
}

ResultsFigures::Milestones ResultsFigures::MilestoneLabels(float rate)
{
    auto label = [](int percent) { return QStringLiteral("+%1%").arg(percent); };
    if (rate < 100) return {};
    if (rate < 200) return {QString(), QString(), label(100)};
    if (rate < 300) return {label(100), QString(), label(200)};
    // A rate of 350 gives a = 300 and the labels +100%, +200%, +300%; 450 moves them on to +200%,
    // +300%, +400%. The highest milestone reached stands on the right.
    const int a = static_cast<int>(std::floor(rate / 100.0f)) * 100;
    return {label(a - 200), label(a - 100), label(a)};
}

float ResultsFigures::ImprovementTarget(float rate, float minRate)
{
    // With a minimum of 0.75, a rate of 130 leaves 30 and ends at 0.825. At each full hundred the
    // fill drops back to the minimum.
    return minRate + std::fmod(rate, 100.0f) * 0.25f / 100.0f;
}

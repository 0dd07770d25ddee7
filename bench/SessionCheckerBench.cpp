// The session checker's question "has the trainee trained this type before" over 1,000 and
// 10,000 past sessions, none of the type (the whole history is read). Goal: linear, so the
// long history costs at most 12 times the short one (counter "ratio").
#include "bench/LoadAverage.h"
#include "training/onboarding/OnboardingSessionChecker.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
constexpr int kCallsPerSample = 100;

std::vector<SessionData> History(int count)
{
    std::vector<SessionData> sessions(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        sessions[std::size_t(i)].sTrialMode = i % 2 ? QStringLiteral("Adaptive") : QStringLiteral(" Overload ");
        sessions[std::size_t(i)].bDynamic = i % 3 == 0;
    }
    return sessions;
}

double CheckMs(const CurrentExerciseData& exercise, const std::vector<SessionData>& sessions)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    QString type;
    for (int i = 0; i < kCallsPerSample; ++i)
        benchmark::DoNotOptimize(OnboardingSessionChecker::HasDoneSessionType(exercise, sessions, type));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_SessionCheckerRatio(benchmark::State& state)
{
    CurrentExerciseData stamina;
    stamina.sTrialMode = QStringLiteral("Stamina");
    const std::vector<SessionData> small = History(1000);
    const std::vector<SessionData> large = History(10000);
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += CheckMs(stamina, small);
        largeMs += CheckMs(stamina, large);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_1000"] = smallMs / n;
    state.counters["ms_10000"] = largeMs / n;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 12);
}
BENCHMARK(BM_SessionCheckerRatio)->Unit(benchmark::kMillisecond)->UseRealTime();
}

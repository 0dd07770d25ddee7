// The advice before an open-training run over 100 and 10,000 past sessions. Goal: only the
// last three sessions count, so the long history costs at most twice the short one (counter
// "ratio").
#include "bench/LoadAverage.h"
#include "session/open/OpenTrainingRules.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
// Times OpenTrainingRules::Advice on two histories built once before the loop, so building them is
// never measured. Each iteration runs one batch on the short list and then one on the long list,
// adds up the milliseconds separately, and the counters after the loop compare the two sums.
constexpr int kCallsPerSample = 1000;

std::vector<SessionData> History(int count)
{
    std::vector<SessionData> sessions(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        sessions[std::size_t(i)].SessionNumber = i;
        sessions[std::size_t(i)].bOpenTraining = i % 2 == 0;
    }
    return sessions;
}

// Returns the time of the whole batch, not of one call, so ms_100 and ms_10000 are milliseconds
// per 1,000 calls, the same number as microseconds per call. The third argument alternates so that
// both of its values take an equal share.
double AdviceMs(const std::vector<SessionData>& sessions)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (int i = 0; i < kCallsPerSample; ++i)
        benchmark::DoNotOptimize(
            OpenTrainingRules::Advice(QStringLiteral("Core"), 1.5f, i % 2 == 0, sessions).size());
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_OpenTrainingAdviceRatio(benchmark::State& state)
{
    const std::vector<SessionData> small = History(100);
    const std::vector<SessionData> large = History(10000);
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += AdviceMs(small);
        largeMs += AdviceMs(large);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_100"] = smallMs / n;
    state.counters["ms_10000"] = largeMs / n;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 2);
}
BENCHMARK(BM_OpenTrainingAdviceRatio)->Unit(benchmark::kMillisecond)->UseRealTime();
}

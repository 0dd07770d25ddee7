// The trainee home's start-up (the scene built and its first frame: figures, graph points,
// leaderboard placement, tours through the do-nothing port) over 500 and 5,000 past sessions.
// Goal: linear in the sessions, so 5,000 cost at most 12 times 500 (counter "ratio"). Each
// figure carries the machine's load average.
#include "bench/LoadAverage.h"
#include "core/SceneNames.h"
#include "dashboards/DashboardStore.h"
#include "dashboards/PopulateEndUserDashboard.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
// A store holding a trainee with `count` past sessions and everything the home reads.
class BenchStore : public DashboardStore {
public:
    // Fills everything up front, so the getters only hand out copies of ready data.
    explicit BenchStore(int count)
    {
        _sessions.resize(std::size_t(count));
        for (int i = 0; i < count; ++i) {
            SessionData& s = _sessions[std::size_t(i)];
            s.SessionNumber = i + 1;
            s.SessionID = QStringLiteral("ses-%1").arg(i);
            s.dDateRun = QStringLiteral("2025-10-01T09:30:00");
            // The two figures vary with periods of 40 and 30 sessions, so the graph is not flat:
            // session 45 gets 1.0 here and 1.9 as its score.
            s.fNormAt4 = 0.5f + float(i % 40) / 10;
            s.fScore = 0.4f + float(i % 30) / 10;
            s.sVXeTitle = QStringLiteral("Core tracking");
            s.sVXPTitle = QStringLiteral("Foundations");
        }
        _profile.sFirstName = QStringLiteral("Alex");
        _profile.AnaglyphPreset = QStringLiteral("VXO Anaglyph");
        _profile.IsOptInLeaderboard = true;
        _profile.LeaderboardState = QStringLiteral("show_collapse");
        CurrentSessionGroup group;
        // One default entry keeps the next session's group from being empty.
        group.aVXe = std::vector<VXe>(1);
        _next.CurrentSessionGroup.push_back(group);
    }
    std::optional<UserInfo> Profile() const override { return _profile; }
    // Returns a copy of the whole list, so each call made during start-up adds a cost that grows
    // with the session count to the timed figure.
    std::vector<SessionData> Sessions() const override { return _sessions; }
    std::optional<UserStats> Stats() const override { return UserStats{}; }
    std::optional<CurrentSessionInfo> NextSession() const override { return _next; }
    // Both lists are reported as already read, so the home has its data from the first frame.
    bool SessionsRead() const override { return true; }
    bool NextSessionRead() const override { return true; }

private:
    std::vector<SessionData> _sessions;
    UserInfo _profile;
    CurrentSessionInfo _next;
};

// Times one load of the home scene and its first frame, in milliseconds of real time.
double StartUpMs(const std::shared_ptr<ManualClock>& clock, int sessions)
{
    // The store is filled and installed before timing starts: its building is not measured, and
    // the scene finds the right number of sessions when it loads.
    DashboardStorePort::Install(std::make_shared<BenchStore>(sessions));
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
    // Moves only the engine's manual time; the measurement runs on the steady clock.
    clock->Advance(1.0 / 60.0);
    FrameDriver::Get().Step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_TraineeHomeStartUp(benchmark::State& state)
{
    auto clock = std::make_shared<ManualClock>();
    Engine::ResetForTests(clock);
    Input::Install();
    // Registered once; each LoadScene call in StartUpMs then names this scene again.
    SceneManager::Get().Register(SceneNames::EndUserDashboard, [](Scene& s) { PopulateEndUserDashboard::Build(s); });
    double smallMs = 0, largeMs = 0;
    // Both sizes run in every iteration, so a slow spell of the machine weighs on both sides of
    // the ratio.
    for (auto _ : state) {
        smallMs += StartUpMs(clock, 500);
        largeMs += StartUpMs(clock, 5000);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_500"] = smallMs / n;
    state.counters["ms_5000"] = largeMs / n;
    // Dividing the totals equals dividing the averages: 20 ms against 200 ms gives 10, which is
    // exactly linear growth. A zero small total gives 0 instead of a division by zero.
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 12);
    // The port is global, so the last store is taken out before other benchmarks run.
    DashboardStorePort::Reset();
    Engine::ResetForTests(clock);
}
// Repeats for at least two seconds of wall time, to steady the averages.
BENCHMARK(BM_TraineeHomeStartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
}

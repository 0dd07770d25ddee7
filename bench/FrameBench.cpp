// One frame of the engine with N updating components and N tasks waiting on game time, and
// the cost of starting and ending N tasks.
// Goals: a frame with 10,000 components and 10,000 waiting tasks under 1 % of a 60 Hz frame
// (167 us, counter goal_us) and at most 11 times the frame with 1,000 of each (measured side by
// side in BM_EngineFrameGrowth: counters us_1000, us_10000, ratio, goal_ratio); starting and
// ending tasks grows linearly (100, 1,000, 10,000: the complexity fit reports O(N)). Each
// figure carries the machine's load average (load1).
#include "bench/LoadAverage.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineObject.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {
class Spinner : public Behaviour {
public:
    float angle = 0;

protected:
    void Update() override { angle += Time::DeltaTime() * 90.0f; }
};

Task WaitLong() { co_await WaitSeconds(1e9); }

Task EndAtOnce(int* count)
{
    ++*count;
    co_return;
}

Scene* FreshScene(const std::shared_ptr<ManualClock>& clock)
{
    Engine::ResetForTests(clock);
    SceneManager::Get().Register("Bench", [](Scene&) {});
    SceneManager::Get().LoadScene("Bench");
    return SceneManager::Get().ActiveScene();
}

constexpr double kGoalMicros = 1e6 / 60 / 100;  // 1 % of a 60 Hz frame
constexpr double kGoalRatio = 11;

void Populate(Scene* scene, int n)
{
    for (int i = 0; i < n; ++i) {
        auto* host = new EngineObject("o", scene->Root());
        auto* s = Engine::AddComponent<Spinner>(host);
        s->StartTask(WaitLong());
    }
}

void Frame(ManualClock& clock)
{
    clock.Advance(1.0 / 60.0);
    FrameDriver::Get().Step();
}

void BM_EngineFrame(benchmark::State& state)
{
    auto clock = std::make_shared<ManualClock>();
    Populate(FreshScene(clock), static_cast<int>(state.range(0)));
    for (auto _ : state) Frame(*clock);
    if (state.range(0) == 10000) state.counters["goal_us"] = kGoalMicros;
    state.counters["load1"] = LoadAverage();
    Engine::ResetForTests(clock);
}

// Microseconds of one frame with n components and n waiting tasks: the best of a few blocks'
// means, so that another process taking the core for a moment does not count.
double FrameMicros(int n, int frames)
{
    auto clock = std::make_shared<ManualClock>();
    Populate(FreshScene(clock), n);
    for (int i = 0; i < 10; ++i) Frame(*clock);  // the Starts and the first Updates
    double best = 1e18;
    for (int block = 0; block < 5; ++block) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) Frame(*clock);
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count() / frames);
    }
    Engine::ResetForTests(clock);
    return best;
}

void BM_EngineFrameGrowth(benchmark::State& state)
{
    double small = 1e18, large = 1e18;
    for (auto _ : state) {
        small = std::min(small, FrameMicros(1000, 2000));
        large = std::min(large, FrameMicros(10000, 200));
    }
    state.counters["us_1000"] = small;
    state.counters["us_10000"] = large;
    state.counters["goal_us"] = kGoalMicros;
    state.counters["ratio"] = small > 0 ? large / small : 0;
    state.counters["goal_ratio"] = kGoalRatio;
    state.counters["load1"] = LoadAverage();
}

// Each round on one component: N tasks that end as they start, N tasks that wait (half of
// them stopped through their handles, the rest with the component's StopAllTasks), one frame.
void BM_TaskStartAndEnd(benchmark::State& state)
{
    auto clock = std::make_shared<ManualClock>();
    Scene* scene = FreshScene(clock);
    auto* owner = Engine::AddComponent<Spinner>(new EngineObject("o", scene->Root()));
    const int n = static_cast<int>(state.range(0));
    std::vector<TaskHandle> handles;
    handles.reserve(static_cast<std::size_t>(n));
    int ended = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            owner->StartTask(EndAtOnce(&ended));
            handles.push_back(owner->StartTask(WaitLong()));
        }
        for (int i = 0; i < n / 2; ++i) handles[static_cast<std::size_t>(i)].Stop();
        owner->StopAllTasks();
        handles.clear();
        clock->Advance(1.0 / 60.0);
        FrameDriver::Get().Step();
    }
    benchmark::DoNotOptimize(ended);
    state.SetComplexityN(n);
    state.counters["load1"] = LoadAverage();
    Engine::ResetForTests(clock);
}
}

BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameGrowth)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaskStartAndEnd)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

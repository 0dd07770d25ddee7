// One frame of the engine with N updating components and N tasks waiting on game time, and
// the cost of starting and ending N tasks.
// Goals: a frame with 10,000 components and 10,000 waiting tasks under 1 % of a 60 Hz frame
// (0.17 ms); starting and ending tasks grows linearly (100, 1,000, 10,000: the complexity
// fit reports O(N)).
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineObject.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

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

void BM_EngineFrame(benchmark::State& state)
{
    auto clock = std::make_shared<ManualClock>();
    Scene* scene = FreshScene(clock);
    for (int i = 0; i < state.range(0); ++i) {
        auto* host = new EngineObject("o", scene->Root());
        auto* s = Engine::AddComponent<Spinner>(host);
        s->StartTask(WaitLong());
    }
    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        FrameDriver::Get().Step();
    }
    Engine::ResetForTests(clock);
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
    Engine::ResetForTests(clock);
}
}

BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaskStartAndEnd)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

// One frame of the engine with 1,000 updating components and 1,000 tasks waiting on game time.
// Goal: under 1 % of a 60 Hz frame (0.17 ms).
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

Task WaitLong()
{
    co_await WaitSeconds(1e9);
}

void BM_EngineFrame(benchmark::State& state)
{
    auto clock = std::make_shared<ManualClock>();
    Engine::ResetForTests(clock);
    SceneManager::Get().Register("Bench", [](Scene&) {});
    SceneManager::Get().LoadScene("Bench");
    Scene* scene = SceneManager::Get().ActiveScene();
    for (int i = 0; i < 1000; ++i) {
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
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// One frame of a running training session with 8 balls, logic only or with the real balls:
// the controller, the trial phases and their events, cycling presentation, movement and
// answer without end.
// Goal: under 1 % of a 60 Hz frame (0.17 ms).
#include "bench/LoadAverage.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineObject.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/media/SilentAudioPlayer.h"
#include "engine/media/PersistentAudioHelper.h"
#include "training/balls/ArenaBallSet.h"
#include "training/controller/ExecuteProtocol.h"

#include <benchmark/benchmark.h>

namespace {
class BenchData : public TrainingDataStore {
public:
    ::TrainingSceneType TrainingSceneType() const override { return ::TrainingSceneType::Training; }
    CurrentExerciseData CurrentSelectedData() const override
    {
        CurrentExerciseData e;
        e.sPlayMode = "practice";  // trials repeat without end
        e.fInitial_Speed = 1;
        e.sTrialMode = "FixedAdaptive";
        e.iTargets = 3;
        e.iObjects = 8;
        e.fTrialDuration = 5;
        e.iTrials = 1000000;
        e.bDynamic = true;
        return e;
    }
};

void BM_TrainingFrame(benchmark::State& state)
{
    const bool realBalls = state.range(0) != 0;
    auto clock = std::make_shared<ManualClock>();
    Engine::ResetForTests(clock);
    Input::Install();
    PersistentAudioHelper::ResetForTests();
    PersistentAudioHelper::SetPlayerFactory([] { return std::make_unique<SilentAudioPlayer>(); });
    SceneManager::Get().Register("Bench", [](Scene&) {});
    SceneManager::Get().LoadScene("Bench");
    auto* host = new EngineObject("Protocol", SceneManager::Get().ActiveScene()->Root());
    auto* protocol = Engine::AddComponent<ExecuteProtocol>(host);
    ExecuteProtocolPorts ports;
    ports.dataStore = std::make_shared<BenchData>();
    if (realBalls) ports.balls = std::make_shared<ArenaBallSet>(*protocol);
    protocol->SetPorts(ports);
    auto frame = [&] {
        clock->Advance(1.0 / 60.0);
        FrameDriver::Get().Step();
    };
    frame();
    Input::InjectKeyDown(Qt::Key_Space);  // leave the idle cube
    frame();
    Input::InjectKeyUp(Qt::Key_Space);
    for (int i = 0; i < 300; ++i) frame();  // past the countdown
    for (auto _ : state) frame();
    Engine::ResetForTests(clock);
    PersistentAudioHelper::ResetForTests();
    ReportGoal(state, "goal_us", 1e6 / 60 / 100);
}
}

// 0: the ball set's null object (logic only); 1: the 8 real balls with their motion.
BENCHMARK(BM_TrainingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

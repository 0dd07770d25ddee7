/*
 * Starts the training controller in the different launch modes and checks what it prepares: the
 * idle cube, the state, the exercise values and the in-progress notice. The table-driven test
 * reads mode and exercise through a real DataManager, while the other protocol tests set them on
 * the fixture's data object. Both must be filled in before the first Step, because the protocol
 * reads them in its start frame; a later change takes effect through ResetSession. The remaining
 * cases cover speed override, trial mode flags, overload counters and the warm-up dialog, which
 * stops and restarts time.
 */
#include "core/data/DataManager.h"
#include "engine/input/Input.h"
#include "tests/training/controller/TrainingFixture.h"
#include "training/controller/DataManagerTrainingStore.h"
#include "training/states/TrialMovementState.h"

// One launch mode and what the protocol must show two frames later. The exercise in the store is
// the same for all rows, so differing targets, duration and trials come from the mode.
struct LaunchRow {
    const char* name;
    int storedValue;  // DataManager::TrainingSceneType as the scene entry sets it
    bool idleCube;
    const char* stateAfterStart;  // after the start frame and one more (set-up scenes present for no time)
    int targets;
    float duration;
    int trials;
    bool announced;  // the in-progress notice went out at start
};

// Serves both TEST_P and TEST_F cases. The TEST_F ones run without a parameter and must not call
// GetParam.
class LaunchModeTest : public TrainingFixture, public ::testing::WithParamInterface<LaunchRow> {};

// The launch mode and the exercise come from the persistent data store itself.
TEST_P(LaunchModeTest, StartByLaunchMode)
{
    const LaunchRow row = GetParam();
    DataManager store;
    store.TrainingSceneType = static_cast<TrainingSceneType>(row.storedValue);
    store.CurrentSelectedData.sTrialMode = "FixedOverride";
    store.CurrentSelectedData.fInitial_Speed = 2;
    // The values 4, 7 and 5 differ from what the demo (3, 6, 1) and the set-up modes (1, 0, 1)
    // prepare, so a row shows whether the stored exercise was used or replaced.
    store.CurrentSelectedData.iTargets = 4;
    store.CurrentSelectedData.iObjects = 9;
    store.CurrentSelectedData.fTrialDuration = 7;
    store.CurrentSelectedData.iTrials = 5;
    auto services = std::make_shared<FakeRecordingServices>();
    auto* recorder = Engine::AddComponent<RecordedDataManager>(new EngineObject("Recorder", CurrentScene().Root()));
    recorder->SetServices(services);
    ExecuteProtocol& p = MakeProtocol(std::make_shared<DataManagerTrainingStore>(&store), recorder);
    Step(Frame);
    Step(Frame);
    EXPECT_EQ(p.LaunchMode(), static_cast<TrainingSceneType>(row.storedValue));
    EXPECT_EQ(p.IsSpinningCubeActive(), row.idleCube);
    EXPECT_EQ(hud->spinningCube, row.idleCube);
    EXPECT_EQ(StateName(), row.stateAfterStart);
    EXPECT_EQ(p.NumberOfTargets(), row.targets);
    EXPECT_FLOAT_EQ(p.Duration(), row.duration);
    EXPECT_EQ(p.TotalTrialCount(), row.trials);
    // Training and open training announce the run. Warm-up also waits on the idle cube with the
    // stored exercise, yet sends no notice.
    EXPECT_EQ(services->notices.size(), row.announced ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, LaunchModeTest,
                         ::testing::Values(LaunchRow{"InitialSetup", 0, false, "TrialMovementState", 1, 0, 1, false},
                                           LaunchRow{"Demo", 1, false, "none", 3, 6, 1, false},
                                           LaunchRow{"Training", 2, true, "none", 4, 7, 5, true},
                                           LaunchRow{"AnaglyphSettings", 3, false, "TrialMovementState", 1, 0, 1,
                                                     false},
                                           LaunchRow{"OpenTraining", 4, true, "none", 4, 7, 5, true},
                                           LaunchRow{"WarmUp", 5, true, "none", 4, 7, 5, false},
                                           LaunchRow{"EADPreview", 6, false, "none", 0, 0, 0, false},
                                           // A value from a newer build: nothing is prepared and nothing starts.
                                           LaunchRow{"UnknownValue", 9, false, "none", 0, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mode is kept as a plain number in the data store, so reordering the enumerators would change
// what a stored value means.
TEST(LaunchModeValues, NumberedAsTheDataStoreHoldsThem)
{
    const std::pair<TrainingSceneType, int> values[] = {
        {TrainingSceneType::InitialSetup, 0}, {TrainingSceneType::Demo, 1},
        {TrainingSceneType::Training, 2},     {TrainingSceneType::AnaglyphSettings, 3},
        {TrainingSceneType::OpenTraining, 4}, {TrainingSceneType::WarmUp, 5},
        {TrainingSceneType::EADPreview, 6}};
    for (const auto& [mode, number] : values) EXPECT_EQ(static_cast<int>(mode), number);
    EXPECT_EQ(DataManager().TrainingSceneType, TrainingSceneType::InitialSetup);
}

TEST_F(LaunchModeTest, AnaglyphSettingsMovesAtOnceAndNeverStops)
{
    data->mode = TrainingSceneType::AnaglyphSettings;
    MakeProtocol();
    Step(Frame);
    ASSERT_TRUE(StepUntilState("TrialMovementState", 5));
    EXPECT_EQ(balls->releasedAt, QList<float>{1.0f});
    // The mode is prepared with a duration of 0, which here has to mean no end to the movement,
    // not an immediate one.
    StepFrames(400, Frame);
    EXPECT_EQ(StateName(), "TrialMovementState");
}

TEST_F(LaunchModeTest, SpeedOverrideWinsOverTheInitialSpeed)
{
    data->exercise.sTrialMode = "FixedOverride";
    data->exercise.fInitial_Speed = 1.5f;
    // Zero stands for no override, so the initial speed of 1.5 applies; the 2.2 set below replaces
    // it at the next reset.
    data->exercise.fSpeedOverride = 0;
    ExecuteProtocol& p = MakeProtocol();
    Step(Frame);
    EXPECT_FLOAT_EQ(p.Speed(), 1.5f);
    data->exercise.fSpeedOverride = 2.2f;
    p.ResetSession(true);
    EXPECT_FLOAT_EQ(p.Speed(), 2.2f);
}

TEST_F(LaunchModeTest, TrialModeFlags)
{
    data->exercise.iTargets = 3;
    // Written in capitals here and in lower case in the session tests; both must switch stamina
    // on.
    data->exercise.sTrialMode = "STAMINA";
    ExecuteProtocol& p = MakeProtocol();
    Step(Frame);
    EXPECT_TRUE(p.IsStaminaMode);
    // Three targets start with 14 lives; the session tests see 13 with two.
    EXPECT_EQ(p.StaminaCurrentLives, 14);
    data->exercise.sTrialMode = "FixedOverload";
    auto* host = new EngineObject("Second", CurrentScene().Root());
    auto* q = Engine::AddComponent<ExecuteProtocol>(host);
    // Just the data port is filled, so this second protocol also has to start without a HUD, arena
    // or the other ports.
    q->SetPorts({data, {}, {}, {}, {}, {}, {}, {}, {}});
    Step(Frame);
    EXPECT_TRUE(q->IsOverload);
    EXPECT_FALSE(q->IsStaminaMode);
}

// An empty text in a row means the reset must leave that readout unwritten, not that it writes a
// blank.
struct OverloadHudRow {
    const char* name;
    const char* trialMode;
    int targets;
    const char* targetCountText;
    bool centred, currentScore;
    const char* currentScoreText;
};

class OverloadHudTest : public TrainingFixture, public ::testing::WithParamInterface<OverloadHudRow> {};

TEST_P(OverloadHudTest, ResetSetsUpTheOverloadCounters)
{
    const OverloadHudRow row = GetParam();
    data->exercise.sTrialMode = row.trialMode;
    data->exercise.iTargets = row.targets;
    MakeProtocol();
    Step(Frame);
    EXPECT_EQ(hud->targetCountText, QString(row.targetCountText));
    EXPECT_EQ(hud->targetCountCentred, row.centred);
    EXPECT_EQ(hud->currentScore, row.currentScore);
    EXPECT_EQ(hud->currentScoreText, QString(row.currentScoreText));
    EXPECT_FALSE(hud->overloadScoreGroup) << "hidden at every reset";
    EXPECT_FALSE(hud->durationText) << "hidden at every reset";
}

// With one target the count is centred and the current score is switched off; with three, both
// readouts show. The adaptive row keeps the texts empty because its mode has no overload counters.
INSTANTIATE_TEST_SUITE_P(Rows, OverloadHudTest,
                         ::testing::Values(OverloadHudRow{"overload_of_three", "FixedOverload", 3, "0/0   Targets",
                                                          false, true, "Current Score   0.0"},
                                           OverloadHudRow{"overload_of_one_centres_the_count", "FixedOverload", 1,
                                                          "0/0   Targets", true, false, ""},
                                           OverloadHudRow{"adaptive_leaves_the_counters", "FixedAdaptive", 3, "", false,
                                                          true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchModeTest, WarmUpClickFreezesAndSubmitRestartsTheTrial)
{
    data->mode = TrainingSceneType::WarmUp;
    data->exercise.sTrialMode = "FixedOverride";
    data->exercise.fInitial_Speed = 1;
    data->exercise.iTargets = 2;
    data->exercise.iObjects = 6;
    data->exercise.fTrialDuration = 4;
    data->exercise.iTrials = 5;
    ExecuteProtocol& p = MakeProtocol();
    Step(Frame);
    PressKey(Qt::Key_A);
    ASSERT_TRUE(StepUntilState("TrialMovementState"));
    // Moves the timer away from zero, so that the later checks can tell a frozen timer from one
    // that was reset.
    StepFrames(4, Frame);

    Input::InjectMouseDown(Qt::LeftButton);
    Step(Frame);
    Input::InjectMouseUp(Qt::LeftButton);
    EXPECT_EQ(warmUp->shown, 1);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Twenty further frames must not change this value, since the dialog has set the time scale to
    // 0.
    const float frozen = p.MovementState().Timer();
    StepFrames(20, Frame);
    EXPECT_FLOAT_EQ(p.MovementState().Timer(), frozen);

    warmUp->Close();
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "closing without submitting resumes";
    EXPECT_EQ(StateName(), "TrialMovementState");

    // Closing dismissed the dialog, so a fresh press is needed to open it again. The button was
    // released above; otherwise this would not count as a new press.
    Input::InjectMouseDown(Qt::LeftButton);
    Step(Frame);
    Input::InjectMouseUp(Qt::LeftButton);
    // The arguments are targets, duration and speed. Submitting draws a new set of 3 targets in
    // place of 2 and goes back to the presentation with the movement timer at 0, whereas closing
    // carried on with the same trial.
    warmUp->Submit(3, 5, 2.5f);
    EXPECT_EQ(StateName(), "TrialPresentationState");
    EXPECT_EQ(p.NumberOfTargets(), 3);
    EXPECT_EQ(p.SelectedTargetsList().size(), 3u);
    EXPECT_FLOAT_EQ(p.Duration(), 5);
    EXPECT_FLOAT_EQ(p.Speed(), 2.5f);
    EXPECT_FLOAT_EQ(p.MovementState().Timer(), 0);
}

#include "engine/input/Input.h"
#include "tests/training/controller/TrainingFixture.h"
#include "training/states/TrialStates.h"

struct LaunchRow {
    const char* name;
    TrainingLaunchMode mode;
    bool idleCube;
    const char* stateAfterStart;  // after the start frame and one more (set-up scenes present for no time)
    int targets;
    float duration;
    int trials;
};

class LaunchModeTest : public TrainingFixture, public ::testing::WithParamInterface<LaunchRow> {};

TEST_P(LaunchModeTest, StartByLaunchMode)
{
    const LaunchRow row = GetParam();
    data->mode = row.mode;
    data->exercise.sTrialMode = "FixedOverride";
    data->exercise.fInitial_Speed = 2;
    data->exercise.iTargets = 4;
    data->exercise.iObjects = 9;
    data->exercise.fTrialDuration = 7;
    data->exercise.iTrials = 5;
    ExecuteProtocol& p = MakeProtocol();
    Step(Frame);
    Step(Frame);
    EXPECT_EQ(p.IsSpinningCubeActive(), row.idleCube);
    EXPECT_EQ(hud->spinningCube, row.idleCube);
    EXPECT_EQ(StateName(), row.stateAfterStart);
    EXPECT_EQ(p.NumberOfTargets(), row.targets);
    EXPECT_FLOAT_EQ(p.Duration(), row.duration);
    EXPECT_EQ(p.TotalTrialCount(), row.trials);
}

INSTANTIATE_TEST_SUITE_P(Rows, LaunchModeTest, ::testing::Values(
    LaunchRow{"InitialSetup", TrainingLaunchMode::InitialSetup, false, "TrialMovementState", 1, 0, 1},
    LaunchRow{"Demo", TrainingLaunchMode::Demo, false, "none", 3, 6, 1},
    LaunchRow{"Training", TrainingLaunchMode::Training, true, "none", 4, 7, 5},
    LaunchRow{"AnaglyphSettings", TrainingLaunchMode::AnaglyphSettings, false, "TrialMovementState", 1, 0, 1},
    LaunchRow{"OpenTraining", TrainingLaunchMode::OpenTraining, true, "none", 4, 7, 5},
    LaunchRow{"WarmUp", TrainingLaunchMode::WarmUp, true, "none", 4, 7, 5},
    LaunchRow{"EADPreview", TrainingLaunchMode::EADPreview, false, "none", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchModeTest, AnaglyphSettingsMovesAtOnceAndNeverStops)
{
    data->mode = TrainingLaunchMode::AnaglyphSettings;
    MakeProtocol();
    Step(Frame);
    ASSERT_TRUE(StepUntilState("TrialMovementState", 5));
    EXPECT_EQ(balls->releasedAt, QList<float>{1.0f});
    StepFrames(400, Frame);
    EXPECT_EQ(StateName(), "TrialMovementState");
}

TEST_F(LaunchModeTest, SpeedOverrideWinsOverTheInitialSpeed)
{
    data->exercise.sTrialMode = "FixedOverride";
    data->exercise.fInitial_Speed = 1.5f;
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
    data->exercise.sTrialMode = "STAMINA";
    ExecuteProtocol& p = MakeProtocol();
    Step(Frame);
    EXPECT_TRUE(p.IsStaminaMode);
    EXPECT_EQ(p.StaminaCurrentLives, 14);
    data->exercise.sTrialMode = "FixedOverload";
    auto* host = new EngineObject("Second", CurrentScene().Root());
    auto* q = Engine::AddComponent<ExecuteProtocol>(host);
    q->SetPorts({data, {}, {}, {}, {}, {}, {}});
    Step(Frame);
    EXPECT_TRUE(q->IsOverload);
    EXPECT_FALSE(q->IsStaminaMode);
}

TEST_F(LaunchModeTest, WarmUpClickFreezesAndSubmitRestartsTheTrial)
{
    data->mode = TrainingLaunchMode::WarmUp;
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
    StepFrames(4, Frame);

    Input::InjectMouseDown(Qt::LeftButton);
    Step(Frame);
    Input::InjectMouseUp(Qt::LeftButton);
    EXPECT_EQ(warmUp->shown, 1);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const float frozen = p.MovementState().Timer();
    StepFrames(20, Frame);
    EXPECT_FLOAT_EQ(p.MovementState().Timer(), frozen);

    warmUp->Close();
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "closing without submitting resumes";
    EXPECT_EQ(StateName(), "TrialMovementState");

    Input::InjectMouseDown(Qt::LeftButton);
    Step(Frame);
    Input::InjectMouseUp(Qt::LeftButton);
    warmUp->Submit(3, 5, 2.5f);
    EXPECT_EQ(StateName(), "TrialPresentationState");
    EXPECT_EQ(p.NumberOfTargets(), 3);
    EXPECT_EQ(p.SelectedTargetsList().size(), 3u);
    EXPECT_FLOAT_EQ(p.Duration(), 5);
    EXPECT_FLOAT_EQ(p.Speed(), 2.5f);
    EXPECT_FLOAT_EQ(p.MovementState().Timer(), 0);
}

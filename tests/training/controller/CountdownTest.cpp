#include "engine/input/Input.h"
#include "tests/training/controller/TrainingFixture.h"

struct CountdownRow {
    const char* name;
    double frame;
    int framesUntilTrials;  // frames from the key press until the pre-events phase
    QStringList shown;
};

class CountdownTest : public TrainingFixture, public ::testing::WithParamInterface<CountdownRow> {};

TEST_P(CountdownTest, ShowsThreeTwoOneZeroWithFourSounds)
{
    const CountdownRow row = GetParam();
    data->exercise.sTrialMode = "FixedOverride";
    data->exercise.iTargets = 1;
    data->exercise.iTrials = 1;
    MakeProtocol();
    Step(row.frame);
    Input::InjectKeyDown(Qt::Key_A);
    Step(row.frame);  // the countdown starts in this frame and counts it
    Input::InjectKeyUp(Qt::Key_A);
    EXPECT_TRUE(hud->pauseIndicator);
    int frames = 0;
    while (StateName() == "none" && frames < 100) {
        Step(row.frame);
        ++frames;
    }
    EXPECT_EQ(frames, row.framesUntilTrials);
    EXPECT_FALSE(hud->pauseIndicator);
    EXPECT_EQ(hud->countdownTexts, row.shown);
    EXPECT_EQ(PlayedCount("countdown"), 3);
    EXPECT_EQ(PlayedCount("countdownEnd"), 1);
    ASSERT_GE(Audio().Played().size(), 1u);
    EXPECT_FLOAT_EQ(Audio().Played().front().volume, 0.333f) << "every clip plays at the source volume";
}

INSTANTIATE_TEST_SUITE_P(Rows, CountdownTest,
                         ::testing::Values(CountdownRow{"quarter_second_frames", 0.25, 16, {"0", "3", "2", "1", "0"}},
                                           // Frames that end on whole seconds still sound each change of the number.
                                           CountdownRow{"one_second_frames", 1.0, 4, {"0", "3", "2", "1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

class KeyTapTest : public TrainingFixture {};

// A quick tap, pressed and released again before the next frame, is no longer held when the
// frame looks: its press still starts the exercise.
TEST_F(KeyTapTest, AKeyTappedBetweenTwoFramesStartsTheExercise)
{
    ExecuteProtocol& p = MakeProtocol();
    Step(Frame);
    ASSERT_TRUE(p.IsSpinningCubeActive());
    Input::InjectKeyDown(Qt::Key_Space);
    Input::InjectKeyUp(Qt::Key_Space);
    Step(Frame);
    EXPECT_FALSE(p.IsSpinningCubeActive());
}

// The operations on all balls: creation and placement, directions, target modes, numbers
// and keys, pointer rays, halos and highlighting, hints, arrow keys and dynamic speeds.
#include "engine/input/Input.h"
#include "tests/training/balls/BallsFixture.h"
#include "tests/support/LogCapture.h"
#include "training/states/TrialMovementState.h"
#include "training/states/TrialPreEventsState.h"

#include <set>

// StartWith leaves the session at the idle cube, so the balls in these tests stay where they were
// placed unless a test moves them.
class ArenaBallSetTest : public BallsFixture {};

TEST_F(ArenaBallSetTest, CreationNamesPlacesAndKeysTheBalls)
{
    StartWith(2, 10);
    ASSERT_EQ(arena->BallCount(), 10);
    // Names count down while indices count up: of ten balls, index 0 is "Target 10" and index 9 is
    // "Target 1".
    EXPECT_EQ(Ball(0).Name, "Target 10");
    EXPECT_EQ(Ball(9).Name, "Target 1");
    // Keys stop at 8 although there are ten balls.
    EXPECT_EQ(arena->KeyboardKeys(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    const QVector3D lo = arena->Kinematics().BoxMin(), hi = arena->Kinematics().BoxMax();
    for (int i = 0; i < 10; ++i) {
        const QVector3D p = Ball(i).Position();
        for (int k = 0; k < 3; ++k) {
            // Centres keep 0.04 from the walls and 0.08 from each other, so spheres of radius 0.04
            // neither cross a wall nor overlap. The 1e-6 allows for float rounding.
            EXPECT_GE(p[k], lo[k] + 0.04f - 1e-6f);
            EXPECT_LE(p[k], hi[k] - 0.04f + 1e-6f);
        }
        for (int j = 0; j < i; ++j) EXPECT_GE((Ball(j).Position() - p).length(), 0.08f);
        EXPECT_NEAR(Ball(i).Direction().length(), 1, 1e-6);
        EXPECT_TRUE(Ball(i).Body().frozen) << "made frozen";
        EXPECT_EQ(Ball(i).RendererMaterial, Target::Material::Default);
    }
    // A reset makes them anew: the keys are not doubled.
    arena->CreateBalls(3);
    EXPECT_EQ(arena->KeyboardKeys(), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(arena->PlacementError().isEmpty());
}

TEST_F(ArenaBallSetTest, ATooFullArenaStopsWithAClearError)
{
    StartWith(1, 1);
    ArenaGeometry tiny;
    // Fifty spheres of radius 0.04 take up about 0.0134, more than the 0.008 of a cube 0.2 wide,
    // so placement has to give up whatever the random positions are.
    tiny.cubeFrontScale = {0.2f, 0.2f, 0.01f};
    tiny.cubeLeftScale = {0.01f, 0.2f, 0.2f};
    UseArena(3, tiny);
    // The capture has to exist before CreateBalls, which logs the error.
    LogCapture log;
    arena->CreateBalls(50);
    // Balls placed before the failure are kept, and the session can go on with them.
    EXPECT_LT(arena->BallCount(), 50);
    EXPECT_GT(arena->BallCount(), 0);
    EXPECT_TRUE(arena->PlacementError().contains("could be placed")) << arena->PlacementError().toStdString();
    EXPECT_TRUE(LogCapture::Lines().contains(arena->PlacementError()));
    // Targets are drawn from the balls that exist.
    const auto targets = arena->SetTargets(arena->BallCount() + 5, {});
    // The request is capped twice, by the controller's number of targets and by the balls that
    // exist. Asking for five more than there are therefore still gives one target here.
    EXPECT_EQ(static_cast<int>(targets.size()), std::min(protocol->NumberOfTargets(), arena->BallCount()));
}

TEST_F(ArenaBallSetTest, ThreeZeroDrawsGiveTheXAxis)
{
    StartWith(1, 1);
    quint32 seed = 0;
    // Looks for a seed whose first three draws are all 0. Each draw has 20 values (-10 to 9), so
    // about one seed in 8000 fits. The search repeats the arena's own draws, so their number,
    // order and bounds must stay the same in both places.
    for (;; ++seed) {
        QRandomGenerator g(seed);
        const int a = g.bounded(-10, 10), b = g.bounded(-10, 10), c = g.bounded(-10, 10);
        if (a == 0 && b == 0 && c == 0) break;
    }
    arena->SetSeed(seed);
    // A zero vector has no direction to normalise, hence the fixed axis. This has to be the first
    // draw after SetSeed.
    EXPECT_EQ(arena->GetRandomBallDirection(), QVector3D(1, 0, 0));
    for (int i = 0; i < 200; ++i) EXPECT_NEAR(arena->GetRandomBallDirection().length(), 1, 1e-6);
}

TEST_F(ArenaBallSetTest, DistributeColoursAndQuotas)
{
    StartWith(3, 7, "distribute");
    // Blue and red alternate, but with seven balls only three are blue: the last one, index 6, is
    // red although plain alternation would make it blue.
    const bool blue[] = {true, false, true, false, true, false, false};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Ball(i).IsBlue, blue[i]);
        EXPECT_EQ(Ball(i).IsRed, !blue[i]);
        EXPECT_EQ(Ball(i).RendererMaterial, blue[i] ? Target::Material::Blue : Target::Material::Red);
    }
    // The draw is random, so it is repeated to make a wrong quota or a ball drawn twice likely to
    // show.
    for (int round = 0; round < 20; ++round) {
        const auto targets = arena->SetTargets(3, "distribute");
        ASSERT_EQ(targets.size(), 3u);
        int blues = 0;
        for (const int t : targets) blues += Ball(t).IsBlue ? 1 : 0;
        // Three targets split into one blue and two red.
        EXPECT_EQ(blues, 1);
        EXPECT_EQ(std::set<int>(targets.begin(), targets.end()).size(), 3u);
    }
}

TEST_F(ArenaBallSetTest, SelectiveHasOneBlueTargetAndRedBalls)
{
    StartWith(3, 6, "selective");
    const auto targets = arena->SetTargets(3, "selective");
    ASSERT_EQ(targets.size(), 3u);
    for (int i = 0; i < 6; ++i) {
        const bool first = i == targets[0];
        EXPECT_EQ(Ball(i).IsBlue, first);
        EXPECT_EQ(Ball(i).IsRed, !first);
        // Flag and material are separate: the first target already counts as blue but looks red
        // like the rest until ShowTargetColors is called.
        EXPECT_EQ(Ball(i).RendererMaterial, Target::Material::Red);
        EXPECT_EQ(Ball(i).IsTarget, std::find(targets.begin(), targets.end(), i) != targets.end());
    }
    arena->ShowTargetColors();
    EXPECT_EQ(Ball(targets[0]).RendererMaterial, Target::Material::Blue);
    arena->ResetTargetsColor();
    EXPECT_EQ(Ball(targets[0]).RendererMaterial, Target::Material::Default);
    // Resetting changes the material only; the ball is still the blue one. An index without a
    // ball, such as 99, answers false.
    EXPECT_TRUE(arena->IsBlue(targets[0]));
    EXPECT_FALSE(arena->IsBlue(99));
}

TEST_F(ArenaBallSetTest, PlainModeWithEveryBallATargetAndMoreTargetsThanBalls)
{
    StartWith(4, 4);
    auto targets = arena->SetTargets(4, {});
    // Compared as a set because the order of the draw is random.
    EXPECT_EQ(std::set<int>(targets.begin(), targets.end()), (std::set<int>{0, 1, 2, 3}));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Ball(i).IsBlue);
    arena->CreateBalls(2);  // fewer balls than targets: drawing ends with every ball
    targets = arena->SetTargets(4, {});
    EXPECT_EQ(std::set<int>(targets.begin(), targets.end()), (std::set<int>{0, 1}));
}

TEST_F(ArenaBallSetTest, NumbersKeysAndTheirLimits)
{
    StartWith(2, 10);
    arena->AssignTargetNumbers(true);
    std::set<int> numbers;
    for (int i = 0; i < 10; ++i) {
        // Ten different numbers with lowest 1 and highest 10 can only be 1 to 10, each used once.
        numbers.insert(Ball(i).Id);
        EXPECT_TRUE(Ball(i).NumberShown);
        // The dictionary leads from the shown number to the ball's index, which usually differ
        // because numbers are dealt out independently of creation order.
        EXPECT_EQ(arena->KeyBoardDictionary().at(Ball(i).Id), i);
    }
    EXPECT_EQ(numbers.size(), 10u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 10);

    const int three = arena->KeyBoardDictionary().at(3);
    Input::InjectKeyDown(Qt::Key_3);
    Input::InjectKeyDown(Qt::Key_9);
    // Called by hand, as no Step runs between injecting the keys and reading them.
    Input::BeginFrame();
    arena->KeyBoardInput();
    EXPECT_EQ(protocol->UserTargetChoicesList, std::vector<int>{three}) << "9 has no key";
    EXPECT_EQ(protocol->UserChoiceInputs, std::vector<QString>{"keyboard"});
    EXPECT_EQ(protocol->UserChoiceNumbers, std::vector<int>{3});

    // Nothing while the probe's popup shows, nor in the demo and warm-up.
    protocol->UserTargetChoicesList.clear();
    // Key 3 is still down, since no new frame has begun, so the list can only stay empty because
    // of the guards. The popup is closed again before the mode changes, so that each guard is
    // tested alone.
    probe->inPopup = true;
    arena->KeyBoardInput();
    probe->inPopup = false;
    data->mode = TrainingSceneType::Demo;
    arena->KeyBoardInput();
    data->mode = TrainingSceneType::WarmUp;
    arena->KeyBoardInput();
    EXPECT_TRUE(protocol->UserTargetChoicesList.empty());
    // Input is shared by all tests, and a key left down would reach the next one.
    Input::ResetForTests();
}

TEST_F(ArenaBallSetTest, PointerRaysAreStoppedByWallsWithColliders)
{
    StartWith(2, 6);
    const QVector3D camera = arena->Geometry().cameraPosition;
    // Not normalised: its length is the distance to ball 2, which is used for the comparison
    // further down.
    const QVector3D towards = Ball(2).Position() - camera;
    EXPECT_EQ(arena->Raycast(camera, towards), -1) << "the front wall stops the ray";
    arena->PointerDown(camera, towards);
    EXPECT_TRUE(protocol->UserTargetChoicesList.empty());
    arena->EnableWallColliders(false);
    const int hit = arena->Raycast(camera, towards);
    // The walls no longer block, but another ball may be in the way, so the exact index is not
    // fixed. Stopping on -1 keeps Ball(hit) in range.
    ASSERT_GE(hit, 0) << "ball 2 or one in front of it";
    const float toHit = (Ball(hit).Position() - camera).length();
    EXPECT_LE(toHit, towards.length() + 1e-4f) << "the nearest ball along the ray";
    arena->PointerDown(camera, towards);
    EXPECT_EQ(protocol->UserTargetChoicesList, std::vector<int>{hit});
    EXPECT_EQ(protocol->UserChoiceInputs, std::vector<QString>{"mouse"});
    EXPECT_EQ(arena->Raycast(camera, {0, 1, 0}), -1) << "a ray that misses everything";
    // A zero direction counts as a miss.
    EXPECT_EQ(arena->Raycast(camera, {}), -1);
}

TEST_F(ArenaBallSetTest, HaloesHighlightingAndTheDelayedPulseOfMissedTargets)
{
    StartWith(2, 5);
    const auto targets = arena->SetTargets(2, {});
    protocol->PreEventsState().SetTargets();  // the controller's own list, as the trial does
    // Halos and pulses follow this list, the controller's, so the checks below use it as well.
    const auto& chosen = protocol->SelectedTargetsList();
    arena->ToggleTargetHalo(true);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Ball(i).HaloShown, std::find(chosen.begin(), chosen.end(), i) != chosen.end());
    arena->PulseTargets();
    EXPECT_EQ(Ball(chosen[0]).PulsesPlayed, 1);
    arena->ToggleTargetHalo(false);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Ball(i).HaloShown);

    // One target found and one missed: only chosen[1] may get the delayed pulse.
    protocol->UserTargetChoicesList = {chosen[0]};
    Step(0.02);
    // Which targets were missed has to be settled during this call, because the choices are gone
    // long before the pulse is due.
    arena->HighlightCorrectTargets(true, true);
    protocol->UserTargetChoicesList.clear();  // as the controller clears the choices at once
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Ball(i).IsFading(), !Ball(i).IsTarget) << "targets are at full light already";
    // 10 * 0.02 = 0.2 s is past the 0.1 s fade but short of the pulse; the 15 frames further down
    // bring the total to 0.5 s.
    StepFrames(10, 0.02);
    const int other = chosen[1];
    for (int i = 0; i < 5; ++i) {
        if (Ball(i).IsTarget) EXPECT_FLOAT_EQ(Ball(i).HaloIntensity, 1.5f);
        else EXPECT_LT(Ball(i).HaloIntensity, 1.0f) << "dimmed";
    }
    EXPECT_EQ(Ball(other).PulsesPlayed, 1) << "not yet";
    StepFrames(15, 0.02);
    EXPECT_EQ(Ball(other).PulsesPlayed, 2) << "the missed target pulses 0.5 s later";
    EXPECT_EQ(Ball(chosen[0]).PulsesPlayed, 1) << "the found one does not";
}

// In the set-up scenes the movement phase never ends, which suits the speed controls.
class ArenaSpeedTest : public BallsFixture {
protected:
    // The mode is set before StartWith creates the controller. Targets are chosen at the end so
    // that SelectedTargetsList()[0] exists in every test.
    void SetUp() override
    {
        BallsFixture::SetUp();
        data->mode = TrainingSceneType::InitialSetup;
        StartWith(1, 4);
        ASSERT_TRUE(StepUntilState("TrialMovementState", 5));
        protocol->PreEventsState().SetTargets();
    }
    // Turns the body's velocity back into the controller's speed scale, so both can be compared
    // directly.
    float SpeedOf(int i) { return Ball(i).Body().velocity.length() / ArenaKinematics::SpeedToUnits; }
};

TEST_F(ArenaSpeedTest, HintLowersTheSpeedOnceAndShowsTheTargetsForTwoSeconds)
{
    // During the ramp the balls move slower than the controller's speed, and the velocity check
    // below would fail.
    StepFrames(4, Frame);  // past the ramp
    Input::InjectKeyDown(Qt::Key_Space);
    Input::BeginFrame();
    arena->GiveHint();
    EXPECT_FLOAT_EQ(protocol->Speed(), 0.9f);
    EXPECT_NEAR(SpeedOf(0), 0.9f, 1e-5);
    EXPECT_TRUE(Ball(protocol->SelectedTargetsList()[0]).HaloShown);
    // A running hint blocks another, otherwise holding the key would multiply the speed by 0.9 on
    // every call.
    arena->GiveHint();  // still held, within the 2 s
    EXPECT_FLOAT_EQ(protocol->Speed(), 0.9f);
    EXPECT_EQ(PlayedCount("hint"), 1);
    // The hint is still running after seven frames and ends with the eighth, which also hides the
    // halos.
    StepFrames(7, Frame);
    EXPECT_TRUE(arena->IsHintRunning());
    Step(Frame);
    EXPECT_FALSE(arena->IsHintRunning());
    EXPECT_FALSE(Ball(protocol->SelectedTargetsList()[0]).HaloShown);
    Input::ResetForTests();
    arena->GiveHint();
    EXPECT_FLOAT_EQ(protocol->Speed(), 0.9f) << "no key held";

    // A hint stopped early (end of the trial) does not block the next one.
    Input::InjectKeyDown(Qt::Key_Space);
    Input::BeginFrame();
    arena->GiveHint();
    arena->StopHint();
    arena->GiveHint();
    // One hint from the first part and two here: 0.9 * 0.9 * 0.9 = 0.729. Had StopHint left the
    // hint marked as running, the last call would be ignored and the result would be 0.81.
    EXPECT_NEAR(protocol->Speed(), 0.9f * 0.9f * 0.9f, 1e-5);
    Input::ResetForTests();
}

TEST_F(ArenaSpeedTest, ArrowKeysChangeTheSpeedWithinLimitsAndRateLimitTheSound)
{
    StepFrames(4, Frame);
    Input::InjectKeyDown(Qt::Key_Up);
    for (int i = 0; i < 5; ++i) {
        // AdjustSpeed scales by the frame's time: 0.1 s adds 0.05, and five rounds lead from 1 to
        // 1.25.
        Step(0.1);
        arena->AdjustSpeed();
    }
    EXPECT_NEAR(protocol->Speed(), 1.25f, 1e-5) << "0.5 a second for 0.5 s";
    EXPECT_NEAR(SpeedOf(1), 1.25f, 1e-5);
    // Calls come 0.1 s apart. After the first sound the next two fall within 0.25 s, the fourth
    // plays and the fifth is again too early.
    EXPECT_EQ(PlayedCount("speedUp"), 2) << "at most every 0.25 s";
    protocol->SetSpeedForTests(6);
    const auto played = Audio().Played().size();
    arena->AdjustSpeed();
    EXPECT_EQ(protocol->Speed(), 6) << "held at the top";
    EXPECT_EQ(Audio().Played().size(), played) << "and silent";
    Input::ResetForTests();
}

TEST_F(ArenaSpeedTest, DynamicStepsTransitionWithoutTouchingTheSpeed)
{
    StepFrames(4, Frame);
    // Entries are added to the controller's speed: with 1 as base, 0 and 0.5 stand for 1.0 and
    // 1.5. The change takes 0.3 s, so the first 0.1 s covers a third of it.
    protocol->SetDynamicSequenceForTests({0.0f, 0.5f});
    Step(0.1);
    arena->GoToNextDynamicSpeed();
    EXPECT_NEAR(SpeedOf(0), 1.0f, 1e-5) << "lerp starts at the current entry";
    Step(0.1);
    EXPECT_NEAR(SpeedOf(0), 1.0f + 0.5f / 3, 1e-5);
    StepFrames(3, 0.1);
    EXPECT_NEAR(SpeedOf(0), 1.5f, 1e-5);
    // The steps act on the balls alone, so scoring and hints still work from the unchanged speed.
    EXPECT_EQ(protocol->Speed(), 1.0f);
    arena->GoToNextDynamicSpeed();  // at the last entry: nothing
    arena->ChangeAllTargetsSpeed(2);
    EXPECT_NEAR(SpeedOf(0), 2.0f, 1e-5);
}

TEST_F(ArenaSpeedTest, ContactsReflectOnlyInTheMovementPhase)
{
    StepFrames(200, Frame);
    int contactsSeen = 0;
    for (int i = 0; i < 4; ++i) {
        const QVector3D p = Ball(i).Position();
        for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(p[k]), 0.46f + 1e-4f);
        // Counts balls that have a direction after the long run, at most one for each ball, so 4
        // means that none has lost its direction.
        contactsSeen += Ball(i).Direction() != QVector3D() ? 1 : 0;
    }
    EXPECT_EQ(contactsSeen, 4);
    protocol->SetCurrentState(nullptr);
    // The balls have to be free to move, or they would touch nothing and the check below would
    // prove nothing.
    arena->FreezeTargets(false);
    std::vector<QVector3D> before;
    // Copies of the directions, compared exactly afterwards: without a current state no contact
    // may turn a ball.
    for (int i = 0; i < 4; ++i) before.push_back(Ball(i).Direction());
    StepFrames(100, Frame);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Ball(i).Direction(), before[static_cast<std::size_t>(i)]);
}

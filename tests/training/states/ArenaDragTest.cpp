// The arena in the answer phase: the pointer drag with its click test and limits, the tour of
// four tilted views and its resumption after a drag, the return to rest during feedback, the
// cursor kinds and the one-frame lock before the cursor shows again.
#include "engine/input/Input.h"
#include "engine/widgets/CursorImage.h"
#include "tests/training/controller/TrainingFixture.h"
#include "training/states/TrialAnswerState.h"
#include "training/hud/ExerciseManager.h"
#include "training/scene/TrainingScene.h"
#include "training/states/TrialCorrectionState.h"
#include "training/view/ArenaPresenter.h"
#include "training/view/ArenaRotation.h"

#include <QtMath>
#include <cmath>

namespace {
// Frames of 1/64 s: exact in binary, so sums of frame times are exact.
constexpr double Tick = 1.0 / 64;

class TestPointer : public ArenaPointer {
public:
    bool overBall = false;
    bool OverBall() const override { return overBall; }
};

QQuaternion Euler(float pitch, float yaw, float roll = 0) { return QQuaternion::fromEulerAngles(pitch, yaw, roll); }

// The angle between two rotations, in degrees, without a dead zone near 0.
double Degrees(const QQuaternion& a, const QQuaternion& b)
{
    const QQuaternion d = a.normalized().conjugated() * b.normalized();
    return qRadiansToDegrees(2 * std::atan2(double(d.vector().length()), std::abs(double(d.scalar()))));
}

// Ordinary trials of one target among four, with feedbackSeconds of feedback.
CurrentExerciseData OneTarget(float feedbackSeconds, const QString& playMode = "Full")
{
    CurrentExerciseData e;
    e.sPlayMode = playMode;
    e.fInitial_Speed = 1;
    e.sTrialMode = "FixedOverride";
    e.iTargets = 1;
    e.iObjects = 4;
    e.fTrialDuration = 1;
    e.iTrials = 3;
    e.fIndexDuration = 1;
    e.fAnswerDuration = feedbackSeconds;
    return e;
}

class ArenaDragTest : public TrainingFixture {
protected:
    void EnterAnswer(float feedbackSeconds = 2.5f, const QString& playMode = "Full")
    {
        data->exercise = OneTarget(feedbackSeconds, playMode);
        MakeProtocol();
        ports.pointer = pointer;
        protocol->SetPorts(ports);
        Step(Frame);
        PressKey(Qt::Key_A);
        ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    }
    // The drag alone: the tour stopped and the arena at rest.
    void EnterAnswerWithoutTour()
    {
        EnterAnswer();
        protocol->StopRotationTask();
        Container() = QQuaternion();
    }
    QQuaternion& Container() { return protocol->ContainerTransform().localRotation; }
    QVector3D Angles() { return ArenaRotation::Normalised(Container()); }
    TrialAnswerState& Answer() { return protocol->AnswerState(); }
    // Pointer positions are on screen, y growing downwards.
    void MoveTo(int x, int y) { Input::InjectMouseMove({x, y}); }
    void Press()
    {
        Input::InjectMouseDown(Qt::LeftButton);
        Step(Tick);
    }
    void Release()
    {
        Input::InjectMouseUp(Qt::LeftButton);
        Step(Tick);
    }

    std::shared_ptr<TestPointer> pointer = std::make_shared<TestPointer>();
};
}

TEST_F(ArenaDragTest, QuickClickEndsTheDragAtOnceAndLeavesTheArenaWhereItIs)
{
    EnterAnswerWithoutTour();
    Container() = Euler(-3, 7);
    const QQuaternion before = Container();
    MoveTo(400, 300);
    Step(Tick);
    Press();
    EXPECT_TRUE(Answer().IsDragging());
    EXPECT_EQ(hud->cursor, "HandDrag");
    EXPECT_NEAR(Answer().DragTargetRotation().x(), -3, 1e-3);
    EXPECT_NEAR(Answer().DragTargetRotation().y(), 7, 1e-3);
    MoveTo(401, 301);  // 1.4 pixels: still a click
    Step(Tick);
    Release();
    EXPECT_EQ(hud->cursor, "HandHold");
    EXPECT_FALSE(Answer().IsDragging()) << "released within 0.3 s without moving: a click";
    StepFrames(64, Tick);
    EXPECT_LT(ArenaRotation::Angle(Container(), before), 1e-3f);
}

TEST_F(ArenaDragTest, PressOverABallKeepsTheCursor)
{
    EnterAnswerWithoutTour();
    pointer->overBall = true;
    hud->cursor = "Exercise";
    Press();
    EXPECT_TRUE(Answer().IsDragging());
    EXPECT_EQ(hud->cursor, "Exercise");
    Release();
    EXPECT_EQ(hud->cursor, "Exercise");
}

TEST_F(ArenaDragTest, FarDragsStopAtTheLimits)
{
    struct Case {
        QPoint move;  // on screen, y downwards
        float pitch, yaw;
    };
    const Case cases[] = {
        {{3000, 0}, 0, -20},     // right
        {{-3000, 0}, 0, 20},     // left
        {{0, 3000}, 12.5f, 0},   // down
        {{0, -3000}, -12.5f, 0}, // up
    };
    EnterAnswerWithoutTour();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move.x() << "," << c.move.y());
        Container() = QQuaternion();
        MoveTo(1000, 1000);
        Step(Tick);
        Press();
        // Many small moves, each more than 2 pixels, over a second.
        for (int i = 1; i <= 64; ++i) {
            MoveTo(1000 + c.move.x() * i / 64, 1000 + c.move.y() * i / 64);
            Step(Tick);
        }
        StepFrames(128, Tick);  // held still: the arena eases to its target
        EXPECT_FLOAT_EQ(Answer().DragTargetRotation().x(), c.pitch);
        EXPECT_FLOAT_EQ(Answer().DragTargetRotation().y(), c.yaw);
        EXPECT_EQ(Answer().DragTargetRotation().z(), 0);
        EXPECT_NEAR(Angles().x(), c.pitch, 0.01);
        EXPECT_NEAR(Angles().y(), c.yaw, 0.01);
        Release();
        Step(Tick);
        EXPECT_FALSE(Answer().IsDragging()) << "released at its target: the drag is over";
    }
}

TEST_F(ArenaDragTest, DragEasesSixTimesTheFrameTimePerFrame)
{
    EnterAnswerWithoutTour();
    MoveTo(500, 500);
    Step(Tick);
    Press();
    MoveTo(400, 500);  // 100 pixels left: yaw target +10
    Step(Tick);
    EXPECT_FLOAT_EQ(Answer().DragTargetRotation().y(), 10);
    EXPECT_NEAR(Angles().y(), 10 * 6 * Tick, 0.01) << "one step of 6 x frame time towards the target";
    // A frame longer than 1/6 s reaches the target at once.
    Step(0.25);
    EXPECT_NEAR(Angles().y(), 10, 1e-3);
}

TEST_F(ArenaDragTest, MoveOfMoreThanTwoPixelsThenQuickReleaseKeepsEasing)
{
    EnterAnswerWithoutTour();
    MoveTo(500, 500);
    Step(Tick);
    Press();
    MoveTo(500, 550);  // 50 pixels down in one frame: pitch target +5
    Step(Tick);
    Release();  // 2 frames after the press
    EXPECT_TRUE(Answer().IsDragging()) << "no longer a click: it goes on to its target";
    const float halfway = Angles().x();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 5);
    ASSERT_TRUE(StepUntil([&] { return !Answer().IsDragging(); }, 200, Tick));
    EXPECT_NEAR(Angles().x(), 5, 0.5);
}

TEST_F(ArenaDragTest, NothingTurnsWhilePaused)
{
    EnterAnswerWithoutTour();
    hud->paused = true;
    Time::SetTimeScale(0);
    hud->cursor = "HandHold";
    MoveTo(500, 500);
    Step(Tick);
    Press();
    MoveTo(900, 100);
    StepFrames(30, Tick);
    EXPECT_FALSE(Answer().IsDragging());
    EXPECT_EQ(hud->cursor, "HandHold");
    EXPECT_EQ(Container(), QQuaternion());
    Release();
}

TEST_F(ArenaDragTest, TourLegTakesFiveSecondsAndVisitsTheStopsInOrder)
{
    EnterAnswer();  // with frames of 0.25 s the answer phase began in the last one
    ASSERT_TRUE(protocol->IsRotationTaskRunning());
    const auto& stops = protocol->CubeRotations();
    ASSERT_EQ(stops.size(), 4u);
    EXPECT_EQ(stops[0], QVector3D(0, 20, 0));
    EXPECT_EQ(stops[1], QVector3D(-12.5f, 0, 0));
    EXPECT_EQ(stops[2], QVector3D(0, -20, 0));
    EXPECT_EQ(stops[3], QVector3D(12.5f, 0, 0));
    StepFrames(9, Frame);  // 2.5 s into the leg
    EXPECT_NEAR(ArenaRotation::Angle(Container(), QQuaternion()), 10, 0.01);
    StepFrames(9, Frame);  // 4.75 s
    EXPECT_GT(ArenaRotation::Angle(Container(), Euler(0, 20)), 0.5f);
    Step(Frame);  // 5 s
    EXPECT_LT(ArenaRotation::Angle(Container(), Euler(0, 20)), 0.01f);
    for (int stop = 1; stop < 5; ++stop) {
        StepFrames(20, Frame);
        EXPECT_LT(ArenaRotation::Angle(Container(), QQuaternion::fromEulerAngles(stops[stop % 4])), 0.01f)
            << "stop " << stop % 4;
    }
}

TEST_F(ArenaDragTest, PracticePlayHasNoTour)
{
    EnterAnswer(2.5f, "practice");
    EXPECT_FALSE(protocol->IsRotationTaskRunning());
}

TEST_F(ArenaDragTest, AfterADragTheTourGoesOnToTheNextStopWithOneSecondEaseIn)
{
    EnterAnswer();
    Container() = Euler(-5, 10);
    MoveTo(500, 500);
    Press();
    // Held still: the tour stops after 0.3 s and the arena settles where the drag put it.
    StepFrames(100, Tick);
    EXPECT_LT(ArenaRotation::Angle(Container(), Euler(-5, 10)), 0.5f);
    Release();
    EXPECT_FALSE(Answer().IsDragging());
    EXPECT_EQ(Answer().FindNextClockwiseCubeRotation(), 1);
    // The tour looks again at most 0.8 s later, then eases in over a second.
    const QQuaternion settled = Container();
    // (Below 5e-4 degrees is the arithmetic's noise.)
    ASSERT_TRUE(StepUntil([&] { return Degrees(Container(), settled) > 5e-4; }, 80, Tick));
    const QQuaternion stop1 = Euler(-12.5f, 0);
    const QQuaternion stop0 = Euler(0, 20);
    const float a = ArenaRotation::Angle(stop0, stop1), b = ArenaRotation::Angle(settled, stop1);
    // The first frame of the ease-in moves nothing: the tour resumed one frame earlier.
    int frames = 2;
    float firstQuarter = 0;
    while (Degrees(Container(), stop1) > 1e-3 && frames < 1000) {
        Step(Tick);
        ++frames;
        if (frames == 16) firstQuarter = float(Degrees(Container(), settled));
    }
    // The rest of the leg at a whole leg's angular speed (a degrees in 5 s), with the first
    // second eased in (worth half a second).
    const double expected = 5.0 * b / a + 0.5;
    EXPECT_NEAR(frames * Tick, expected, 3 * Tick);
    EXPECT_GT(firstQuarter, 0);
    EXPECT_LT(firstQuarter, 0.25 * (a / 5 * 0.25)) << "the first quarter second is eased in";
    // From there on the tour goes round: stop 2 one whole leg later.
    StepFrames(320, Tick);
    EXPECT_LT(ArenaRotation::Angle(Container(), Euler(0, -20)), 0.1f);
}

TEST_F(ArenaDragTest, FeedbackReturnsTheArenaToRestExactlyWhenTheNextPresentationStarts)
{
    EnterAnswer(2.5f);
    StepFrames(6, Frame);
    ASSERT_GT(ArenaRotation::Angle(Container(), QQuaternion()), 5);
    Choose({protocol->SelectedTargetsList().front()});
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(StepUntilState("TrialCorrectionState", 2));
    EXPECT_FALSE(protocol->IsRotationTaskRunning()) << "the tour stops at identification";
    EXPECT_FLOAT_EQ(protocol->CorrectionState().Threshold(), 2.5f);
    double previous = Degrees(Container(), QQuaternion());
    while (StateName() == "TrialCorrectionState") {
        EXPECT_GT(Degrees(Container(), QQuaternion()), 1e-3) << "not at rest before the feedback ends";
        Step(Frame);
        const double now = Degrees(Container(), QQuaternion());
        EXPECT_LE(now, previous);
        previous = now;
    }
    EXPECT_EQ(StateName(), "TrialPresentationState");
    EXPECT_EQ(Container(), QQuaternion()) << "exactly at rest";
}

TEST_F(ArenaDragTest, CursorAtTheAnswerPhaseAndOnHoverExitWhileHeld)
{
    EnterAnswerWithoutTour();
    EXPECT_EQ(hud->cursor, "HandHold");
    Answer().OnTargetHoverOver();
    EXPECT_EQ(hud->cursor, "Exercise");
    Input::InjectMouseDown(Qt::LeftButton);
    Step(Tick);
    Answer().OnTargetHoverExit();
    EXPECT_EQ(hud->cursor, "HandDrag") << "the button is held";
    Release();
}

TEST_F(ArenaDragTest, ShownCursorIsLockedForOneFrameFirst)
{
    EnterAnswerWithoutTour();
    protocol->ShowCursor(false);
    EXPECT_FALSE(hud->cursorVisible);
    const int locks = hud->cursorLocks;
    protocol->ShowCursor(true);
    EXPECT_TRUE(hud->cursorLocked);
    EXPECT_FALSE(hud->cursorVisible);
    Step(Tick);
    EXPECT_FALSE(hud->cursorLocked);
    EXPECT_TRUE(hud->cursorVisible);
    EXPECT_EQ(hud->cursorLocks, locks + 1);
    protocol->ShowCursor(true);  // already visible: no lock
    EXPECT_EQ(hud->cursorLocks, locks + 1);
    // Hidden again before the lock's frame is over: it stays hidden.
    protocol->ShowCursor(false);
    protocol->ShowCursor(true);
    protocol->ShowCursor(false);
    Step(Tick);
    EXPECT_FALSE(hud->cursorVisible);
    EXPECT_FALSE(hud->cursorLocked);
}

namespace {
class ArenaSceneTest : public TrainingFixture {
protected:
    void Build()
    {
        store->exercise = OneTarget(2);
        // A scene of the developers' kind: the data manager does not send it to the sign-in
        // (whose scene earlier tests may have registered).
        SceneManager::Get().Register("DeveloperArenaTest", [](Scene&) {});
        SceneManager::Get().LoadScene("DeveloperArenaTest");
        Step(Frame);
        parts = TrainingScene::Build(CurrentScene(), store);
        protocol = parts.protocol;
        Step(Frame);
    }
    std::shared_ptr<FakeDataStore> store = std::make_shared<FakeDataStore>();
    TrainingScene::Parts parts;
};
}

TEST_F(ArenaSceneTest, PresenterDrawsTheTiltTheControllerSets)
{
    Build();
    PressKey(Qt::Key_A);
    ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    StepFrames(4, Frame);
    const QQuaternion tilt = protocol->ContainerTransform().localRotation;
    EXPECT_GT(Degrees(tilt, QQuaternion()), 1);
    EXPECT_EQ(parts.presenter->BuildFrame().containerRotation, tilt);
}

TEST_F(ArenaSceneTest, HiddenCursorStaysHiddenUnderTheExerciseCursorAndShowsAgainOnLeaving)
{
    Build();
    PressKey(Qt::Key_A);
    ASSERT_TRUE(StepUntilState("TrialMovementState"));
    EXPECT_FALSE(parts.hud->CursorVisible);
    EXPECT_TRUE(CursorImage::IsHidden()) << "no cursor image may show it during the movement";
    ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    Step(Frame);  // the lock's frame
    EXPECT_TRUE(parts.hud->CursorVisible);
    EXPECT_FALSE(CursorImage::IsHidden());
    protocol->ShowCursor(false);
    ASSERT_TRUE(CursorImage::IsHidden());
    parts.hud->SetEnabled(false);
    EXPECT_FALSE(CursorImage::IsHidden());
}

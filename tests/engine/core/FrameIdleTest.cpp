// The paced driver's sleep: when it sleeps, what keeps frames coming, and what wakes it. The
// pacing timer is never waited for: the tests run its frames by hand on the manual clock.
#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Task.h"
#include "tests/support/EngineFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>
#include <memory>

namespace {
// While animating is true, WantsFrames answers true and the driver has a reason to run another
// frame. Clearing the flag mid-test turns the same component into one that lets the driver sleep.
class Animating : public Behaviour {
public:
    bool animating = true;
    int updates = 0;
    bool WantsFrames() const override { return animating; }

protected:
    void Update() override { ++updates; }
};

class Idle : public Behaviour {};

class FrameIdleTest : public EngineFixture {
protected:
    // Uses up the owner's Start in one frame and wakes the driver again, so each test begins awake
    // and its next frame is quiet unless the test adds something.
    void SetUp() override
    {
        EngineFixture::SetUp();
        owner = Engine::AddComponent<Idle>(new EngineObject("Owner", CurrentScene().Root()));
        FrameDriver::Get().Start(60);
        TimedFrame();  // the owner's Start: a frame that did something
        FrameDriver::Get().Wake();
    }
    void TearDown() override
    {
        // Get() hands out one shared driver, so it is stopped before the engine under it is torn
        // down and does not run on into the next test.
        FrameDriver::Get().Stop();
        EngineFixture::TearDown();
    }
    // One frame of the pacing timer, a frame's time after the last one.
    void TimedFrame()
    {
        // The clock moves first, so the frame that follows measures a delta of 1/60 s.
        clock->Advance(1.0 / 60.0);
        FrameDriver::Get().TimedFrame();
    }
    bool Sleeping() const { return FrameDriver::Get().Sleeping(); }
    Idle* owner = nullptr;
    QStringList log;
};

Task WaitsReal(QStringList& log, double seconds)
{
    co_await WaitSecondsRealtime(seconds);
    log << "real";
}

Task WaitsGame(QStringList& log, double seconds)
{
    co_await WaitSeconds(seconds);
    log << "game";
}

// The flag is a reference in the coroutine and in the condition, so the caller's variable has to
// outlive the wait.
Task WaitsFor(QStringList& log, const bool& flag)
{
    co_await WaitUntil([&flag] { return flag; });
    log << "flag";
}

Task EveryFrame(int& ticks)
{
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}
}

TEST_F(FrameIdleTest, AQuietFrameSleepsUntilAnApplicationEventWakesIt)
{
    TimedFrame();
    ASSERT_TRUE(Sleeping());
    EXPECT_EQ(FrameDriver::Get().PlannedSleep(), -1) << "nothing waits on time";
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // sendEvent delivers before it returns, so the driver has to be awake at once, without an
    // event loop running.
    QCoreApplication::sendEvent(owner, &press);
    EXPECT_FALSE(Sleeping());
}

TEST_F(FrameIdleTest, WhatKeepsFramesComing)
{
    int ticks = 0;
    TaskHandle everyFrame = owner->StartTask(EveryFrame(ticks));
    for (int i = 0; i < 3; ++i) TimedFrame();
    EXPECT_FALSE(Sleeping()) << "a task waiting for the next frame";
    // StartTask runs the body up to its first co_await, which gives tick 1; three frames resume it
    // three times, which makes 4.
    EXPECT_EQ(ticks, 4);
    // Left running, this task would keep the driver awake and hide what the next two cases check.
    everyFrame.Stop();

    auto* animating = Engine::AddComponent<Animating>(new EngineObject("Anim", CurrentScene().Root()));
    for (int i = 0; i < 3; ++i) TimedFrame();
    EXPECT_FALSE(Sleeping()) << "a component that animates";
    animating->animating = false;
    TimedFrame();
    EXPECT_TRUE(Sleeping()) << "its Update only follows events now";

    FrameDriver::Get().Wake();
    auto counted = std::make_shared<int>(2);  // the check stays registered after the test
    FrameDriver::Get().AddBusyCheck([counted] { return *counted > 0; });
    // With the count at 2 and then 1 the check holds the driver awake; at 0 the loop ends and the
    // next frame may sleep. Ending at 0 also keeps the check from disturbing later tests.
    for (; *counted > 0; --*counted) {
        TimedFrame();
        EXPECT_FALSE(Sleeping()) << "a busy check";
    }
    TimedFrame();
    EXPECT_TRUE(Sleeping());
}

TEST_F(FrameIdleTest, ATimeWaitSleepsUntilItIsDueAndLastsItsFullLength)
{
    Time::SetMaximumDeltaTime(1.0f / 3.0f);  // as the program runs: the sleep must not be cut to it
    owner->StartTask(WaitsReal(log, 5.0));
    owner->StartTask(WaitsGame(log, 2.0));
    TimedFrame();
    ASSERT_TRUE(Sleeping());
    // One frame has passed since both waits began, so the game wait has 2 - 1/60, about 1.983 s,
    // left. It is due before the 5 s wait and sets the sleep.
    EXPECT_NEAR(FrameDriver::Get().PlannedSleep(), 2.0 - 1.0 / 60.0, 1e-3);

    const double gameBefore = Time::GameTime();
    clock->Advance(2.0);
    FrameDriver::Get().Wake();  // the wake timer
    TimedFrame();
    EXPECT_EQ(log, QStringList({"game"}));
    // The clock moved 2 s asleep and 1/60 s for the frame, and game time takes both. Cut to the
    // maximum delta, it would have grown by at most 1/3 s.
    EXPECT_NEAR(Time::GameTime() - gameBefore, 2.0 + 1.0 / 60.0, 1e-3) << "the sleep counts as game time";
    EXPECT_NEAR(Time::DeltaTime(), 1.0 / 60.0, 1e-4) << "the frame after waking counts from the wake";

    TimedFrame();  // the frame after a resume runs; this one is quiet
    ASSERT_TRUE(Sleeping());
    // The real wait has now run for 2 s and three frames, so 5 - 2.05 = 2.95 s remain. Advancing
    // by 3 s below passes that.
    EXPECT_NEAR(FrameDriver::Get().PlannedSleep(), 3.0 - 3.0 / 60.0, 1e-2);
    clock->Advance(3.0);
    FrameDriver::Get().Wake();
    TimedFrame();
    EXPECT_EQ(log, QStringList({"game", "real"}));
}

TEST_F(FrameIdleTest, AFrameThatResumedATaskIsFollowedByAnother)
{
    bool flag = false;
    owner->StartTask(WaitsFor(log, flag));
    TimedFrame();
    ASSERT_TRUE(Sleeping()) << "a condition changes only with an event";
    flag = true;  // what a reply's callback would do
    FrameDriver::Get().Wake();
    TimedFrame();
    EXPECT_EQ(log, QStringList({"flag"}));
    EXPECT_FALSE(Sleeping()) << "the resumed task may have changed what others wait for";
    TimedFrame();
    EXPECT_TRUE(Sleeping());
}

TEST_F(FrameIdleTest, ExternalPacingNeverSleeps)
{
    FrameDriver::Get().SetExternalPacing(true);
    TimedFrame();
    EXPECT_FALSE(Sleeping());
    // The setting belongs to the shared driver, so it is switched back for the tests that follow.
    FrameDriver::Get().SetExternalPacing(false);
}

TEST_F(FrameIdleTest, AComponentWatchingADeadlineSleepsUntilIt)
{
    struct Watching : public Behaviour {
        double due = 30;
        bool WantsFrames() const override { return false; }
        double WakeIn() const override { return due; }

    protected:
        void Update() override {}
    };
    auto* watching = Engine::AddComponent<Watching>(new EngineObject("Watch", CurrentScene().Root()));
    owner->StartTask(WaitsReal(log, 50.0));
    TimedFrame();  // its Start
    TimedFrame();
    ASSERT_TRUE(Sleeping());
    // WakeIn returns a constant instead of counting down, so the plan is exactly 30 even after two
    // frames.
    EXPECT_DOUBLE_EQ(FrameDriver::Get().PlannedSleep(), 30.0) << "the sooner of the deadline and the wait";
    FrameDriver::Get().Wake();
    // A negative WakeIn means no deadline, which leaves the task's wait to set the sleep: 50 s
    // less the three frames run since it began, 49.95 s.
    watching->due = -1;
    TimedFrame();
    EXPECT_NEAR(FrameDriver::Get().PlannedSleep(), 50.0 - 3.0 / 60.0, 1e-2);
}

TEST_F(FrameIdleTest, TargetFrameRateSetsThePaceOfARunningDriver)
{
    FrameDriver::Get().SetTargetFrameRate(30);
    EXPECT_DOUBLE_EQ(FrameDriver::Get().FramePeriod(), 1.0 / 30);
    EXPECT_TRUE(FrameDriver::Get().Running());
    FrameDriver::Get().SetTargetFrameRate(0);
    const double screen = FrameDriver::Get().FramePeriod();
    // The test machine's screen is unknown, so the bounds only ask for a plausible period, from
    // roughly 9 to 1100 frames a second.
    EXPECT_GT(screen, 0.0009);
    EXPECT_LT(screen, 0.11) << "0: the screen's rate (60 when it reports none)";
}

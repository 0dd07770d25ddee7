/*
 * Checks how coroutine tasks started on an owner component advance frame by frame and what ends
 * them. Each test starts a small task, drives time with Step or StepFrames, then compares a log or
 * a counter. StartTask already runs the body up to its first wait, so the expected counts include
 * one pass made before any frame. Tasks end by finishing, by throwing, through their handle, with
 * their owner, or with another object they were tied to.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "engine/core/TaskScheduler.h"
#include "tests/engine/core/OwnerFixture.h"

#include <QStringList>
#include <memory>

namespace {
class TaskTest : public OwnerFixture {};

// The log is a reference inside the coroutine frame, so the list has to outlive the task.
Task Waits(QStringList& log, double game, double real)
{
    log << "start";
    co_await WaitSeconds(game);
    log << "game";
    co_await WaitSecondsRealtime(real);
    log << "real";
}

Task Child(QStringList& log)
{
    log << "child.start";
    co_await NextFrame();
    log << "child.end";
}

Task Parent(QStringList& log)
{
    log << "parent.start";
    co_await Child(log);
    log << "parent.after";
    co_await Child(log);
    log << "parent.end";
}

// The counter reads 1 right after the start and gains one per frame the task survives, so n frames
// leave it at n + 1.
Task Forever(int& ticks)
{
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}
}

TEST_F(TaskTest, RunsAtOnceUpToTheFirstWait)
{
    owner->StartTask(Waits(log, 0.5, 0.5));
    EXPECT_EQ(log, QStringList({"start"}));
}

TEST_F(TaskTest, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsGoOn)
{
    owner->StartTask(Waits(log, 0.5, 0.5));
    Time::SetTimeScale(0);
    // Ten frames of 0.25 s are 2.5 s of real time, five times the wait, but at scale 0 they add
    // nothing to game time.
    StepFrames(10, 0.25);
    EXPECT_EQ(log, QStringList({"start"})) << "game time is frozen";
    Time::SetTimeScale(1);
    Step(0.25);
    // Only 0.25 of the 0.5 game seconds have passed; the next step completes them.
    EXPECT_EQ(log.size(), 1);
    Step(0.25);
    EXPECT_EQ(log, QStringList({"start", "game"}));

    log.clear();
    // With game time frozen again, only the real clock can finish the second wait. It needs two
    // more steps, because the 2.5 s spent earlier passed before this wait began.
    Time::SetTimeScale(0);
    Step(0.25);
    EXPECT_TRUE(log.isEmpty());
    Step(0.25);
    EXPECT_EQ(log, QStringList({"real"})) << "unscaled waits ignore the time scale";
}

TEST_F(TaskTest, NestedTasksRunToTheirEndBeforeTheParentGoesOn)
{
    owner->StartTask(Parent(log));
    EXPECT_EQ(log, QStringList({"parent.start", "child.start"}));
    Step();
    // One frame covers the end of the first child, the parent's next lines and the start of the
    // second child; no frame is lost in handing control back.
    EXPECT_EQ(log, QStringList({"parent.start", "child.start", "child.end", "parent.after", "child.start"}));
    Step();
    EXPECT_EQ(log.last(), "parent.end");
    EXPECT_EQ(TaskScheduler::Get().RunningCount(), 0u);
}

TEST_F(TaskTest, UntilConditionsAreCheckedOncePerFrame)
{
    bool ready = false;
    int checks = 0;
    // The captures live in the lambda object, not in the coroutine frame, so the lambda needs a
    // name that stays in scope while the task runs.
    auto task = [&]() -> Task {
        co_await WaitUntil([&] {
            ++checks;
            return ready;
        });
        log << "done";
    };
    owner->StartTask(task());
    StepFrames(3);
    // Three frames give exactly three checks, so starting the task must not evaluate the condition
    // an extra time.
    EXPECT_EQ(checks, 3);
    ready = true;
    Step();
    EXPECT_EQ(log, QStringList({"done"}));
}

TEST_F(TaskTest, EndsSilentlyWithItsOwnerAndByItsHandle)
{
    int ticks = 0;
    TaskHandle handle = owner->StartTask(Forever(ticks));
    Step();
    EXPECT_EQ(ticks, 2);
    owner->SetEnabled(false);
    // Disabling the owner ends the task at once, before another frame is stepped.
    EXPECT_FALSE(handle.IsRunning());
    Step();
    EXPECT_EQ(ticks, 2);

    owner->SetEnabled(true);
    int other = 0;
    TaskHandle h2 = owner->StartTask(Forever(other));
    Engine::Destroy(object);
    Step();
    EXPECT_FALSE(h2.IsRunning());

    auto* obj2 = new EngineObject("O2", CurrentScene().Root());
    auto* owner2 = Engine::AddComponent<TaskOwner>(obj2);
    int third = 0;
    TaskHandle h3 = owner2->StartTask(Forever(third));
    h3.Stop();
    Step();
    // The single tick is the pass made inside StartTask; Stop came before any frame could add a
    // second.
    EXPECT_EQ(third, 1);
    EXPECT_FALSE(h3.IsRunning());
}

TEST_F(TaskTest, EndOfFrameResumesInTheSameFrame)
{
    auto task = [&]() -> Task {
        co_await EndOfFrame();
        log << QString::number(Time::FrameCount());
    };
    Step();
    owner->StartTask(task());
    Step();
    // The task starts after frame 1 and resumes at the end of frame 2. A wait that slipped into
    // the following frame would have logged nothing yet.
    EXPECT_EQ(log, QStringList({"2"}));
}

TEST_F(TaskTest, AnExceptionEndsOnlyThatTask)
{
    auto bad = []() -> Task {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    int ticks = 0;
    owner->StartTask(bad());
    owner->StartTask(Forever(ticks));
    StepFrames(2);
    // One tick at the start plus one for each of two frames. The throw happens in the first of
    // them and must not cost the other task its turn.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(TaskScheduler::Get().RunningCount(), 1u);
}

TEST_F(TaskTest, InactiveOwnerCannotStartATask)
{
    Engine::SetActive(object, false);
    int ticks = 0;
    TaskHandle h = owner->StartTask(Forever(ticks));
    EXPECT_FALSE(h.IsRunning());
    // Not even the part before the first wait runs, which would have made this 1.
    EXPECT_EQ(ticks, 0);
}

namespace {
// Works on `subject` while it runs on the test's owner; the nested part ties it too.
Task OnSubject(QObject* subject, QStringList& log, bool tieInChild)
{
    if (!tieInChild) co_await EndWith(subject);
    auto child = [](QObject* s, QStringList& l, bool tie) -> Task {
        if (tie) co_await EndWith(s);
        l << "child";
        co_await NextFrame();
    };
    // When the tie is made in the child, the child finishes after one frame, yet its tie must
    // still end the parent's loop.
    co_await child(subject, log, tieInChild);
    for (;;) {
        log << "working";  // never again once the subject has gone
        co_await NextFrame();
    }
}
}

TEST_F(TaskTest, EndsWithAnotherObjectItWorksOn)
{
    for (bool tieInChild : {false, true}) {
        QStringList seen;
        auto subject = std::make_unique<QObject>();
        TaskHandle handle = owner->StartTask(OnSubject(subject.get(), seen, tieInChild));
        Step();
        EXPECT_EQ(seen, QStringList({"child", "working"})) << tieInChild;
        subject.reset();
        Step();
        Step();
        EXPECT_FALSE(handle.IsRunning()) << tieInChild;
        EXPECT_EQ(seen, QStringList({"child", "working"})) << tieInChild;
        EXPECT_TRUE(owner->IsActiveAndEnabled()) << "its owner is untouched";
    }
}

TEST_F(TaskTest, EndWithANullObjectEndsAtTheFirstWait)
{
    auto task = [](QStringList& l) -> Task {
        co_await EndWith(nullptr);
        // Awaiting EndWith does not itself suspend the task, so this line runs even for a null
        // object; the task ends at the NextFrame below.
        l << "before the wait";
        co_await NextFrame();
        l << "after";
    };
    TaskHandle handle = owner->StartTask(task(log));
    Step();
    EXPECT_EQ(log, QStringList({"before the wait"}));
    EXPECT_FALSE(handle.IsRunning());
}

// Awaiting several tasks at once: they run side by side, the awaiting task goes on after the
// last one, and they end with the awaiting task's owner or when the awaiting task is stopped.
#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/WhenAll.h"
#include "tests/engine/core/OwnerFixture.h"

#include <QStringList>

namespace {
class WhenAllTest : public OwnerFixture {};

// The name is taken by value so that the coroutine frame owns a copy; the caller passes a
// temporary that is gone after the first suspension. With zero frames the body never suspends.
Task Frames(QStringList& log, QString name, int frames)
{
    log << name + ".start";
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    log << name + ".end";
}

Task Together(QStringList& log, std::vector<int> frames)
{
    log << "parent.start";
    std::vector<Task> children;
    for (std::size_t i = 0; i < frames.size(); ++i)
        children.push_back(Frames(log, QString("c%1").arg(i), frames[i]));
    co_await WhenAll(std::move(children));
    log << "parent.end";
}

TEST_F(WhenAllTest, ChildrenStartAtOnceInOrderAndTheParentGoesOnAfterTheLast)
{
    owner->StartTask(Together(log, {3, 1, 2}));
    // The outer parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments.
    EXPECT_EQ(log, (QStringList{"parent.start", "c0.start", "c1.start", "c2.start"}));
    StepFrames(1);
    // With waits of 3, 1 and 2 frames, c1 ends in the first frame, c2 in the second and c0 in the
    // third.
    EXPECT_EQ(log.last(), "c1.end");
    StepFrames(1);
    EXPECT_EQ(log.last(), "c2.end");
    StepFrames(1);
    // Looks for the entry anywhere instead of last, since the parent may already have logged its
    // end in the same frame.
    EXPECT_TRUE(log.contains("c0.end"));
    StepFrames(2);
    EXPECT_EQ(log.last(), "parent.end");
    EXPECT_EQ(log.count("parent.end"), 1);
}

TEST_F(WhenAllTest, NoChildrenOrChildrenThatNeverWaitGoOnAtOnce)
{
    owner->StartTask(Together(log, {}));
    EXPECT_EQ(log, (QStringList{"parent.start", "parent.end"}));
    log.clear();
    owner->StartTask(Together(log, {0, 0}));
    // A child that never waits runs to its end before the next one starts, and the parent finishes
    // inside StartTask.
    EXPECT_EQ(log, (QStringList{"parent.start", "c0.start", "c0.end", "c1.start", "c1.end", "parent.end"}));
}

TEST_F(WhenAllTest, ChildrenEndWithTheOwner)
{
    owner->StartTask(Together(log, {5, 5}));
    StepFrames(1);
    Engine::Destroy(object);
    // Ten frames are more than the four each child still needed, so a surviving child would have
    // logged its end.
    StepFrames(10);
    EXPECT_FALSE(log.contains("c0.end"));
    EXPECT_FALSE(log.contains("c1.end"));
    EXPECT_FALSE(log.contains("parent.end"));
    EXPECT_EQ(TaskScheduler::Get().RunningCount(), 0u);
}

TEST_F(WhenAllTest, StoppingTheParentStopsTheChildrenStillRunning)
{
    // Started without an owner, so nothing but the handle can end it early.
    TaskHandle parent = TaskScheduler::Get().Start(Together(log, {1, 5}), nullptr);
    // After two frames the one-frame child is done and the five-frame child is still waiting, so
    // Stop meets both kinds.
    StepFrames(2);
    EXPECT_TRUE(log.contains("c0.end"));
    parent.Stop();
    StepFrames(10);
    EXPECT_FALSE(log.contains("c1.end"));
    EXPECT_FALSE(log.contains("parent.end"));
    EXPECT_EQ(TaskScheduler::Get().RunningCount(), 0u);
}
}  // namespace

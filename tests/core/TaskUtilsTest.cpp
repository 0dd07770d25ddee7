/*
 * Delayed and immediate actions run as tasks of an owner component, with frames stepped by hand so
 * that game time is exact.
 */
#include "core/TaskUtils.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "tests/support/EngineFixture.h"

namespace {
class Owner : public Behaviour {};
class TaskUtilsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        owner = Engine::AddComponent<Owner>(new EngineObject("o", CurrentScene().Root()));
    }
    Owner* owner = nullptr;
};
}

TEST_F(TaskUtilsTest, DelayWaitsGameTimeAndRunsOnce)
{
    int runs = 0;
    owner->StartTask(TaskUtils::DelaySeconds([&] { ++runs; }, 1.0));
    // The eight steps add up to 2 seconds, twice the delay, but at scale 0 none of it counts.
    Time::SetTimeScale(0);
    StepFrames(8, 0.25);
    EXPECT_EQ(runs, 0) << "paused game time does not count";
    Time::SetTimeScale(1);
    StepFrames(3, 0.25);
    EXPECT_EQ(runs, 0);
    // This fourth quarter second completes the 1.0; quarters add up exactly in binary, so no
    // rounding shifts the frame.
    Step(0.25);
    EXPECT_EQ(runs, 1);
    StepFrames(8, 0.25);
    EXPECT_EQ(runs, 1);
}

TEST_F(TaskUtilsTest, DoRunsAtOnceAndStopsWithItsOwner)
{
    int runs = 0;
    TaskHandle h = owner->StartTask(TaskUtils::Do([&] { ++runs; }));
    // The action runs inside StartTask, yet the handle reports running until the next frame.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(h.IsRunning());
    Step();
    EXPECT_FALSE(h.IsRunning());

    owner->StartTask(TaskUtils::DelaySeconds([&] { ++runs; }, 0.5));
    owner->SetEnabled(false);
    StepFrames(4, 0.25);
    EXPECT_EQ(runs, 1) << "a delayed action ends with its owner";
}

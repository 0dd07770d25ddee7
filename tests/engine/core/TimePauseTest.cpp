// Counted pauses of game time: overlapping pausers each release their own hold, and the scale
// set meanwhile comes back only when the last hold goes.
#include "tests/support/EngineFixture.h"

class TimePauseTest : public EngineFixture {};

TEST_F(TimePauseTest, AHoldStopsGameTimeAndItsReleaseBringsTheSetScaleBack)
{
    Time::SetTimeScale(0.25f);
    const long long hold = Time::HoldPause();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(Time::BaseTimeScale(), 0.25f);
    const double before = Time::GameTime();
    Step(0.5);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::GameTime(), before);
    Time::ReleasePause(hold);
    EXPECT_EQ(Time::TimeScale(), 0.25f);
    Step(0.5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
}

TEST_F(TimePauseTest, OverlappingPausersNeverLeaveAStaleOrFrozenScale)
{
    struct Case {
        const char* name;
        bool pauserFirst;     // the other pauser stops time before the hold is taken
        bool pauserResumes;   // ... and resumes while the hold is held
    };
    for (const Case c : {Case{"pause menu closed under the hold", true, true},
                         Case{"pause menu opened under the hold", false, true},
                         Case{"pause menu still open after the hold", true, false}}) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(0.25f);
        float saved = -1;
        const auto pause = [&] {
            saved = Time::BaseTimeScale();
            Time::SetTimeScale(0);
        };
        if (c.pauserFirst) pause();
        const long long hold = Time::HoldPause();
        if (!c.pauserFirst) pause();
        if (c.pauserResumes) Time::SetTimeScale(saved);
        EXPECT_EQ(Time::TimeScale(), 0.0f) << "the hold keeps time stopped until it goes";
        Time::ReleasePause(hold);
        Time::ReleasePause(hold);  // a second release of the same hold changes nothing
        if (!c.pauserResumes) {
            EXPECT_EQ(Time::TimeScale(), 0.0f) << "the other pauser still has time stopped";
            Time::SetTimeScale(saved);
        }
        EXPECT_EQ(Time::TimeScale(), 0.25f);
        EXPECT_EQ(Time::PauseHolds(), 0);
    }
}

TEST_F(TimePauseTest, TwoHoldsReleaseOnlyThemselves)
{
    const long long first = Time::HoldPause();
    const long long second = Time::HoldPause();
    Time::ReleasePause(first);
    Time::ReleasePause(first);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Time::ReleasePause(12345);  // not a hold of anyone
    EXPECT_EQ(Time::PauseHolds(), 1);
    Time::ReleasePause(second);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

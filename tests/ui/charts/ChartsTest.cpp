// The two gauges of the results screen on the hand-stepped clock: the stepped gauge's step
// reports and last call, the ring's progress values, both on unscaled time.
#include "tests/ui/UiFixture.h"
#include "ui/charts/ChartGauge.h"
#include "ui/charts/RadialChart.h"

#include <vector>

class ChartsTest : public UiFixture {};

TEST_F(ChartsTest, SteppedGaugeReportsEveryPassedStepThenTheLastOnce)
{
    auto* gauge = new ChartGauge(screen, 10);
    std::vector<float> positions;
    int lastCalls = 0;
    gauge->SetFill(0.55f, [&](float p, bool last) {
        if (last) ++lastCalls;
        else positions.push_back(p);
    });
    EXPECT_EQ(gauge->TargetStep(), 5);  // floor(10 x 0.55)
    Time::SetTimeScale(0);              // unscaled time: a paused game does not hold it
    StepFrames(30, 0.02);
    EXPECT_EQ(lastCalls, 0) << "before the second is over";
    StepFrames(30, 0.02);
    EXPECT_EQ(lastCalls, 1);
    ASSERT_EQ(positions.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(positions[i], i / 9.0f);
    EXPECT_EQ(gauge->ShownSteps(), 5);
    StepFrames(10, 0.02);
    EXPECT_EQ(lastCalls, 1);
    Time::SetTimeScale(1);

    gauge->SetFill(3.0f, {}, false);  // at once, at most the step count
    EXPECT_EQ(gauge->ShownSteps(), 10);
    positions.clear();
    gauge->SetFill(
        0.2f,
        [&](float p, bool last) {
            if (!last) positions.push_back(p);
        },
        false);
    EXPECT_EQ(gauge->ShownSteps(), 2);
    EXPECT_EQ(positions.size(), 8u) << "going down passes steps too";
}

TEST_F(ChartsTest, RingReportsItsShareOfTheAmountAndEndsOnTheAmount)
{
    auto* ring = new RadialChart(screen);
    ring->FillDuration = 1.0;
    std::vector<float> values;
    ring->SetFill1(0.8f, [&](float v) { values.push_back(v); });
    StepFrames(60, 0.025);
    ASSERT_GE(values.size(), 3u);
    EXPECT_FLOAT_EQ(values.back(), 0.8f);
    EXPECT_EQ(std::count(values.begin(), values.end(), 0.8f), 1) << "the amount comes once, at the end";
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
    EXPECT_LE(values[values.size() - 2], 0.8f);
    EXPECT_FLOAT_EQ(ring->Fill1(), 0.8f);
    EXPECT_FALSE(ring->IsAnimating());
}

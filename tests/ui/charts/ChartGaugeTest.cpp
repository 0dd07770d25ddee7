// The stepped gauges on the hand-stepped clock: steps lit over one real second with a
// smooth step, the per-step calls and their finished flag, the fill without animation, a
// second fill, a fill that lights nothing new, the missing template, and the radial turns.
#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"
#include "ui/charts/ChartGauge.h"
#include "ui/charts/RadialChartGauge.h"
#include "ui/theme/ChartStyles.h"

#include <vector>

namespace {
struct Call {
    float position;
    bool finished;
};

class ChartGaugeTest : public UiFixture {
protected:
    ChartGauge::StepCallback Record()
    {
        return [this](float p, bool finished) { calls.push_back({p, finished}); };
    }
    std::vector<Call> calls;
};
}

TEST_F(ChartGaugeTest, AnAnimatedFillLightsItsStepsOverOneRealSecondAndFinishesOnTheLast)
{
    auto* gauge = new ChartGauge(screen, 20);
    EXPECT_EQ(gauge->StepList().size(), 20u);
    gauge->SetFill(0.3f, Record(), true);
    EXPECT_EQ(gauge->TargetStep(), 6);
    Time::SetTimeScale(0);  // real time: a paused game does not hold it
    StepFrames(30, 0.02);
    EXPECT_LT(gauge->ShownSteps(), 6);
    EXPECT_TRUE(gauge->IsAnimating());
    StepFrames(21, 0.02);
    Time::SetTimeScale(1);
    EXPECT_FALSE(gauge->IsAnimating());
    ASSERT_EQ(calls.size(), 6u);
    for (int j = 0; j < 6; ++j) {
        EXPECT_FLOAT_EQ(calls[static_cast<std::size_t>(j)].position, j / 19.0f);
        EXPECT_EQ(calls[static_cast<std::size_t>(j)].finished, j == 5) << j;
    }
    EXPECT_EQ(gauge->ShownSteps(), 6);
    for (int j = 0; j < 20; ++j) {
        const QColor c = gauge->StepList()[static_cast<std::size_t>(j)].Color();
        if (j < 6) EXPECT_NE(c, ChartStyles::GaugeBase()) << j;
        else EXPECT_EQ(c, ChartStyles::GaugeBase()) << j;
    }
    StepFrames(10, 0.02);
    EXPECT_EQ(calls.size(), 6u) << "idle after the second";
}

TEST_F(ChartGaugeTest, WithoutAnimationEveryStepLightsInOneFrameFinished)
{
    auto* gauge = new ChartGauge(screen);
    EXPECT_EQ(gauge->Steps(), 25);
    gauge->SetFill(1.0f, Record(), false);
    EXPECT_EQ(gauge->ShownSteps(), 0) << "the frame does it";
    Step();
    EXPECT_EQ(gauge->ShownSteps(), 25);
    ASSERT_EQ(calls.size(), 25u);
    for (const Call& c : calls) EXPECT_TRUE(c.finished);
    EXPECT_FLOAT_EQ(calls.back().position, 1.0f);

    calls.clear();
    gauge->SetFill(3.0f, Record(), false);  // at most the step count
    Step();
    EXPECT_EQ(gauge->TargetStep(), 25);
    EXPECT_EQ(gauge->ShownSteps(), 25);
}

// Past faults: a second fill rebuilt its steps unlit and lit only from the old step, leaving a
// gap; a fill that lit nothing new never called back, so a caller waiting for the end waited.
TEST_F(ChartGaugeTest, ASecondFillKeepsTheLowerStepsAndAFillWithNothingNewStillFinishes)
{
    auto* gauge = new ChartGauge(screen, 20);
    gauge->SetFill(0.25f, {}, false);
    Step();
    ASSERT_EQ(gauge->ShownSteps(), 5);

    gauge->SetFill(0.5f, Record(), true);
    EXPECT_EQ(gauge->ShownSteps(), 5) << "the old steps show again at once";
    StepFrames(60, 0.02);
    EXPECT_EQ(gauge->ShownSteps(), 10);
    ASSERT_EQ(calls.size(), 5u) << "only the new steps call back";
    EXPECT_FLOAT_EQ(calls.front().position, 5 / 19.0f);
    EXPECT_TRUE(calls.back().finished);

    struct Case {
        const char* name;
        float amount;
        int shown;
        float position;
    };
    for (const Case& c : {Case{"a lower fill shows at once", 0.2f, 4, 3 / 19.0f},
                          Case{"the same fill again", 0.2f, 4, 3 / 19.0f}, Case{"an empty fill", 0.0f, 0, 0.0f}}) {
        calls.clear();
        gauge->SetFill(c.amount, Record(), true);
        EXPECT_EQ(gauge->ShownSteps(), c.shown) << c.name;
        StepFrames(60, 0.02);
        EXPECT_EQ(gauge->ShownSteps(), c.shown) << c.name;
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_TRUE(calls[0].finished) << c.name;
        EXPECT_FLOAT_EQ(calls[0].position, c.position) << c.name;
    }
}

TEST_F(ChartGaugeTest, WithoutAStepTemplateItLogsAndStaysUnchanged)
{
    auto* gauge = new ChartGauge(screen, 10);
    gauge->SetFill(0.5f, {}, false);
    Step();
    gauge->SetStepTemplate(std::nullopt);
    LogCapture log;
    gauge->SetFill(1.0f, Record(), false);
    StepFrames(3);
    EXPECT_EQ(log.Lines(), QStringList({"Missing GaugeStep"}));
    EXPECT_EQ(gauge->ShownSteps(), 5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ChartGaugeTest, RadialStepsTurnByTheirShareOfTheSpan)
{
    struct Case {
        int steps;
        double start, end, perStep;
    };
    for (const Case& c : {Case{12, 0, 180, -15}, Case{25, 0, 270, -10.8}, Case{24, 0, 270, -11.25}}) {
        auto* gauge = new RadialChartGauge(screen, c.steps, c.start, c.end);
        ASSERT_EQ(gauge->StepList().size(), static_cast<std::size_t>(c.steps));
        for (int k = 0; k < c.steps; ++k)
            EXPECT_NEAR(gauge->StepList()[static_cast<std::size_t>(k)].Rotation(), c.perStep * k, 1e-9) << k;
        gauge->SetFill(0.5f, {}, false);
        Step();
        EXPECT_NEAR(gauge->StepList()[1].Rotation(), c.perStep, 1e-9) << "rebuilt steps keep their turns";
    }
}

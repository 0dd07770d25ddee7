// The ring chart on the hand-stepped clock: the eased fill over 0.8 real seconds with its
// linear count and the amount once at the end, the background hidden exactly while a present
// fill is full, the end cap's turn and colours, and the caps' colour scaling from the turn.
#include "tests/ui/UiFixture.h"
#include "ui/charts/RadialChart.h"

#include <algorithm>
#include <vector>

class RadialChartTest : public UiFixture {};

TEST_F(RadialChartTest, AFillEasesInAndCountsLinearlyThenGetsTheAmountOnce)
{
    auto* ring = new RadialChart(screen);
    EXPECT_DOUBLE_EQ(ring->FillAnimationDuration, 0.8);
    std::vector<float> values, shown;
    ring->SetFill1(0.75f, [&](float v) {
        values.push_back(v);
        shown.push_back(ring->Fill1());
    });
    Time::SetTimeScale(0);
    StepFrames(40, 0.025);
    Time::SetTimeScale(1);
    // 0.8 s at 0.025 s a frame: 32 animated frames counting k / 32 x 0.75, then the amount.
    ASSERT_EQ(values.size(), 33u);
    for (std::size_t k = 0; k < 32; ++k) EXPECT_NEAR(values[k], k / 32.0f * 0.75f, 1e-5) << k;
    EXPECT_FLOAT_EQ(values.back(), 0.75f);
    EXPECT_EQ(std::count(values.begin(), values.end(), 0.75f), 1);
    // The shown fill follows the smooth step: behind the count in the first half, ahead after.
    for (int k : {8, 24}) {
        const float t = k / 32.0f;
        EXPECT_NEAR(shown[static_cast<std::size_t>(k)], 0.75f * t * t * (3 - 2 * t), 1e-5) << k;
    }
    EXPECT_LT(shown[8], values[8]);
    EXPECT_GT(shown[24], values[24]);
    EXPECT_FLOAT_EQ(ring->Fill1(), 0.75f);
    EXPECT_FALSE(ring->IsAnimating());
    ASSERT_NE(ring->Fill(1), nullptr);
    EXPECT_DOUBLE_EQ(ring->Fill(1)->FillAmount, 0.75);
    EXPECT_EQ(ring->Fill(2), nullptr) << "a ring without a second fill";
}

TEST_F(RadialChartTest, TheBackgroundHidesExactlyWhileAPresentFillIsFull)
{
    auto* ring = new RadialChart(screen, true);
    struct Case {
        float fill1, fill2;
        bool background;
    };
    for (const Case& c : {Case{1.0f, 0.0f, false}, Case{0.999f, 0.0f, true}, Case{0.5f, 1.0f, false},
                          Case{0.5f, 0.25f, true}}) {
        ring->SetFill1(c.fill1);
        ring->SetFill2(c.fill2);
        StepFrames(60, 0.02);
        EXPECT_EQ(ring->IsBackgroundShown(), c.background) << c.fill1 << " " << c.fill2;
    }
}

TEST_F(RadialChartTest, TheEndCapTurnsWithTheFillAndTakesTheGradientByItsAngle)
{
    auto* ring = new RadialChart(screen);
    ring->Gradient1 = RadialChartFill::Gradient{QColor(0, 0, 0), QColor(200, 100, 0)};
    ring->SetFill1(0.25f);
    StepFrames(60, 0.02);
    const RadialChartFill* fill = ring->Fill(1);
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->ImageStart.shown);
    EXPECT_TRUE(fill->ImageEnd.shown);
    EXPECT_DOUBLE_EQ(fill->ImageEnd.zRotation, -180 + 0.75 * 360);
    // Unturned ring, scaling 2: the end cap at z 90 takes t = (1 + 2) / 2, clamped to 1; the
    // start cap at z -180 sits in the middle.
    EXPECT_EQ(fill->ImageEnd.color, QColor(200, 100, 0));
    EXPECT_EQ(fill->ImageStart.color, QColor(100, 50, 0));
    ring->SetFill1(0.0f);
    StepFrames(60, 0.02);
    EXPECT_FALSE(ring->Fill(1)->ImageStart.shown);
    EXPECT_FALSE(ring->Fill(1)->ImageEnd.shown);
}

TEST_F(RadialChartTest, TheCapsColourScalingFollowsTheBackgroundsTurn)
{
    struct Case {
        double z, scaling;
    };
    for (const Case& c : {Case{0, 2}, Case{30, 1.057191}, Case{45, 2 - 1.4142135}, Case{-45, 3.4142135},
                          Case{120, 1.057191}, Case{-120, 2.942809}}) {
        auto* ring = new RadialChart(screen);
        ring->SetBackground(c.z);
        EXPECT_NEAR(ring->GradientWidthScaling(), c.scaling, 1e-6) << c.z;
    }
    auto* partial = new RadialChart(screen);
    partial->SetBackground(0, 0.75);
    partial->SetFill1(1.0f);
    StepFrames(60, 0.02);
    EXPECT_DOUBLE_EQ(partial->Fill(1)->FillAmount, 0.75) << "a complete arc is the ring's share";
    EXPECT_FALSE(partial->IsBackgroundShown());
}

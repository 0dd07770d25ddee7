/*
 * Feeds hint speeds into a fresh staircase and checks the score it derives from them, and how
 * speeds are rounded. Hints go in one by one through handleHint, and calculateSustainScore then
 * reads them together with the starting speed of 2.0.
 */
#include "training/algorithms/StaireCase.h"

#include <gtest/gtest.h>

TEST(StaireCase, RoundsSpeedsToTwoDecimalsWithTiesToEven)
{
    struct Case {
        float in;
        float out;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties.
    for (Case c : {Case{0.9954f, 1.00f}, Case{0.125f, 0.12f}, Case{0.375f, 0.38f}, Case{2.625f, 2.62f},
                   Case{1.5792f, 1.58f}, Case{0.0f, 0.0f}}) {
        // 0.125 is 12.5 hundredths and goes down to the even 12, while 0.375 is 37.5 and goes up
        // to 38.
        EXPECT_FLOAT_EQ(StaireCase::RoundSpeed(c.in), c.out) << c.in;
    }
}

TEST(StaireCase, SustainScoreFromHintSpeeds)
{
    struct Case {
        const char* name;
        std::vector<float> hints;  // in the order asked
        float score;
    };
    const Case cases[] = {
        {"no hint: the current speed", {}, 2.0f},
        {"one hint: mean with the current speed", {1.0f}, 1.5f},
        {"two hints: the current speed", {1.8f, 1.6f}, 2.0f},
        {"three hints: older mean and latest mean", {3.0f, 2.0f, 1.0f}, 2.25f},
        {"four hints", {2.0f, 1.8f, 1.6f, 1.4f}, 1.7f},
    };
    for (const Case& c : cases) {
        // Scoring consumes hints, so every row gets its own object and the count is read before
        // the score.
        StaireCase stairs(nullptr, 2.0f, false);
        for (float h : c.hints) stairs.handleHint(h);
        EXPECT_EQ(stairs.NumberOfHints(), static_cast<int>(c.hints.size())) << c.name;
        EXPECT_FLOAT_EQ(stairs.calculateSustainScore(), c.score) << c.name;
    }
}

TEST(StaireCase, SustainScoreUsesUpTheHintsItAverages)
{
    StaireCase stairs(nullptr, 2.0f, false);
    for (float h : {2.0f, 1.8f, 1.6f, 1.4f}) stairs.handleHint(h);
    EXPECT_FLOAT_EQ(stairs.calculateSustainScore(), 1.7f);
    // The first call took all four hints (6.8 / 4 = 1.7), so this one scores as if none had been
    // given.
    EXPECT_FLOAT_EQ(stairs.calculateSustainScore(), 2.0f);
    EXPECT_FLOAT_EQ(stairs.Speed, 2.0f);  // the full staircase leaves its speed alone
}

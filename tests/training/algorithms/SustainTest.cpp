/*
 * Checks that one algorithm scores a run from the hints it received, while the other answers with
 * its starting speed whatever hint arrives.
 */
#include "training/algorithms/Fixed.h"
#include "training/algorithms/Sustain.h"

#include <gtest/gtest.h>

TEST(Sustain, KeepsItsSpeedAndScoresTheHints)
{
    auto list = std::make_shared<QStringList>(QStringList{"success", "fail"});
    Sustain algo(list, 2.0f);
    EXPECT_FLOAT_EQ(algo.CalculateSpeed(), 2.0f);
    for (float h : {2.0f, 1.8f, 1.6f, 1.4f}) algo.HandleHint(h);
    EXPECT_FLOAT_EQ(algo.CalculateScore(), 1.7f);

    // The new algorithm begins at 2.0 with no hints of its own, so the two below make the two-hint
    // case, which returns the speed.
    auto fresh = algo.CreateExerciseAlgorithm();
    fresh->HandleHint(1.8f);
    fresh->HandleHint(1.6f);
    EXPECT_FLOAT_EQ(fresh->CalculateSustainScore(), 2.0f);  // exactly two hints
}

TEST(Fixed, EveryAnswerIsItsSpeed)
{
    Fixed algo(1.3f);
    // A hint below the speed is given first to show that no answer follows it.
    algo.HandleHint(0.5f);
    EXPECT_FLOAT_EQ(algo.CalculateSpeed(), 1.3f);
    EXPECT_FLOAT_EQ(algo.CalculateScore(), 1.3f);
    EXPECT_FLOAT_EQ(algo.CalculateSustainScore(), 1.3f);
    EXPECT_FLOAT_EQ(algo.CreateExerciseAlgorithm()->CalculateScore(), 1.3f);
}

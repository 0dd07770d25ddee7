/*
 * Checks a score made of half the speed plus the speed times the share of targets found beyond
 * guessing: speed / 2 + speed * (found - guesses) / (total - guesses). CalculateScore stores the
 * trial and miss counts, and the getters answer from them afterwards.
 */
#include "training/algorithms/Stamina.h"

#include <gtest/gtest.h>

TEST(Stamina, ScoreCorrectsTheTargetsFoundForGuessing)
{
    struct Case {
        const char* name;
        float speed;
        int targets, trials, missed;
        float guesses, score;
    };
    // With no targets or no trials, total - guesses is 0, so the score stays at half the speed
    // instead of dividing by it.
    const Case cases[] = {
        {"4 targets, 10 trials, 5 lives lost", 2.0f, 4, 10, 5, 20.0f, 2.5f},
        {"1 target, nothing missed", 2.0f, 1, 10, 0, 1.25f, 3.0f},
        {"3 targets", 1.0f, 3, 8, 6, 9.0f, 0.5f + (18.0f - 9.0f) / (24.0f - 9.0f)},
        {"everything missed goes below half the speed", 2.0f, 2, 10, 20, 5.0f, 1.0f + 2.0f * (-5.0f / 15.0f)},
        // Outside the table the nearest entry serves: 5 targets guess like 4.
        {"5 targets use the multiplier of 4", 2.0f, 5, 10, 10, 25.0f, 2.2f},
        {"0 targets leave nothing to rate", 2.0f, 0, 10, 0, 0.0f, 1.0f},
        {"no trial run leaves nothing to rate", 2.0f, 4, 0, 0, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Stamina algo(c.speed, c.targets);
        // Row one: 40 in total, 35 found and 20 guessed give 1 + 2 * 15 / 20 = 2.5. This call
        // comes first because GetTargetGuesses reads the counts it stores.
        EXPECT_FLOAT_EQ(algo.CalculateScore(c.trials, c.missed), c.score) << c.name;
        EXPECT_FLOAT_EQ(algo.GetTargetGuesses(), c.guesses) << c.name;
    }
}

TEST(Stamina, ReadOutsFromTheStoredCounts)
{
    Stamina algo(2.0f, 4);
    algo.CalculateScore(10, 5);
    EXPECT_EQ(algo.GetTotalTargets(), 40);
    EXPECT_EQ(algo.GetTargetsIdentified(), 35);
    EXPECT_FLOAT_EQ(algo.GetTargetSuccesses(), 15.0f);
    EXPECT_FLOAT_EQ(algo.GetTargetsRemaining(), 20.0f);
    EXPECT_FLOAT_EQ(algo.GetTargetRatio(), 75.0f);
    EXPECT_FLOAT_EQ(algo.GetSuccessAsSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(algo.GetOverallScore(), 2.5f);
    // The one-argument form is a misuse; it answers from the same counts.
    EXPECT_FLOAT_EQ(algo.CalculateScore(), 2.5f);
}

TEST(Stamina, KeepsItsSpeedAndACopyForgetsTheCounts)
{
    Stamina algo(1.5f, 2);
    algo.CalculateScore(10, 0);
    EXPECT_FLOAT_EQ(algo.CalculateSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(algo.CalculateSustainScore(), 1.5f);
    auto fresh = algo.CreateExerciseAlgorithm();
    // With its counts at zero the copy gives only half of 1.5; ten trials without a miss would
    // have given 2.25.
    EXPECT_FLOAT_EQ(static_cast<Stamina&>(*fresh).GetOverallScore(), 0.75f);
}

/*
 * Checks a score that subtracts what guessing alone would earn, using a shared list with the
 * number of correct picks in each trial. The trial count is held apart from the list, so after a
 * new entry UpdateProperties has to be called before scoring.
 */
#include "training/algorithms/Overload.h"

#include <gtest/gtest.h>

namespace {
SharedSelectionList Selections(std::vector<int> v) { return std::make_shared<const std::vector<int>>(std::move(v)); }
}

TEST(Overload, ChanceCorrectedScore)
{
    struct Case {
        const char* name;
        float speed;
        int trials, targets;
        std::vector<int> correct;
        float score;
    };
    // Guesses are total * targets / 8. For 30 of 40 at 4 targets that is 20, so the ratio is (30 -
    // 20) / (40 - 20) = 0.5 and the score 2.0 * 0.5 + 1 = 2.0. At chance the ratio is 0 and the
    // score 0.5, below the 1.0 given when there is no trial.
    const Case cases[] = {
        {"4 targets, 30 of 40 chosen", 2.0f, 10, 4, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 2.0f},
        {"1 target, all chosen", 2.0f, 10, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 3.0f},
        {"2 targets, at chance", 1.0f, 4, 2, {1, 0, 1, 0}, 0.5f},
        // 8 targets: guessing covers the total, the chance term is dropped.
        {"8 targets score the share chosen", 2.0f, 5, 8, {8, 8, 8, 8, 8}, 3.0f},
        {"9 targets score the share chosen", 2.0f, 2, 9, {9, 0}, 2.0f},
        {"no trial yet", 2.0f, 0, 4, {}, 1.0f},
        {"no list", 2.0f, 0, 0, {}, 1.0f},
    };
    for (const Case& c : cases) {
        Overload algo(c.speed, c.trials, c.targets, Selections(c.correct));
        EXPECT_FLOAT_EQ(algo.CalculateScore(), c.score) << c.name;
        EXPECT_FLOAT_EQ(algo.CalculateSpeed(), c.speed) << c.name;
    }
    // Here the list pointer itself is null, while the rows above pass an empty vector.
    EXPECT_FLOAT_EQ(Overload(2.0f, 0, 0, nullptr).CalculateScore(), 1.0f);
}

TEST(Overload, RunningScoreFollowsTheSharedListAndUpdatedProperties)
{
    auto list = std::make_shared<std::vector<int>>();
    Overload running(1.0f, 0, 2, list);
    list->push_back(2);
    running.UpdateProperties(2.0f, 1, 2);
    EXPECT_FLOAT_EQ(running.CalculateScore(), 3.0f);  // (2 - 0.5) / (2 - 0.5) = 1
    list->push_back(1);
    running.UpdateProperties(2.0f, 2, 2);
    EXPECT_FLOAT_EQ(running.CalculateScore(), 2.0f * (2.0f / 3.0f) + 1.0f);  // (3 - 1) / (4 - 1)
}

TEST(Overload, ReadOuts)
{
    // The intermediate values of the first case above, which the copy must reproduce in its score.
    Overload algo(2.0f, 10, 4, Selections({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(algo.totalTargets(), 40);
    EXPECT_FLOAT_EQ(algo.targetGuesses(), 20.0f);
    EXPECT_EQ(algo.totalCorrectSelections(), 30);
    EXPECT_FLOAT_EQ(algo.targetSuccess(), 10.0f);
    EXPECT_FLOAT_EQ(algo.remainingTargets(), 20.0f);
    EXPECT_FLOAT_EQ(algo.targetRatio(), 0.5f);
    EXPECT_FLOAT_EQ(algo.CreateExerciseAlgorithm()->CalculateScore(), 2.0f);
}

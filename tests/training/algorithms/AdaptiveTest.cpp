/*
 * Feeds scripted results to the two staircase algorithms and checks the speed after each result,
 * the step used and the final score. The algorithm reads a list it shares with its caller, so each
 * result has to be appended before CalculateSpeed is called for it. A success raises the speed and
 * a fail lowers it by a fraction that shrinks as the direction reverses. Scoring uses up the
 * stored reversals and therefore comes last.
 */
#include "training/algorithms/Adaptive.h"
#include "training/algorithms/AdaptiveMini.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
struct StairRun {
    std::vector<float> speeds;
    std::vector<float> steps;  // step fraction used by each adjustment
    float score = 0;
};

// Plays the results through the algorithm the way the controller does: append, then ask.
template <class Algo>
StairRun Play(float start, bool isAssessment, const QStringList& results)
{
    // The algorithm holds this same list, so later appends reach it without being passed in.
    auto list = std::make_shared<QStringList>();
    Algo algo(list, start, isAssessment);
    StairRun run;
    for (const QString& r : results) {
        list->append(r);
        run.speeds.push_back(algo.CalculateSpeed());
        run.steps.push_back(algo.Staircase().AccelerationPercentage());
    }
    run.score = algo.CalculateScore();
    return run;
}

// A letter other than s or f becomes "timeout", which is how the "sx" case gets a result that is
// neither success nor fail.
QStringList Results(const char* code)
{
    QStringList out;
    for (const char* c = code; *c; ++c) out << (*c == 's' ? "success" : *c == 'f' ? "fail" : "timeout");
    return out;
}
}  // namespace

TEST(Adaptive, StaircaseSpeedsAndScores)
{
    struct Case {
        const char* name;
        const char* results;
        std::vector<float> speeds;
        float score;
    };
    // Speeds are rounded to two decimals after each step: 1.0 * 1.58 = 1.58, then 1.58 * 0.63 =
    // 0.9954, which gives 1.00. A reversal stores the speed before the change, and the score is
    // the geometric mean of the stored values, so "sf" scores 1.58.
    const Case cases[] = {
        {"one result: no reversal, empty tracker scores 1", "s", {1.58f}, 1.0f},
        {"success then fail: first reversal at 1.58", "sf", {1.58f, 1.00f}, 1.58f},
        {"a further fail adds the final speed", "sff", {1.58f, 1.00f, 0.63f}, std::pow(1.58f * 0.63f, 0.5f)},
        {"no reversal at all scores the final speed", "sss", {1.58f, 2.50f, 3.95f}, 3.95f},
        {"only the 4 latest reversals count",
         "sfsfsfs",
         {1.58f, 1.00f, 1.58f, 1.25f, 1.58f, 1.41f, 1.58f},
         std::pow(1.58f * 1.41f * 1.58f * 1.25f, 0.25f)},
        {"another result text keeps the speed", "sx", {1.58f, 1.58f}, 1.58f},
    };
    for (const Case& c : cases) {
        const StairRun run = Play<Adaptive>(1.0f, false, Results(c.results));
        ASSERT_EQ(run.speeds.size(), c.speeds.size()) << c.name;
        for (size_t i = 0; i < c.speeds.size(); ++i) EXPECT_FLOAT_EQ(run.speeds[i], c.speeds[i]) << c.name << " #" << i;
        EXPECT_FLOAT_EQ(run.score, c.score) << c.name;
    }
}

TEST(Adaptive, AssessmentEndsTheFirstStageAfterTwoReversals)
{
    const QStringList alternating = Results("sfsfsf");
    const StairRun training = Play<Adaptive>(1.0f, false, alternating);
    const StairRun assessment = Play<Adaptive>(1.0f, true, alternating);
    // The third result is the second reversal. Training still steps by 0.58 there, while
    // assessment has already moved to 0.26, so its speed becomes 1.00 * 1.26 = 1.26.
    EXPECT_EQ(training.steps, (std::vector<float>{0.58f, 0.37f, 0.58f, 0.21f, 0.26f, 0.11f}));
    EXPECT_EQ(assessment.steps, (std::vector<float>{0.58f, 0.37f, 0.26f, 0.21f, 0.26f, 0.11f}));
    EXPECT_FLOAT_EQ(assessment.speeds[2], 1.26f);
}

TEST(Adaptive, ScoringPopsTheReversalsSoASecondScoreDiffers)
{
    auto list = std::make_shared<QStringList>();
    Adaptive algo(list, 1.0f, false);
    for (const char* r : {"success", "fail", "fail"}) {
        list->append(r);
        algo.CalculateSpeed();
    }
    EXPECT_FLOAT_EQ(algo.CalculateScore(), std::pow(1.58f * 0.63f, 0.5f));
    EXPECT_FLOAT_EQ(algo.CalculateScore(), 1.0f);  // the stacks are empty now
}

TEST(Adaptive, ACopyStartsAfreshOnTheSameList)
{
    auto list = std::make_shared<QStringList>(QStringList{"success"});
    Adaptive proto(list, 2.0f, false);
    proto.CalculateSpeed();
    // The copy drops the progress proto has made: 2.0 * 1.58 = 3.16. Continuing from proto's 3.16
    // would give 4.99.
    auto fresh = proto.CreateExerciseAlgorithm();
    list->append("success");
    EXPECT_FLOAT_EQ(fresh->CalculateSpeed(), 3.16f);  // from the start speed, seeing the shared list
    // With no hint given, the sustain score is the start speed, not the 3.16 just reached.
    EXPECT_FLOAT_EQ(fresh->CalculateSustainScore(), 2.0f);
}

TEST(Adaptive, AskingBeforeAnyResultKeepsTheSpeed)
{
    Adaptive algo(std::make_shared<QStringList>(), 1.2f, false);
    EXPECT_FLOAT_EQ(algo.CalculateSpeed(), 1.2f);
    // A null list is accepted and treated like an empty one.
    Adaptive noList(nullptr, 1.2f, false);
    EXPECT_FLOAT_EQ(noList.CalculateSpeed(), 1.2f);
    EXPECT_FLOAT_EQ(noList.CalculateScore(), 1.0f);
}

TEST(AdaptiveMini, OneStepFractionBothWays)
{
    struct Case {
        const char* name;
        bool assessment;
        const char* results;
        std::vector<float> speeds;
    };
    // Training: 1.12 * 0.88 = 0.9856, rounded to 0.99. In the assessment row the third result is
    // the second reversal, so it already uses 12 %: 0.94 * 1.12 = 1.0528, rounded to 1.05.
    const Case cases[] = {
        {"training steps 12 %", false, "sff", {1.12f, 0.99f, 0.87f}},
        {"assessment steps 24 % until two reversals", true, "sfsf", {1.24f, 0.94f, 1.05f, 0.92f}},
    };
    for (const Case& c : cases) {
        const StairRun run = Play<AdaptiveMini>(1.0f, c.assessment, Results(c.results));
        ASSERT_EQ(run.speeds.size(), c.speeds.size()) << c.name;
        for (size_t i = 0; i < c.speeds.size(); ++i) EXPECT_FLOAT_EQ(run.speeds[i], c.speeds[i]) << c.name << " #" << i;
    }
}

TEST(AdaptiveMini, ASustainScoreFromHintsBecomesTheSpeed)
{
    auto list = std::make_shared<QStringList>();
    AdaptiveMini algo(list, 2.0f, false);
    algo.HandleHint(1.0f);
    // The call also changes state: the 1.5, halfway between the speed 2.0 and the hint 1.0, is
    // written to the staircase and becomes the base of the next step.
    EXPECT_FLOAT_EQ(algo.CalculateSustainScore(), 1.5f);
    EXPECT_FLOAT_EQ(algo.Staircase().Speed, 1.5f);
    list->append("success");
    EXPECT_FLOAT_EQ(algo.CalculateSpeed(), 1.68f);  // 1.5 + 12 %
}

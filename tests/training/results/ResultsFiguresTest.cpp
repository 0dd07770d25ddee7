// The results screen's figures from small tables of past sessions.
#include "tests/support/QStringPrinter.h"
#include "training/results/ResultsFigures.h"

#include <gtest/gtest.h>

namespace {
// The number doubles as the SessionID, so an expected order can be written as a short list of
// texts.
SessionData S(int number, float norm, int correct = 0)
{
    SessionData s;
    s.SessionNumber = number;
    s.SessionID = QString::number(number);
    s.fNormAt4 = norm;
    s.iNumberOfCorrectSelections = correct;
    return s;
}

// Takes the session by value and returns the changed copy, which lets a table row add features to
// S(...) in one expression.
SessionData With(SessionData s, std::function<void(SessionData&)> f)
{
    f(s);
    return s;
}

std::vector<QString> Ids(const std::vector<SessionData>& sessions)
{
    std::vector<QString> out;
    for (const SessionData& s : sessions) out.push_back(s.SessionID);
    return out;
}
}

TEST(ResultsFigures, ComparableSessionsNeedEveryFeatureOfTheExercise)
{
    // Listed oldest first, while the expected lists run newest first, so each row checks the
    // sorting as well as the filter. Sessions 2 to 7 each have one feature; session 8 combines
    // three.
    const std::vector<SessionData> past = {
        S(1, 1),
        With(S(2, 1), [](SessionData& s) { s.bOpticFlow = true; }),
        With(S(3, 1), [](SessionData& s) { s.bDistribute = true; }),
        With(S(4, 1), [](SessionData& s) { s.bSelective = true; }),
        With(S(5, 1), [](SessionData& s) { s.bDynamic = true; }),
        With(S(6, 1), [](SessionData& s) { s.sTrialMode = "AdaptiveOverload"; }),
        With(S(7, 1), [](SessionData& s) { s.sTrialMode = "FixedAdaptiveMini"; }),
        With(S(8, 1),
             [](SessionData& s) {
                 // Having optic flow, dynamic and an overload mode, session 8 must turn up in the
                 // rows for each of these and be the only match when all three are asked for.
                 s.bOpticFlow = s.bDynamic = true;
                 s.sTrialMode = "overload";
             }),
    };
    struct Row {
        const char* name;
        std::function<void(CurrentExerciseData&)> exercise;
        std::vector<QString> comparable;  // newest first
    };
    // A feature of the exercise narrows the list, while extra features of a past session do not
    // exclude it: the plain exercise keeps all eight. The trial mode is matched without regard to
    // case, and OVERLOAD also finds "AdaptiveOverload", so sessions 8 and 6 remain.
    const Row rows[] = {
        {"no feature: every session", [](CurrentExerciseData&) {}, {"8", "7", "6", "5", "4", "3", "2", "1"}},
        {"optic flow", [](CurrentExerciseData& e) { e.bOpticFlow = true; }, {"8", "2"}},
        {"distribute", [](CurrentExerciseData& e) { e.BlueTargets = "distribute"; }, {"3"}},
        {"selective", [](CurrentExerciseData& e) { e.BlueTargets = "selective"; }, {"4"}},
        {"another target mode is plain",
         [](CurrentExerciseData& e) { e.BlueTargets = "normal"; },
         {"8", "7", "6", "5", "4", "3", "2", "1"}},
        {"dynamic", [](CurrentExerciseData& e) { e.bDynamic = true; }, {"8", "5"}},
        {"overload in any case", [](CurrentExerciseData& e) { e.sTrialMode = "OVERLOAD"; }, {"8", "6"}},
        {"fixed adaptive mini", [](CurrentExerciseData& e) { e.sTrialMode = "fixedadaptivemini"; }, {"7"}},
        {"all of them together",
         [](CurrentExerciseData& e) {
             e.bOpticFlow = e.bDynamic = true;
             e.sTrialMode = "Overload";
         },
         {"8"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh exercise for each row, so that no feature carries over from the row before.
        CurrentExerciseData exercise;
        row.exercise(exercise);
        EXPECT_EQ(Ids(ResultsFigures::Comparable(past, exercise)), row.comparable);
    }
}

TEST(ResultsFigures, BestOverAllAverageOverTheNewestFive)
{
    // Seven sessions out of order: the five newest are 7, 6, 5, 4, 3.
    const std::vector<SessionData> past = {S(3, 1.0f, 3), S(7, 2.0f, 9), S(1, 9.0f, 12), S(5, 1.5f, 7),
                                           S(2, 0.5f, 1), S(6, 3.0f, 8), S(4, 2.5f, 6)};
    const auto comparable = ResultsFigures::Comparable(past, {});
    EXPECT_EQ(Ids(comparable), (std::vector<QString>{"7", "6", "5", "4", "3", "2", "1"}));
    // A total of 0 selects the decimal score, taken from fNormAt4. The best, 9.0, belongs to
    // session 1, which is outside the newest five; their average is 10 / 5 = 2.0.
    const auto decimal = ResultsFigures::Figures(comparable, 0, 5);
    EXPECT_FLOAT_EQ(decimal.best, 9.0f) << "the best is taken over all seven";
    EXPECT_FLOAT_EQ(decimal.average, (2.0f + 3.0f + 1.5f + 2.5f + 1.0f) / 5);
    // With a total of 12 the figures come from the correct selections instead: the best is again
    // session 1 with 12, and the average is 33 / 5 = 6.6.
    const auto fraction = ResultsFigures::Figures(comparable, 12, 5);
    EXPECT_FLOAT_EQ(fraction.best, 12);
    EXPECT_FLOAT_EQ(fraction.average, (9 + 8 + 7 + 6 + 3) / 5.0f);
    // Two sessions are divided by two, not by the limit of five: (4 + 2) / 2 = 3.
    const auto fewer = ResultsFigures::Figures({S(2, 4.0f), S(1, 2.0f)}, 0, 5);
    EXPECT_FLOAT_EQ(fewer.average, 3.0f);
    // An empty list gives zeros for both figures.
    const auto none = ResultsFigures::Figures({}, 0, 5);
    EXPECT_EQ(none.best, 0);
    EXPECT_EQ(none.average, 0);
    // Equal numbers keep the service's order.
    EXPECT_EQ(Ids(ResultsFigures::Comparable({S(4, 1), With(S(4, 2), [](SessionData& s) { s.SessionID = "4b"; })}, {})),
              (std::vector<QString>{"4", "4b"}));
}

TEST(ResultsFigures, ImprovementRateMilestonesAndChartTarget)
{
    struct Row {
        float current, initial;
        float rate;
        const char *left, *middle, *right;
        float target;
    };
    // The rate is the gain over the initial value in percent, never below 0. Labels name the last
    // full hundreds reached: one goes right, two go left and right, three or more fill all places,
    // so 520 gives +300%, +400%, +500%. The ring target starts at 0.75 and adds a quarter of the
    // part beyond the last full hundred: 345 gives 0.75 + 0.25 * 0.45 = 0.8625, and exactly 100
    // falls back to 0.75.
    const Row rows[] = {
        {1.0f, 1.0f, 0, "", "", "", 0.75f},
        {0.8f, 1.0f, 0, "", "", "", 0.75f},  // a drop shows as no improvement
        {1.5f, 1.0f, 50, "", "", "", 0.875f},
        {1.995f, 1.0f, 99.5f, "", "", "", 0.99875f},
        {2.0f, 1.0f, 100, "", "", "+100%", 0.75f},
        {2.5f, 1.0f, 150, "", "", "+100%", 0.875f},
        {3.0f, 1.0f, 200, "+100%", "", "+200%", 0.75f},
        {3.9f, 1.0f, 290, "+100%", "", "+200%", 0.975f},
        {4.0f, 1.0f, 300, "+100%", "+200%", "+300%", 0.75f},
        {4.45f, 1.0f, 345, "+100%", "+200%", "+300%", 0.8625f},
        {6.2f, 1.0f, 520, "+300%", "+400%", "+500%", 0.8f},
        {2.0f, 0.0f, 0, "", "", "", 0.75f},  // no baseline yet: no rate
        {2.0f, -1.0f, 0, "", "", "", 0.75f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.current << " over " << row.initial);
        // The computed rate, not the table's, feeds the labels and the target, so the three
        // functions are checked as a chain.
        const float rate = ResultsFigures::ImprovementRate(row.current, row.initial);
        EXPECT_NEAR(rate, row.rate, 1e-3);
        const auto marks = ResultsFigures::MilestoneLabels(rate);
        EXPECT_EQ(marks.left, row.left);
        EXPECT_EQ(marks.middle, row.middle);
        EXPECT_EQ(marks.right, row.right);
        EXPECT_NEAR(ResultsFigures::ImprovementTarget(rate, 0.75f), row.target, 1e-4);
    }
}

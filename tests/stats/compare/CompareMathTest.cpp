// The arithmetic of the comparison graphs: the logarithmic band extension, the band a
// demographic choice takes, the progression view and its scrollbar, the per-session mean, the
// report's sessions, the baseline graph's rounded ranges and the improvement bars' range.
#include "stats/compare/BaselineGraph.h"
#include "stats/compare/CompareQuery.h"
#include "stats/compare/ImprovementGraph.h"
#include "stats/compare/ProgressionMath.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
// All three series get the same values, so one expected number serves for each of them.
GetSessionsNormativeDataValues Band(std::vector<float> values) { return {values, values, values}; }

// Makes one session for each value. Only fNormAt4 is filled, the field the means below are taken
// from.
GetSessionsStatsResponseUsers UserWith(std::vector<float> norms)
{
    GetSessionsStatsResponseUsers u;
    for (float v : norms) {
        GetSessionsStatsResponseUserSession s;
        s.fNormAt4 = v;
        u.Sessions.push_back(s);
    }
    return u;
}

TEST(ProgressionMath, TheBandGoesOnAlongTheLogarithmicTrend)
{
    const auto band = ProgressionMath::ExtendedBand(Band({1.0f, 1.5f, 1.8f, 2.0f}), 6);
    for (const auto& series : band) {
        ASSERT_EQ(series.size(), 6u);
        EXPECT_DOUBLE_EQ(series[1], 1.5) << "the file's values first";
        // A least-squares fit of a + b ln(n) over sessions 1 to 4 gives a = 1.0002 and b = 0.7235.
        // Session 5 is then 1.0002 + 0.7235 x 1.6094 = 2.1646, and session 6 about 2.2965.
        EXPECT_NEAR(series[4], 2.16456, 1e-4);
        EXPECT_NEAR(series[5], 2.29646, 1e-4);
    }
}

TEST(ProgressionMath, ABandOfOneValueGoesOnFlatAndAnEmptyOneDrawsNothing)
{
    // The fit's denominator is 0 for one value.
    const auto flat = ProgressionMath::ExtendedBand(Band({1.4f}), 4);
    EXPECT_EQ(flat[1], (std::vector<double>{1.4f, 1.4f, 1.4f, 1.4f}));
    const auto none = ProgressionMath::ExtendedBand(Band({}), 4);
    for (const auto& series : none) EXPECT_TRUE(series.empty());
    // A count below the band's length does not cut it: three values asked for two stay three.
    EXPECT_EQ(ProgressionMath::ExtendedBand(Band({1.0f, 2.0f, 3.0f}), 2)[2].size(), 3u) << "enough values: as they are";
}

TEST(ProgressionMath, TheBandOfAGenderAndAgeChoice)
{
    struct Row {
        const char* gender;
        int min, max;
        const char* band;
    };
    // A range takes a band of its own only when both ends fit one. 0 to 18 spans the under-16 and
    // the 16 to 18 bands and gives All, as does 0 to 999. The gender "o" uses the All bands.
    for (const Row& r : {Row{"m", 19, 21, "Male._19_21"}, Row{"f", 0, 16, "Female.Under16"}, Row{"a", 22, 35, "All._22_35"},
                         Row{"m", 0, 18, "Male.All"}, Row{"o", 35, 65, "All._35_65"}, Row{"f", 16, 18, "Female._16_18"},
                         Row{"a", 0, 999, "All.All"}})
        EXPECT_EQ(ProgressionMath::BandFor(r.gender, r.min, r.max).Name(), r.band) << r.gender << r.min << "-" << r.max;
}

TEST(ProgressionMath, AtMostTwentySessionsInViewThenAScrollbar)
{
    // Sessions count from 1, so n of them span n - 1, but never less than 2: twelve give 11, one
    // gives 2.
    EXPECT_EQ(ProgressionMath::ViewFor(1).size, 2) << "one session still spans 1 to 3";
    EXPECT_EQ(ProgressionMath::ViewFor(3).size, 2);
    const auto twelve = ProgressionMath::ViewFor(12);
    EXPECT_EQ(twelve.size, 11);
    EXPECT_FALSE(twelve.scrollbar);
    EXPECT_FALSE(ProgressionMath::ViewFor(20).scrollbar);
    // Beyond twenty sessions the view stays at 19, which is sessions 1 to 20. The handle is the
    // visible share, 19 / 25 = 0.76.
    const auto many = ProgressionMath::ViewFor(25);
    EXPECT_EQ(many.size, 19);
    EXPECT_TRUE(many.scrollbar);
    EXPECT_DOUBLE_EQ(many.handle, 0.76);
    // The first argument is the scrollbar's value from 0 to 1. At its end, 25 sessions scroll by
    // 25 - 20 = 5, which puts 6 to 25 in view.
    EXPECT_DOUBLE_EQ(ProgressionMath::ScrollingFor(1, 25), 5);
    EXPECT_DOUBLE_EQ(ProgressionMath::ScrollingFor(7, 25), 5) << "clamped";
    EXPECT_DOUBLE_EQ(ProgressionMath::ScrollingFor(1, 21), 1);
    const auto none = ProgressionMath::ViewFor(0);
    EXPECT_EQ(none.origin, 0);
    EXPECT_EQ(none.size, 1) << "nothing drawn: 0 to 1";
}

TEST(ProgressionMath, ASessionsMeanIsOverTheUsersThatHaveIt)
{
    // The users have 2, 4 and 4 sessions. Index 2 exists for the last two only, so the mean is (2
    // + 4) / 2 = 3, where dividing by all three users would give 2.
    const std::vector<GetSessionsStatsResponseUsers> users = {UserWith({1, 1}), UserWith({1, 1, 2, 2}), UserWith({1, 1, 4, 4})};
    EXPECT_DOUBLE_EQ(*ProgressionMath::SessionAverage(users, 0), 1);
    EXPECT_DOUBLE_EQ(*ProgressionMath::SessionAverage(users, 2), 3) << "the mean of two";
    EXPECT_FALSE(ProgressionMath::SessionAverage(users, 4)) << "past everyone's sessions";
    EXPECT_EQ(ProgressionMath::MostSessions(users), 4);
}

TEST(ProgressionMath, TheReportHoldsTheLastTwentySessions)
{
    // The entries are session numbers from 1: of 24 sessions the last twenty start at 24 - 20 + 1
    // = 5.
    const std::vector<int> last = ProgressionMath::ReportSessionIndexes(24);
    ASSERT_EQ(last.size(), 20u);
    EXPECT_EQ(last.front(), 5);
    EXPECT_EQ(last.back(), 24);
    EXPECT_EQ(ProgressionMath::ReportSessionIndexes(8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(ProgressionMath::ReportSessionIndexes(0).empty());
}

TEST(BaselineGraphRanges, RoundedToDivisionsWithAMarginOnADivision)
{
    struct Row {
        double min, max, divisions, low, high;
    };
    // The step is (max - min) / divisions, and each end moves outwards to a multiple of it. 1 to 3
    // has a step of 0.4 and becomes 0.8 to 3.2. An end already on a multiple moves one step
    // further: 2 to 4.5, with step 0.5, becomes 1.5 to 5. Equal ends get 1 on either side.
    for (const Row& r : {Row{2.0, 4.5, 5, 1.5, 5.0}, Row{0.3, 4.55, 5, 0, 5.1}, Row{3.0, 3.0, 5, 2, 4},
                         Row{1.0, 3.0, 5, 0.8, 3.2}, Row{1.5, 4.0, 5, 1.0, 4.5}}) {
        const ChartRange range = BaselineGraph::GetMaximumsRounded(r.min, r.max, r.divisions);
        EXPECT_NEAR(range.low, r.low, 1e-6) << r.min << " " << r.max;
        EXPECT_NEAR(range.high, r.high, 1e-6) << r.min << " " << r.max;
    }
}

TEST(ImprovementGraphRange, EndsAreMultiplesOfTwentyTheBottomTwentyUnderTheLeast)
{
    struct Row {
        float least, greatest;
        double bottom, top;
    };
    // The least is rounded down to a multiple of twenty and lowered by another twenty: -33 goes to
    // -40, then -60. The greatest is only rounded up, so 48 gives 60 while 40 stays 40.
    for (const Row& r : {Row{12.5f, 48, -20, 60}, Row{-33, -5, -60, 0}, Row{20, 40, 0, 40}, Row{3.5f, 27, -20, 40},
                         Row{-12, 8, -40, 20}, Row{0, 0, -20, 0}}) {
        const ChartRange range = ImprovementGraph::RangeFor(r.least, r.greatest);
        EXPECT_EQ(range.low, r.bottom) << r.least << " " << r.greatest;
        EXPECT_EQ(range.high, r.top) << r.least << " " << r.greatest;
    }
}

TEST(CompareQuery, EveryValueIsPercentEncoded)
{
    // The input is a whole piece of a query, so its ampersands, equals signs and commas stay.
    // Spaces, colons and plus signs are encoded.
    EXPECT_EQ(CompareQuery::Encoded("&Users=u1,u 2"), "&Users=u1,u%202");
    EXPECT_EQ(CompareQuery::Encoded("&DateFrom=2025-07-01 00:00:00.000 +02:00"),
              "&DateFrom=2025-07-01%2000%3A00%3A00.000%20%2B02%3A00");
    EXPECT_EQ(CompareQuery::Encoded(""), "");
}
}

// The assessment screen's figures apart from the screen: the speed's text, the meters, the
// export's name, the cached video's name and the timeline's item search.
#include "session/assessment/AssessmentFigures.h"
#include "session/assessment/AssessmentSequence.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace Vexora::Assessment;

TEST(AssessmentFiguresTest, ASpeedShowsDecimalsOnlyWhenItHasAFraction)
{
    // A whole number loses its decimals; anything else gets two, so 2.5 becomes 2.50 and 1.234 is
    // rounded to 1.23.
    const std::pair<float, const char*> rows[] = {{1.0f, "1"}, {2.0f, "2"}, {1.25f, "1.25"}, {1.234f, "1.23"},
                                                  {2.5f, "2.50"}, {0.7f, "0.70"}, {0, "0"}};
    for (const auto& [speed, text] : rows) EXPECT_EQ(SpeedText(speed), QString(text)) << speed;
}

TEST(AssessmentFiguresTest, MetersFillBetweenTheirOffsets)
{
    struct Row {
        float value;
        int max;
        float fill;
    };
    // The offset is kept free at both ends, so the fill is 0.1 + value / max * 0.8: for 6 of 8
    // that is 0.1 + 0.6 = 0.7. A maximum of 0 gives the lower offset instead of a division by
    // zero.
    const Row rows[] = {{4, 4, 0.9f}, {8, 8, 0.9f}, {0, 4, 0.1f}, {2, 4, 0.5f},
                        {6, 8, 0.7f}, {1, 4, 0.3f}, {7, 8, 0.8f}, {3, 0, 0.1f}};
    for (const Row& row : rows) EXPECT_NEAR(MeterFill(row.value, row.max, 0.1f), row.fill, 1e-6) << row.value << "/" << row.max;
}

TEST(AssessmentFiguresTest, TheExportIsNamedByItsLocalTime)
{
    // The month comes first, and hour, minute and second are padded to two digits.
    EXPECT_EQ(ExportFileName(QDateTime(QDate(2025, 11, 30), QTime(9, 8, 7))),
              "VXO-Assessment-Export-11_30_2025_09_08_07.csv");
}

TEST(AssessmentFiguresTest, TheCachedVideoTakesTheAddresssLastSegmentWithoutItsQuery)
{
    // An address that ends in a slash or in ".." has no usable file name and gives an empty one.
    const std::pair<const char*, const char*> rows[] = {
        {"http://127.0.0.1:8080/content/assessment-explainer.mp4", "assessment-explainer.mp4"},
        {"https://cdn.example/v/intro.mp4?expires=1&signature=abc", "intro.mp4"},
        {"https://cdn.example/v/", ""},
        {"https://cdn.example/v/..", ""},
        {"", ""},
    };
    for (const auto& [address, name] : rows) EXPECT_EQ(CachedVideoName(address), QString(name)) << address;
}

TEST(AssessmentFiguresTest, TheTimelineFindsThePartPlayingOtherThanTheCurrentOne)
{
    const std::vector<double> times{0, 4, 9};
    struct Row {
        double t;
        int current, found;
    };
    // The items start at 0, 4 and 9, and the video ends at 12. A start belongs to its own item, so
    // 4 seen from item 0 finds 1, while 3.9 finds nothing new and gives -1. The last row is a
    // video that began again: 0.05 seen from item 2 finds 0.
    const Row rows[] = {{0, 0, -1}, {3.9, 0, -1}, {4, 0, 1}, {5, 0, 1}, {5, 1, -1}, {9, 1, 2},
                        {11.9, 2, -1}, {12, 2, -1}, {0.05, 2, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(AssessmentSequence::FindItem(times, 12, row.t, row.current), row.found) << row.t << " from " << row.current;
}

TEST(AssessmentFiguresTest, TheExplainerComesFromTheServicesPublicContent)
{
    // The variable overrides the service's address, so a value left in the environment would spoil
    // the first two checks.
    qunsetenv("VXO_ASSESSMENT_VIDEO_URL");
    EXPECT_EQ(ExplainerVideoAddress("http://127.0.0.1:9/"), "http://127.0.0.1:9/content/assessment-explainer.mp4");
    EXPECT_EQ(ExplainerVideoAddress(""), "");
    // The blanks around the value show that it is trimmed. The variable belongs to the whole
    // process and is therefore removed again below.
    qputenv("VXO_ASSESSMENT_VIDEO_URL", " https://cdn.example/x.mp4 ");
    EXPECT_EQ(ExplainerVideoAddress("http://127.0.0.1:9/"), "https://cdn.example/x.mp4");
    qunsetenv("VXO_ASSESSMENT_VIDEO_URL");
}

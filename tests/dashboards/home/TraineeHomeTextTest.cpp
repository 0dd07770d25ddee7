/*
 * Calls the trainee home's helpers directly with fixed input, without a scene or a data store. The
 * text functions and graph points are compared with exact results, and the random draws and the
 * current time are passed in so that nothing varies between runs. The logo cache is tested first
 * for the path it forms and then for writing to a temporary folder. The tests share no state and
 * may run in any order.
 */
#include "dashboards/home/HomeGraphPoints.h"
#include "dashboards/home/OrgLogoCache.h"
#include "dashboards/home/TraineeHomeText.h"
#include "dashboards/home/TraineeHomeTours.h"
#include "tests/dashboards/home/NextSessions.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QTimeZone>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace TraineeHomeText;

namespace {
// Fixes the program at 1, since the texts and the lock are tested here by modes, assessment and
// list alone.
std::optional<CurrentSessionInfo> Next(std::vector<QString> modes, bool assessment = false, bool noList = false)
{
    return NextSessionWith(modes, 1, assessment, noList);
}
}

TEST(TraineeHomeTextTest, WelcomeNameIsUpperCaseTrimmedAndCutPastThirty)
{
    // Lengths around the limit: 30 letters stay whole, while 31 and 40 are cut to 30 with three
    // dots added, so a cut name is 33 characters long.
    const QString forty(40, QLatin1Char('a'));
    const QString thirty(30, QLatin1Char('b'));
    const struct {
        QString first, shown;
    } rows[] = {
        {" zo\u00eb ", "ZO\u00cb"},
        {forty, QString(30, QLatin1Char('A')) + "..."},
        {thirty, QString(30, QLatin1Char('B'))},
        {QString(31, QLatin1Char('c')), QString(30, QLatin1Char('C')) + "..."},
        {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(WelcomeName(row.first), row.shown) << row.first.toStdString();
}

TEST(TraineeHomeTextTest, FiguresReadAsTheHomeWritesThem)
{
    EXPECT_EQ(Improvement(57.8f), "57%");
    // N/A is for an exact zero, tested before the cut: -0.4 is not zero, so it gets a percent
    // sign, and cutting it leaves 0 without a minus.
    EXPECT_EQ(Improvement(-0.4f), "0%") << "truncated towards zero";
    EXPECT_EQ(Improvement(0), "N/A");
    EXPECT_EQ(Improvement(110), "110%");
    EXPECT_EQ(Improvement(12.9f), "12%");
    EXPECT_EQ(Score(3.5f), "3.50");
    // A score keeps two decimals even when whole, unlike General, which writes 30 plainly.
    EXPECT_EQ(Score(4), "4.00");
    EXPECT_EQ(General(30), "30");
    EXPECT_EQ(Baseline("Initial Baseline", 0), "Initial Baseline:  N/A");
    EXPECT_EQ(Baseline("Current Baseline", 1.584f), "Current Baseline:  1.58");
}

TEST(TraineeHomeTextTest, AssessmentTooltipLines)
{
    // Puts the row's values into the order AssessmentData has, which begins with the speed.
    const auto lines = [](int targets, float duration, float speed) {
        return AssessmentTooltip(AssessmentData{speed, targets, duration});
    };
    const struct {
        int targets;
        // The tooltip shows 0.7 of this speed: 3.0 gives 2.10 and 5.0 gives 3.50, while 20 and 10
        // give the whole numbers 14 and 7, written without decimals. For the duration, just 1
        // takes the singular; 1.5 is plural.
        float duration, speed;
        QString t, d, s;
    } rows[] = {
        {3, 6, 3.0f, "3 targets", "6 seconds", "2.10"},
        {1, 1.5f, 20.0f, "1 target", "1.5 seconds", "14"},
        {4, 1, 5.0f, "4 targets", "1 second", "3.50"},
        {2, 8, 10.0f, "2 targets", "8 seconds", "7"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(lines(row.targets, row.duration, row.speed),
                  "Selective Attention:<indent=70%><b>" + row.t + "</b></indent>\n" +
                      "Sustained Attention:<indent=70%><b>" + row.d + "</b></indent>\n" +
                      "Optimal Starting Speed:<indent=70%><b>" + row.s + "</b></indent>")
            << row.t.toStdString();
    }
}

TEST(TraineeHomeTextTest, SessionTextsAndTheStartLock)
{
    // No record, an empty list of modes and no list at all have to read the same.
    EXPECT_EQ(CurrentSession(std::nullopt), "<color=#687682>NO EXERCISES AVAILABLE</color>");
    EXPECT_EQ(CurrentSession(Next({})), "<color=#687682>NO EXERCISES AVAILABLE</color>");
    EXPECT_EQ(CurrentSession(Next({}, false, true)), "<color=#687682>NO EXERCISES AVAILABLE</color>");
    // An assessment comes before the mode's own name; with several modes and no assessment, the
    // text offers a choice instead of naming one.
    EXPECT_EQ(CurrentSession(Next({"Core"}, true)), "<color=#FFDB99>ASSESSMENT</color>");
    EXPECT_EQ(CurrentSession(Next({"Core", "Sustain"})), "<color=#FFDB99>YOUR CHOICE OF EXERCISE</color>");
    EXPECT_EQ(CurrentSession(Next({"Core tracking"})), "<color=#FFDB99>Core tracking</color>");

    EXPECT_TRUE(IsStartLocked("1", Next({"Core"}))) << "an inactive account";
    EXPECT_TRUE(IsStartLocked("0", Next({}))) << "no session mode on offer";
    EXPECT_FALSE(IsStartLocked("0", Next({"Core"})));
}

// Seeded draws: sample i scores the first draw plus i / 10, its second score the second draw.
TEST(TraineeHomeTextTest, SamplePointsFromTheirDraws)
{
    // The draws alternate, so the order in which a point takes them matters: 0.25 goes to Score
    // and 0.75 to OrigScore. The last point, i = 18, scores 0.25 + 1.8 = 2.05.
    double draws[] = {0.25, 0.75};
    int call = 0;
    const auto points = HomeGraphPoints::Samples([&] { return draws[call++ % 2]; }, "2025-11-30 10:00:00.000 +00:00");
    ASSERT_EQ(points.size(), 19u);
    EXPECT_EQ(call, 38) << "two draws per point";
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(points[i].Index, i);
        EXPECT_FLOAT_EQ(points[i].Score, float(0.25 + i / 10.0));
        EXPECT_FLOAT_EQ(points[i].OrigScore, float(0.75 + i / 10.0));
        EXPECT_EQ(points[i].UTCOffset, "+00:00");
        EXPECT_EQ(points[i].TimeZone, "UTC");
        EXPECT_TRUE(points[i].SessionID.isEmpty());
    }
    EXPECT_EQ(HomeGraphPoints::VerticalTop(HomeGraphPoints::SampleMaximum), 4);
}

TEST(TraineeHomeTextTest, SessionPointsAndTheirVerticalRange)
{
    // The scores are spread over two fields: the largest fNormAt4 is 2.5 but fScore reaches 3.01,
    // and the vertical range has to cover the latter, giving 4 and not 3.
    std::vector<SessionData> sessions(3);
    sessions[0].fNormAt4 = 1.2f;
    sessions[0].fScore = 3.01f;
    sessions[1].fNormAt4 = 2.5f;
    sessions[1].iCorePlusTrials = 1;
    sessions[2].iCorePlusTrials = 0;
    sessions[2].SessionID = "s3";
    const auto points = HomeGraphPoints::FromSessions(sessions);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[2].Index, 2);
    EXPECT_EQ(points[2].SessionID, "s3");
    EXPECT_FLOAT_EQ(points[0].Score, 1.2f);
    EXPECT_FLOAT_EQ(points[0].OrigScore, 3.01f);
    EXPECT_TRUE(points[1].SustainTrial);
    EXPECT_FALSE(points[2].SustainTrial);
    EXPECT_EQ(HomeGraphPoints::VerticalTop(HomeGraphPoints::LargestScore(sessions)), 4) << "3.01 gives 0 to 4";
    sessions[1].fScore = 5.2f;
    EXPECT_EQ(HomeGraphPoints::VerticalTop(HomeGraphPoints::LargestScore(sessions)), 6);
    // Without sessions the largest score still gives a defined range, with its top at 0.
    EXPECT_EQ(HomeGraphPoints::VerticalTop(HomeGraphPoints::LargestScore({})), 0);
}

TEST(TraineeHomeTextTest, TheLogoFileStaysInsideItsFolder)
{
    const QString folder = "/data";
    // The extension is taken without the query and in lower case, so PNG?v=2 ends as png. The
    // hyphen and digit of the id are kept.
    EXPECT_EQ(OrgLogoCache::CachedFile(folder, "org-1", "https://cdn.example/a/logo.PNG?v=2"), "/data/Media/OrgLogo/org-1-Logo.png");
    // Dots and separators are taken out of the id, so it cannot lead to another folder:
    // "../../etc" comes down to "etc".
    EXPECT_EQ(OrgLogoCache::CachedFile(folder, "../../etc", "https://cdn.example/logo.jpg"), "/data/Media/OrgLogo/etc-Logo.jpg");
    EXPECT_EQ(OrgLogoCache::CachedFile(folder, "a/b\\c", "https://cdn.example/logo.webp"), "/data/Media/OrgLogo/abc-Logo.webp");
    EXPECT_EQ(OrgLogoCache::CachedFile(folder, "org", "https://cdn.example/logo.jpeg"), "/data/Media/OrgLogo/org-Logo.jpeg");
    // An empty path means there is nothing to cache: for an extension that is not accepted, for
    // none at all, and for an id of which nothing is left, such as "..".
    EXPECT_TRUE(OrgLogoCache::CachedFile(folder, "org", "https://cdn.example/logo.exe").isEmpty());
    EXPECT_TRUE(OrgLogoCache::CachedFile(folder, "org", "https://cdn.example/logo").isEmpty());
    EXPECT_TRUE(OrgLogoCache::CachedFile(folder, "..", "https://cdn.example/logo.png").isEmpty());
}

TEST(TraineeHomeTextTest, TheLogoIsRewrittenOnlyWhenItChanged)
{
    // The subfolders do not exist yet, so the first Store has to make them.
    QTemporaryDir dir;
    const QString file = dir.path() + "/Media/OrgLogo/org-Logo.png";
    EXPECT_TRUE(OrgLogoCache::Store(file, "first")) << "a new file, its folder made";
    // Sets the file's time back by a minute. A rewrite right after the first one could otherwise
    // carry the same time and go unnoticed.
    const QDateTime earlier = QFileInfo(file).lastModified().addSecs(-60);
    {
        // The inner scope closes the file before Store opens the same path again.
        QFile touch(file);
        ASSERT_TRUE(touch.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touch.setFileTime(earlier, QFileDevice::FileModificationTime));
    }
    EXPECT_FALSE(OrgLogoCache::Store(file, "first")) << "the same bytes";
    EXPECT_EQ(QFileInfo(file).lastModified(), earlier) << "not rewritten";
    EXPECT_TRUE(OrgLogoCache::Store(file, "second"));
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), "second");
}

TEST(TraineeHomeTextTest, TheFamilyReminderWaitsSevenDays)
{
    // The same moment as the text below, so addDays gives the exact age: 6 days are too few and 8
    // are enough.
    const QDateTime first = QDateTime(QDate(2025, 11, 1), QTime(9, 0), Qt::UTC);
    const QString text = "2025-11-01T09:00:00Z";
    EXPECT_FALSE(TraineeHomeTours::IsReminderDue(text, first.addDays(6)));
    EXPECT_TRUE(TraineeHomeTours::IsReminderDue(text, first.addDays(8)));
    // A date that cannot be read gives no reminder, however much time has passed.
    EXPECT_FALSE(TraineeHomeTours::IsReminderDue("not a date", first.addDays(80)));
}

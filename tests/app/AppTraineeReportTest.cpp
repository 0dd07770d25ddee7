// The trainee home's progress report against the fake report service: the document's text,
// the file's name and numbering, and what a failure leaves (no file, the home told).
#include "app/AppTraineeReport.h"

#include "core/net/APIUtils.h"
#include "engine/platform/AppFolders.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/ReportService.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

namespace {
// Builds a request with `points` completed sessions but hands over at most the last 20, as
// (number, value) pairs where session i + 1 has the value 1 + i / 4. Three points give (1, 1), (2,
// 1.25), (3, 1.5).
ProgressReportRequest Request(int points)
{
    ProgressReportRequest r;
    r.name = "Alex Martin";
    r.filter = "ALL TIME \u2022 ALL PROGRAMS";
    if (points > 20) r.filter += "[LAST 20 SESSIONS]";
    r.avgImprovement = "41%";
    r.lastScore = "1.58";
    r.bestScore = "1.58";
    r.highestSpeed = "1.74";
    r.completedSessions = QString::number(points);
    r.initialBaseline = 1.12f;
    r.currentBaseline = 1.5f;
    // With 21 points the loop starts at 1, so the list runs from session 2 to session 21. Session
    // numbers keep counting from the very first session, not from the start of the shortened list.
    const int first = points > 20 ? points - 20 : 0;
    for (int i = first; i < points; ++i) r.sessions.emplace_back(i + 1, 1 + float(i) / 4);
    r.at = QDateTime(QDate(2025, 11, 30), QTime(9, 15));
    return r;
}

class AppTraineeReportTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        oldHome = qgetenv("HOME");
        // HOME points into the temporary folder because Downloads() looks for the saved reports
        // under it. The old value is kept so that TearDown can put it back for the rest of the
        // process.
        qputenv("HOME", home.path().toUtf8());
        AppFolders::SetDataFolderOverride(home.path() + "/data");
        ReportService::Install(service);
        StartDataManager();
    }
    void TearDown() override
    {
        qputenv("HOME", oldHome);
        AppFolders::SetDataFolderOverride({});
        // The default locale belongs to the whole process. Left at French, it would change the
        // month in the file names that the other tests here expect as "November".
        QLocale::setDefault(QLocale::c());
        DataFixture::TearDown();
    }
    // Runs one save to its end and returns what it reported. The flow writes through the address
    // of a local variable, so it has to be finished before this function returns.
    ProgressReportOutcome Save(int points)
    {
        ProgressReportOutcome outcome;
        RunToEnd(AppTraineeReport::Save(Request(points), &outcome));
        return outcome;
    }
    QStringList Downloads() const { return QDir(home.path() + "/Downloads").entryList(QDir::Files); }
    QTemporaryDir home;
    QByteArray oldHome;
};

TEST_F(AppTraineeReportTest, TheDocumentIsByteExactInEveryLanguage)
{
    QString points3 = "[1,1],[2,1.25],[3,1.5]";
    QString points21;
    // Builds the expected list for 21 points: i = 1 gives [2,1.25] without a comma before it, i =
    // 20 gives ,[21,6]. A plain %1 formats numbers without the default locale, so the decimal
    // point stays in the French round too.
    for (int i = 1; i < 21; ++i) points21 += QString("%1[%2,%3]").arg(i > 1 ? "," : "").arg(i + 1).arg(1 + i / 4.0);
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::French, QLocale::France)}) {
        QLocale::setDefault(locale);
        const QString month = locale.language() == QLocale::French ? "novembre" : "November";
        // Only the month name follows the locale. The baselines are strings with two decimals (1.5
        // becomes "1.50"), while the session values are bare numbers without padding.
        EXPECT_EQ(AppTraineeReport::Document(Request(3)),
                  R"({"template":{"name":"UserProgression"},"data":{"name":"Alex Martin","date":")" + month +
                      R"( 30, 2025","filter":"ALL TIME • ALL PROGRAMS","stats":{"avgImprovement":"41%","lastScore":"1.58","bestScore":"1.58","highestSpeed":"1.74","completedSessions":"3"},"initialBaseline":"1.12","currentBaseline":"1.50","sessions": [)" +
                      points3 + "]}}");
        EXPECT_TRUE(AppTraineeReport::Document(Request(21)).endsWith(R"("sessions": [)" + points21 + "]}}"));
        EXPECT_TRUE(AppTraineeReport::Document(Request(21)).contains("[LAST 20 SESSIONS]"));
        EXPECT_EQ(AppTraineeReport::FileName(QDate(2025, 11, 30)), "VXO-UserProgress-2025-" + month + "-30.pdf");
    }
}

TEST_F(AppTraineeReportTest, TwoSavesOnOneDayAreNumbered)
{
    const ProgressReportOutcome first = Save(3);
    ASSERT_TRUE(first.saved) << first.error.toStdString();
    EXPECT_EQ(first.path, home.path() + "/Downloads/VXO-UserProgress-2025-November-30.pdf");
    EXPECT_TRUE(first.inDownloads);
    ASSERT_TRUE(Save(3).saved);
    // The second save gets "-1" before the extension and leaves the first file alone. The listing
    // is sorted by name and '-' comes before '.', which puts the numbered file first.
    EXPECT_EQ(Downloads(), (QStringList{"VXO-UserProgress-2025-November-30-1.pdf", "VXO-UserProgress-2025-November-30.pdf"}));
    const auto sent = service.Log().ForPath("/api/report");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[0].HasHeader("Authorization"));
}

TEST_F(AppTraineeReportTest, AFailedReportWritesNothing)
{
    const struct {
        const char* what;
        Fault fault;
    } rows[] = {{"500", Fault::Status(500)}, {"no reply", Fault::NoReply()}, {"not a PDF", Fault::Status(200, "<html>")}};
    // The timeout is shared by the whole process, so it is put back after the loop. The checks
    // inside the loop are EXPECTs, which carry on after a failure and still reach that line.
    const int timeout = APIUtils::DefaultTimeoutMs;
    APIUtils::DefaultTimeoutMs = 400;  // a request without reply gives up in time
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        service.ClearFaults();
        service.SetFault(RouteKey::Exact("POST", "/api/report"), row.fault);
        ProgressReportOutcome outcome;
        RunToEnd(AppTraineeReport::Save(Request(3), &outcome));
        EXPECT_FALSE(outcome.saved);
        EXPECT_FALSE(outcome.error.isEmpty());
        EXPECT_TRUE(Downloads().isEmpty());
        // The data folder is searched as well, so a PDF left there by a failed run would also be
        // noticed.
        EXPECT_TRUE(QDir(home.path() + "/data").entryList({"*.pdf"}, QDir::Files).isEmpty());
    }
    APIUtils::DefaultTimeoutMs = timeout;
}
}

// The three comparison graphs against the demo routes: their report documents, the period's
// offset reaching the service, only the latest request's reply drawn, a failed call that keeps
// the drawing, and the demo data behind the lock.
#include "tests/stats/compare/CompareFixture.h"
#include "tests/support/ScopedTimeZone.h"

#include <QFile>

namespace {
// Ends in a slash because bare file names are appended to it. It points into the source tree, so
// the golden documents need no copy in the build directory.
const QString kGolden = QStringLiteral(APP_SOURCE_DIR "/tests/stats/compare/golden/");

class CompareGraphsTest : public CompareFixture {
protected:
    // The report document a graph's download sends.
    QByteArray Report(StatsGraph* graph)
    {
        // Counted before the click, since the same log already holds the reports of graphs handled
        // earlier in a test.
        const size_t before = service.Log().ForPath("/api/report").size();
        graph->view.DownloadButton->onClick.Invoke();
        // The button being usable again marks the end of the download. This is an EXPECT because
        // the fatal ASSERT macros only compile in functions returning void.
        EXPECT_TRUE(Pump([&] { return graph->view.DownloadButton->Interactable(); }));
        const auto posted = service.Log().ForPath("/api/report");
        // Anything but exactly one new post gives an empty document, which then fails the
        // comparison with the golden text.
        if (posted.size() != before + 1) return {};
        return QByteArray::fromStdString(posted.back().body);
    }
    // Takes the path without its API prefix and returns the query as it went over the wire, still
    // percent-encoded. A path that was never called gives empty text, as does a call without a
    // query.
    std::string LastQuery(const std::string& path) const
    {
        const auto requests = service.Log().ForPath(ApiPath(path));
        return requests.empty() ? std::string() : requests.back().rawQuery;
    }
};

TEST_F(CompareGraphsTest, TheThreeReportsAreTheirGoldenDocuments)
{
    Open();
    // The reports describe what is drawn, so all twelve trainees need their bar and marker before
    // the first download.
    ASSERT_TRUE(Pump([&] { return Quiet() && improvement->barValues.size() == 12 && baselines->userPoints.size() == 12; }));
    struct Row {
        StatsGraph* graph;
        const char* golden;
        const char* file;
    };
    for (const Row& row : {Row{sessions, "progression.json", "VXO-Progression-"}, Row{baselines, "baselines.json", "VXO-Baselines-"},
                           Row{improvement, "improvement.json", "VXO-Improvement-"}}) {
        const QByteArray sent = Report(row.graph);
        QFile golden(kGolden + row.golden);
        // The golden text is trimmed before the comparison, so a final newline in the file does no
        // harm. The sent body is compared untrimmed.
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << row.golden;
        // The very text: the keys in their order too.
        EXPECT_EQ(sent.toStdString(), golden.readAll().trimmed().toStdString()) << row.golden;
        // All three PDFs land in the same folder under the test's home. The distinct prefixes keep
        // the count at one for each row, and the wildcard covers the rest of the name.
        const QStringList saved = QDir(home.path() + "/Downloads").entryList({QString(row.file) + "*.pdf"}, QDir::Files);
        EXPECT_EQ(saved.size(), 1) << row.file;
    }
}

TEST_F(CompareGraphsTest, APeriodReachesTheServiceWithItsOffset)
{
    // Set before the dates below are made: a QDateTime without a zone is local time, and Paris in
    // July is two hours ahead of UTC, which gives the +02:00 expected further down.
    const ScopedTimeZone paris("Europe/Paris");
    Open();
    // Taken over the whole history, to be compared with the value after the period is applied.
    const int all = sessions->maxXSessionsGraph;
    page->filters->SelectedTimeMin = QDateTime(QDate(2025, 7, 1), QTime(0, 0));
    page->filters->SelectedTimeMax = QDateTime(QDate(2025, 7, 31), QTime(23, 59, 59, 999));
    sessions->FetchData(false);
    ASSERT_TRUE(Settle());
    const auto requests = service.Log().ForPath(ApiPath("Stats/CompareUsersSessions"));
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().QueryValue("DateFrom"), "2025-07-01 00:00:00.000 +02:00");
    EXPECT_EQ(requests.back().QueryValue("DateTo"), "2025-07-31 23:59:59.999 +02:00");
    // QueryValue gives the decoded text, so the encoding is checked on the raw query. A bare plus
    // sign would commonly be read as a space, which would spoil the offset.
    EXPECT_NE(requests.back().rawQuery.find("%2B02%3A00"), std::string::npos) << requests.back().rawQuery;
    EXPECT_LT(sessions->maxXSessionsGraph, all) << "drawn from July's sessions only";
    EXPECT_GT(sessions->maxXSessionsGraph, 0);
    EXPECT_EQ(LastQuery("Stats/CompareUsersBaseline").find("DateFrom"), std::string::npos) << "the period is the progression's";
}

TEST_F(CompareGraphsTest, OnlyTheLatestRequestsReplyIsDrawn)
{
    Open();
    // A reference, so each assignment below changes the selection that the next FetchData reads.
    StatsUserSelection& picked = page->users->selection;
    struct Row {
        StatsGraph* graph;
        const char* route;
    };
    for (const Row& row : {Row{sessions, "/api/Stats/CompareUsersSessions"}, Row{baselines, "/api/Stats/CompareUsersBaseline"},
                           Row{improvement, "/api/Stats/CompareUsersImprovement"}}) {
        // Only the first of the two requests is held back, by 600 ms, so the replies arrive in the
        // opposite order to the requests.
        service.SetNextFault(RouteKey::Exact("GET", row.route), Fault::Delay(600));
        picked.AppliedUsers = {{"usr-1001", "Alex", "Martin", "2.85"}};
        row.graph->FetchData(false);
        picked.AppliedUsers = {{"usr-1002", "Priya", "Nair", "10.2"}, {"usr-1003", "Jonas", "Weber", "9.8"}};
        row.graph->FetchData(false);
        // The wait has to outlast the delayed reply. Otherwise the checks could pass before the
        // stale answer had its chance to overwrite the drawing.
        ASSERT_TRUE(Pump([&] { return service.Log().ForPath(row.route).size() >= 2 && Quiet(); })) << row.route;
        // The first request names one user and the second two, so the count alone tells whose
        // reply was drawn.
        ASSERT_EQ(row.graph->RenderedUsers.size(), 2u) << row.route << ": the slow first reply came last and was dropped";
        EXPECT_EQ(row.graph->RenderedUsers[0].sVXoUserId, "usr-1002");
        EXPECT_TRUE(row.graph->view.LoadingObject->isHidden());
        service.ClearFaults();
    }
}

TEST_F(CompareGraphsTest, AFailedCallShowsTheToastHidesTheLoaderAndKeepsTheDrawing)
{
    Open();
    ASSERT_TRUE(Pump([&] { return Quiet() && improvement->barValues.size() == 12; }));
    // These are copies, not references, so they still hold the old drawing if a failed call
    // changes the graph.
    const auto points = sessions->graph.Graph->Points("User1");
    const int draws = sessions->DrawCount();
    const auto markers = baselines->userPoints;
    const size_t bars = improvement->barValues.size();
    for (const char* route : {"/api/Stats/CompareUsersSessions", "/api/Stats/CompareUsersBaseline", "/api/Stats/CompareUsersImprovement"})
        service.SetNextFault(RouteKey::Exact("GET", route), Fault::Status(500));
    // Clears toasts from opening the page, so that the front one belongs to the failures.
    toasts.clear();
    for (StatsGraph* g : {static_cast<StatsGraph*>(sessions), static_cast<StatsGraph*>(baselines), static_cast<StatsGraph*>(improvement)})
        g->FetchData(false);
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.front().text, "Oops, something went wrong. Please try again later.");
    for (StatsGraph* g : {static_cast<StatsGraph*>(sessions), static_cast<StatsGraph*>(baselines), static_cast<StatsGraph*>(improvement)})
        EXPECT_TRUE(g->view.LoadingObject->isHidden());
    // The draw count catches a redraw with identical data, which comparing the points would miss.
    EXPECT_EQ(sessions->DrawCount(), draws);
    EXPECT_EQ(sessions->graph.Graph->Points("User1"), points);
    EXPECT_EQ(baselines->userPoints, markers);
    EXPECT_EQ(improvement->barValues.size(), bars);
}

TEST_F(CompareGraphsTest, AGroupAndPickedUsersReachEveryCall)
{
    Open();
    page->filters->SelectedGroup = OrgInfoGroup{"grp-evening", "Evening Group", ""};
    page->users->selection.AppliedUsers = {{"usr-1004", "Lea", "Rossi", "3.4"}, {"usr-1007", "Émile", "Laurent", "4.1"}};
    for (StatsGraph* g : page->graphs) g->FetchData(false);
    ASSERT_TRUE(Settle());
    // The raw query is compared whole, which fixes the order of the two parameters and the plain
    // comma between the user ids.
    for (const char* path : {"Stats/CompareUsersSessions", "Stats/CompareUsersBaseline", "Stats/CompareUsersImprovement"})
        EXPECT_EQ(LastQuery(path), "GroupAggregation=grp-evening&Users=usr-1004,usr-1007") << path;
    EXPECT_EQ(improvement->barValues.size(), 2u);
    EXPECT_LT(improvement->barValues[0].Improvement, 0) << "Lea's baseline fell";
    EXPECT_EQ(baselines->graph.OrgDataDisplay->Text(), "Evening Group");
    // The users' count follows the group and not the selection: it stays at six although two users
    // are picked and two bars are drawn.
    EXPECT_EQ(sessions->graph.OrgDataUsersCount->Text(), "6 USERS") << "the evening group's six";
}

TEST_F(CompareGraphsTest, TheDemoDataBehindTheLock)
{
    // Set before the page opens, so that its first fetch already meets the lock.
    store->fake = true;
    Open(false);
    ASSERT_TRUE(Pump([&] { return Quiet() && sessions->DrawCount() > 0 && improvement->renderedBars == 5; }));
    EXPECT_EQ(sessions->RenderedUsers.size(), 5u);
    EXPECT_EQ(sessions->maxXSessionsGraph, 30);
    EXPECT_EQ(sessions->graph.OrgDataUsersCount->Text(), "1,234 USERS");
    EXPECT_EQ(baselines->userPoints.size(), 6u);
    // The float suffixes matter: 4.55f widened to double differs from 4.55 at around the seventh
    // decimal, more than QPointF's comparison tolerates.
    EXPECT_EQ(baselines->userPoints[5], QPointF(4.55f, 3.85f));
    EXPECT_TRUE(baselines->RenderedUsers.empty()) << "the demo fills no list";
    EXPECT_TRUE(improvement->RenderedUsers.empty());
    for (const char* path : {"Stats/CompareUsersSessions", "Stats/CompareUsersBaseline", "Stats/CompareUsersImprovement"})
        EXPECT_EQ(CountOf(path), 0u) << path;
}
}

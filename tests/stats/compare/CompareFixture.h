/*
 * Prepares what the page reads from outside before any page exists, and leaves creating the page
 * to the test, which calls Open when its own settings are in place. Open builds the page under a
 * hidden host, shows it and keeps typed pointers to the graphs, which belong to the page and go
 * with it. Process-wide settings made in SetUp are undone in TearDown after the page is deleted.
 */
#pragma once
// The statistics page against the demo routes, with a fixed "now" and signed-in name, HOME in
// a temporary folder (reports land in its Downloads) and the opener stubbed. Tests reach the
// three graphs by their kind.
#include "engine/input/Input.h"
#include "engine/platform/Opener.h"
#include "stats/StatsDataStore.h"
#include "stats/StatsFilters.h"
#include "stats/StatsPage.h"
#include "stats/StatsPageView.h"
#include "stats/StatsUsers.h"
#include "stats/compare/BaselineGraph.h"
#include "stats/compare/ImprovementGraph.h"
#include "stats/compare/SessionsGraph.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoStats.h"
#include "tools/fakeservice/ReportService.h"

#include <QTemporaryDir>

// The fields are plain and the fixture keeps a pointer to the installed store, so a test can
// change the time, the fake flag or the address while the page is using it.
struct CompareStore : StatsDataStore {
    QString serviceUrl;
    bool fake = false;
    QDateTime now = QDateTime(QDate(2025, 11, 2), QTime(8, 7, 6));
    QDateTime Now() const override { return now; }
    std::optional<std::vector<OrgInfoGroup>> OrgGroups() const override
    {
        return std::vector<OrgInfoGroup>{{"grp-morning", "Morning Group", ""}, {"grp-evening", "Evening Group", ""}};
    }
    QString Role() const override { return QStringLiteral("ORG_SUADMIN"); }
    bool UseFakeStatsData() const override { return fake; }
    QString SignedInName() const override { return QStringLiteral("Olivia Chen"); }
    Result<QString> ReportAddress() const override { return serviceUrl; }
    Result<QString> ContentAddress() const override { return serviceUrl + "/content/"; }
};

class CompareFixture : public DataFixture {
protected:
    static inline const std::string kUsers = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo/stats-users.json";

    void SetUp() override
    {
        DataFixture::SetUp();
        ASSERT_TRUE(DemoStats::Install(service, kUsers).Ok());
        ReportService::Install(service);
        store = std::make_shared<CompareStore>();
        StatsDataStorePort::Install(store);
        // The real value is saved before it is replaced, so TearDown can put it back.
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        Opener::SetLauncher([](const QString&, const QStringList&) { return true; });
        Input::Install();
        Input::ResetForTests();
        StartDataManager();
        data->SetAuthUserData(Auth("usr-2001", "ORG_SUADMIN", "token-1"));
        // Both store addresses are built from this one, so it has to be set before a page asks for
        // them.
        store->serviceUrl = QString::fromStdString(service.BaseUrl());
    }
    void TearDown() override
    {
        // The page goes first, while the store and service it uses are still there. If a test has
        // deleted it already, the QPointer is null and the delete does nothing.
        delete host;
        Input::ResetForTests();
        qputenv("HOME", oldHome);
        Opener::SetLauncher({});
        StatsDataStorePort::Reset();
        DataFixture::TearDown();
    }
    // The page shown; with `wait`, until each graph has drawn the demo organisation's users.
    void Open(bool wait = true)
    {
        host = new QWidget(CurrentScene().View());
        host->resize(1500, 900);
        host->hide();
        page = StatsPageView::Create(host);
        host->window()->show();
        host->show();
        Step();
        // The cast gives null for a graph of another kind, so the check below also confirms the
        // order of the page's graphs.
        sessions = qobject_cast<SessionsGraph*>(page->graphs[0].data());
        baselines = qobject_cast<BaselineGraph*>(page->graphs[1].data());
        improvement = qobject_cast<ImprovementGraph*>(page->graphs[2].data());
        ASSERT_TRUE(sessions && baselines && improvement);
        if (wait) {
            // Quiet is also true before the first request goes out, so a drawn graph is required
            // too.
            ASSERT_TRUE(Pump([&] { return Quiet() && sessions->DrawCount() > 0; }));
        }
    }
    bool Quiet() const { return APIUtils::RunningAPICalls() == 0; }
    // Steps until every call made so far is answered and handled.
    bool Settle() { return Pump([&] { return Quiet(); }); }

    std::shared_ptr<CompareStore> store;
    QTemporaryDir home;
    QByteArray oldHome;
    QPointer<QWidget> host;
    StatsPage* page = nullptr;
    SessionsGraph* sessions = nullptr;
    BaselineGraph* baselines = nullptr;
    ImprovementGraph* improvement = nullptr;
};

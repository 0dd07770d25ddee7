/*
 * Runs the statistics page against a fake service in the test's own process, so tests can drive it
 * as a user would. SetUp installs the demo routes and the store, moves HOME to a temporary folder,
 * and then starts the data manager and signs a user in. A test changes the store first if it needs
 * other roles or groups, then calls Open, which builds the page and waits until all three graphs
 * have their users. Key and Press then send input. TearDown puts the shared state back before the
 * base fixture goes.
 */
#pragma once
// The statistics page over the fake service's demo routes, for the page's tests and its
// screenshots: a store of two groups, the report service, a temporary HOME for reports.
#include "stats/StatsPage.h"

#include "engine/input/Input.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Opener.h"
#include "stats/StatsDataStore.h"
#include "stats/StatsFilters.h"
#include "stats/StatsGraph.h"
#include "stats/StatsGraphLock.h"
#include "stats/StatsUsers.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoStats.h"
#include "tools/fakeservice/ReportService.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>

inline const std::string kStatsUsers = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo/stats-users.json";

struct PageStore : StatsDataStore {
    QString role = QStringLiteral("ORG_SUADMIN");
    std::vector<OrgInfoGroup> groups{{"grp-morning", "Morning Group", ""}, {"grp-evening", "Evening Group", ""}};
    bool fake = false;
    QString serviceUrl;
    std::optional<std::vector<OrgInfoGroup>> OrgGroups() const override { return groups; }
    QString Role() const override { return role; }
    bool UseFakeStatsData() const override { return fake; }
    QString SignedInName() const override { return QStringLiteral("Olivia Chen"); }
    // Both addresses point at the fake service. They are read from serviceUrl at call time, so
    // SetUp can fill it in last.
    Result<QString> ReportAddress() const override { return serviceUrl; }
    Result<QString> ContentAddress() const override { return serviceUrl + "/content/"; }
};

class StatsPageFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        ASSERT_TRUE(DemoStats::Install(service, kStatsUsers).Ok());
        ReportService::Install(service);
        store = std::make_shared<PageStore>();
        StatsDataStorePort::Install(store);
        // Kept so that TearDown can restore it; reports are saved under HOME and must land in the
        // temporary folder.
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        // Reports success without starting anything, so no test opens a program on the machine it
        // runs on.
        Opener::SetLauncher([](const QString&, const QStringList&) { return true; });
        Input::Install();
        Input::ResetForTests();
        StartDataManager();
        data->SetAuthUserData(Auth("usr-2001", "ORG_SUADMIN", "token-1"));
        store->serviceUrl = QString::fromStdString(service.BaseUrl());
    }
    void TearDown() override
    {
        Input::ResetForTests();
        qputenv("HOME", oldHome);
        Opener::SetLauncher({});
        StatsDataStorePort::Reset();
        DataFixture::TearDown();
    }
    void Open()
    {
        host = new QWidget(CurrentScene().View());
        host->resize(1400, 850);
        host->hide();
        page = StatsPageView::Create(host);
        Show();
        // Each card's list arrives by its own reply.
        ASSERT_TRUE(Pump([&] {
            // Twelve is the size of the demo routes' list. With store->fake set the graphs list
            // five, so a test of that mode must build the page itself. A timeout here ends Open
            // but not the test that called it.
            for (const QPointer<StatsGraph>& g : page->graphs)
                if (!g || g->RenderedUsers.size() != 12) return false;
            return true;
        }));
    }
    // The window shows too, so the page's inner components wake as they would on screen.
    void Show()
    {
        host->window()->show();
        host->show();
        Step();
    }
    // Goes through the Input layer, with a Step between down and up so the page sees the key held
    // for a while. Press instead sends a Qt key event straight to one widget.
    void Key(Qt::Key key)
    {
        Input::InjectKeyDown(key);
        Step();
        Input::InjectKeyUp(key);
        Step();
    }
    void Press(QWidget* target, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    }

    std::shared_ptr<PageStore> store;
    QTemporaryDir home;
    QByteArray oldHome;
    QWidget* host = nullptr;
    StatsPage* page = nullptr;
};

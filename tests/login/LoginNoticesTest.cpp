/*
 * Runs the connection check and the maintenance notice on bare widgets against the fake service,
 * and checks when each becomes visible and how often it asks. A test arranges the service's
 * answer, starts the data manager, attaches the component to a host widget and then moves time on
 * with Step, StepFrames and Pump. The table tests call TearDown and SetUp themselves for each row,
 * so a row gets new widgets and an empty request log.
 */
#include "core/data/RemoteConfig.h"
#include "login/DataManagerLoginStore.h"
#include "login/InternetConnectionCheck.h"
#include "login/MaintenanceInfo.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/WaitFor.h"

namespace {
class LoginNoticesTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        LoginStorePort::Install(std::make_shared<DataManagerLoginStore>());
        service.Log().Clear();  // the table cases restart the same service
        // A drop or delay left from an earlier row would otherwise decide the next row's ping as
        // well.
        service.ClearFaults();
        qputenv("VXO_DEV_URL", QByteArray::fromStdString(service.BaseUrl()));
    }
    void TearDown() override
    {
        qunsetenv("VXO_DEV_URL");
        LoginStorePort::Reset();
        DataFixture::TearDown();
    }
    // Builds the check on a shown host with a child widget as its notice. The popup and the
    // time-out are set before the caller's first Step, so the first frame already works with them.
    // With 300 ms allowed, the reply delayed by 1500 ms counts as a time-out without a long wait.
    InternetConnectionCheck* StartPing(DataManager::ConfigType environment)
    {
        DataManager::StartupSettings settings;
        settings.environment = environment;
        StartDataManager(settings);
        host = new QWidget(CurrentScene().View());
        notice = new QWidget(host);
        host->show();
        auto* ping = Engine::AddComponent<InternetConnectionCheck>(host);
        ping->_popup = notice;
        ping->pingTimeoutMsOverride = 300;
        return ping;
    }
    // Counts requests that reached the service, which differs from CompletedPings: a slow or
    // dropped ping is logged here before the check has its verdict.
    size_t Pings() const { return service.Log().ForPath("/ping").size(); }
    QWidget* host = nullptr;
    QWidget* notice = nullptr;
};
}

TEST_F(LoginNoticesTest, OnlyAnExactPongIsOnline)
{
    struct Row {
        const char* name;
        std::function<void(FakeService&)> setup;
        bool online;
    };
    // The first row leaves the service's own answer in place. The others each change one thing: a
    // line end, a leading blank, a capital, or the right body under a 404, so neither body nor
    // status is enough alone.
    const Row rows[] = {
        {"pong", [](FakeService&) {}, true},
        {"pong with a line end",
         [](FakeService& s) { s.SetReply(RouteKey::Exact("GET", "/ping"), FakeReply::Text("pong\n")); }, false},
        {"blank before", [](FakeService& s) { s.SetReply(RouteKey::Exact("GET", "/ping"), FakeReply::Text(" pong")); },
         false},
        {"capital", [](FakeService& s) { s.SetReply(RouteKey::Exact("GET", "/ping"), FakeReply::Text("Pong")); },
         false},
        {"404", [](FakeService& s) { s.SetReply(RouteKey::Exact("GET", "/ping"), FakeReply::Text("pong", 404)); },
         false},
        {"dropped", [](FakeService& s) { s.SetFault(RouteKey::Exact("GET", "/ping"), Fault::Drop()); }, false},
        {"slower than the time-out",
         [](FakeService& s) { s.SetFault(RouteKey::Exact("GET", "/ping"), Fault::Delay(1500)); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        row.setup(service);
        InternetConnectionCheck* ping = StartPing(DataManager::ConfigType::Dev);
        Step();
        EXPECT_TRUE(notice->isHidden()) << "hidden when the check starts";
        // The request is awaited first and the verdict separately, because a delayed reply leaves
        // a gap between the two.
        ASSERT_TRUE(Pump([&] { return Pings() >= 1; }, 5000, 0.0));
        // Wait for the verdict: a reply, a failure or the time-out.
        ASSERT_TRUE(Pump([&] { return ping->CompletedPings() == 1; }, 5000, 0.0));
        EXPECT_EQ(ping->IsOnline(), row.online);
        EXPECT_EQ(notice->isHidden(), row.online);
        // The pause that follows: 5 s online, 3 s offline, on game time.
        const double pause = row.online ? 5.0 : 3.0;
        const size_t before = Pings();
        // Stops one step short of the pause: online 49 steps of 0.1 make 4.9 s, offline 29 steps
        // make 2.9 s. The later Step(0.2) then passes the end at 5.1 s or 3.1 s.
        StepFrames(static_cast<int>(pause * 10) - 1, 0.1);
        // The condition is never true, so each call waits out its limit. This gives a ping sent
        // too early real time to show up in the log while game time stands still.
        for (int i = 0; i < 20; ++i) WaitFor([] { return false; }, 2);
        EXPECT_EQ(Pings(), before) << "no ping during the pause";
        Step(0.2);
        ASSERT_TRUE(Pump([&] { return Pings() > before; }, 5000, 0.0));
    }
}

TEST_F(LoginNoticesTest, ForceHideKeepsTheNoticeHiddenAndNoPingRunsLocally)
{
    service.SetReply(RouteKey::Exact("GET", "/ping"), FakeReply::Text("down", 503));
    InternetConnectionCheck* ping = StartPing(DataManager::ConfigType::Dev);
    Step();
    ASSERT_TRUE(Pump([&] { return !notice->isHidden(); }, 5000, 0.0));
    ping->IsForceHide = true;
    EXPECT_FALSE(notice->isHidden()) << "not at once: at the next result";
    const size_t before = Pings();
    // 3.1 s is just past the 3 s offline pause, so the next ping goes out, and its result applies
    // the forced hiding.
    Step(3.1);
    ASSERT_TRUE(Pump([&] { return Pings() > before && notice->isHidden(); }, 5000, 0.0));

    TearDown();
    SetUp();
    StartPing(DataManager::ConfigType::Local);
    // 100 steps of 0.1 s make 10 s, twice the longer pause, so a check that pinged in the local
    // environment would have done so by now.
    StepFrames(100, 0.1);
    for (int i = 0; i < 20; ++i) WaitFor([] { return false; }, 2);
    EXPECT_EQ(Pings(), 0u);
    EXPECT_TRUE(notice->isHidden());
}

TEST_F(LoginNoticesTest, TheMaintenanceNoticeShowsAnyTextButAnEmptyOne)
{
    struct Row {
        const char* name;
        int status;
        std::string body;
        bool shown;
    };
    // The text is not trimmed: a lone line end counts as a notice, while an empty body and a
    // missing file both leave the wrapper hidden.
    const Row rows[] = {{"empty", 200, "", false},
                        {"a lone line end", 200, "\n", true},
                        {"a text", 200, "Maintenance on Sunday 02:00-04:00 UTC.", true},
                        {"missing", 404, "", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        service.SetReply(RouteKey::Exact("GET", "/content/maintenance.txt"), FakeReply::Text(row.body, row.status));
        StartDataManager();
        RemoteConfig* config = RemoteConfig::Instance();
        // Cleared before the component is attached, so the five frames below prove that it sends
        // nothing without the configuration.
        config->ConfigFetched = false;
        auto* host = new QWidget(CurrentScene().View());
        auto* wrapper = new QWidget(host);
        auto* text = new Label({}, wrapper);
        host->show();
        auto* info = Engine::AddComponent<MaintenanceInfo>(host);
        info->Wrapper = wrapper;
        info->Text = text;
        StepFrames(5);
        EXPECT_TRUE(service.Log().ForPath("/content/maintenance.txt").empty()) << "waits for the remote configuration";
        config->AppConfig.BasePatchURL = QString::fromStdString(service.BaseUrl()) + "/content/";
        config->ConfigFetched = true;
        // The log is checked as well as the running calls, because no call is running before the
        // request starts either.
        ASSERT_TRUE(Pump([&] {
            return !service.Log().ForPath("/content/maintenance.txt").empty() && APIUtils::RunningAPICalls() == 0;
        }));
        StepFrames(3);
        EXPECT_EQ(!wrapper->isHidden(), row.shown);
        if (row.shown) {
            EXPECT_EQ(text->Text().toStdString(), row.body);
        }
        // 30 s of game time pass, and the text must still have been fetched a single time.
        StepFrames(30, 1.0);
        EXPECT_EQ(service.Log().ForPath("/content/maintenance.txt").size(), 1u) << "once per visit";
        // An empty notice and a missing file look alike on the screen; the failure toast is what
        // tells them apart.
        if (row.status == 404) {
            ASSERT_FALSE(toasts.empty());
            EXPECT_EQ(toasts.back().text, "Oops, something went wrong. Please try again later.");
        }
    }
}

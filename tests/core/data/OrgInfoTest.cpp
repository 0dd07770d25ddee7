/*
 * Drives the data manager's organisation read against a fake HTTP service and checks the stored
 * record, the callbacks, the toasts and the calls made on the dashboard. The fixture loads the
 * dashboard scene, puts a recording dashboard in it and signs in an administrator. A test sets the
 * reply or fault first, starts the call, and then steps frames until a callback sets a flag or a
 * request count is reached. The revision number tells whether a stored record was replaced. The
 * affiliate sign-on is tested in the same way.
 */
#include "core/SceneNames.h"
#include "core/data/IOrganizationDashboard.h"
#include "core/data/RefreshOrgInfoOnEnable.h"
#include "engine/core/EngineObject.h"
#include "tests/core/data/DataFixture.h"
#include "tests/core/data/ServiceReplies.h"

#include <QStringList>

#include <atomic>

namespace {
using namespace ServiceReplies;

// Stands in for the real dashboard. It registers itself in Awake, so the calls the data manager
// makes through the port end up in one list, in the order they were made.
class FakeOrgDashboard : public Behaviour, public IOrganizationDashboard {
public:
    void RefreshOrganizationHomeStats() override { calls << "Refresh"; }
    void ShowOrgStats() override { calls << "ShowOrgStats"; }
    QStringList calls;

protected:
    void Awake() override { OrganizationDashboardPort::Register(this, this); }
};

class OrgInfoTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        StartDataManager();
        // The scene comes before the object, because the object is hung under the root of
        // whichever scene is current.
        SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
        auto* object = new EngineObject("Dashboard", CurrentScene().Root());
        dashboard = Engine::AddComponent<FakeOrgDashboard>(object);
        data->SetAuthUserData(Auth("admin", "ORG_ADMIN", "admin-token"));
    }
    // A QPointer turns null when its object is destroyed, so a test that loads another scene is
    // not left with a dangling pointer.
    QPointer<FakeOrgDashboard> dashboard;
};

TEST_F(OrgInfoTest, SignInReadCallsBackOnceTheRecordHasArrived)
{
    Reply("GET", "admin/GetOrgDetails", OrgDetails("Acme"));
    bool done = false, failed = false;
    data->RunTask(data->GetLoginOrgInfo([&] { done = true; }, [&] { failed = true; }));
    EXPECT_EQ(dashboard->calls, QStringList{"Refresh"});  // at once, not after the reply
    // Waiting for either flag ends the wait on a failure too; the check on done then reports it
    // without running into the pump's time limit.
    ASSERT_TRUE(Pump([&] { return done || failed; }));
    EXPECT_TRUE(done);
    ASSERT_TRUE(data->OrganizationInfo && data->OrganizationInfo->OrgDetails);
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->OrgName, "Acme");
    // Comparing the whole list also proves that neither call was made twice.
    EXPECT_EQ(dashboard->calls, (QStringList{"Refresh", "ShowOrgStats"}));
}

struct FailureRow {
    // Becomes the suffix of the test name, so it may hold only characters that GoogleTest accepts
    // there: no spaces or hyphens.
    const char* name;
    std::function<void(FakeService&)> serve;
    bool runnerToast;  // the runner shows the generic toast itself
};

class OrgReadFailure : public OrgInfoTest, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(OrgReadFailure, EndsTheSignInChainWithTheGenericError)
{
    // A record is stored beforehand, so that a read which clears or overwrites it on failure can
    // be told from one that leaves it alone.
    data->OrganizationInfo = OrgInfoData{};
    data->OrganizationInfo->OrgDetails = OrgInfoDetails{};
    data->OrganizationInfo->OrgDetails->OrgName = "Kept";
    GetParam().serve(service);
    bool done = false, failed = false;
    data->RunTask(data->GetLoginOrgInfo([&] { done = true; }, [&] { failed = true; }));
    ASSERT_TRUE(Pump([&] { return done || failed; }));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(done);
    // ASSERT stops the test here when there is no toast; the next checks index the first one.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].level, ToastLevel::ERROR);
    EXPECT_EQ(toasts[0].text, "Oops, something went wrong. Please try again later.");
    // A failed read loses nothing.
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->OrgName, "Kept");
    // ShowOrgStats must be absent: the dashboard is told to show figures only after a read that
    // succeeded.
    EXPECT_EQ(dashboard->calls, QStringList{"Refresh"});
}

INSTANTIATE_TEST_SUITE_P(
    OrgInfo, OrgReadFailure,
    ::testing::Values(FailureRow{"Status500",
                                 [](FakeService& s) {
                                     s.SetJsonReply(RouteKey::Exact("GET", "/api/admin/GetOrgDetails"), "{}", 500);
                                 },
                                 true},
                      FailureRow{"MalformedJson",
                                 [](FakeService& s) {
                                     // A good reply lies under the fault. If the damaged body were
                                     // accepted after all, the stored name would change from
                                     // "Kept" to "New".
                                     s.SetJsonReply(RouteKey::Exact("GET", "/api/admin/GetOrgDetails"),
                                                    OrgDetails("New"));
                                     s.SetFault(RouteKey::Exact("GET", "/api/admin/GetOrgDetails"), Fault::Malformed());
                                 },
                                 true},
                      FailureRow{"FailEnvelopeWithoutRecord",
                                 [](FakeService& s) {
                                     // Here the transport works and the body parses; only the
                                     // envelope says that the call failed.
                                     s.SetJsonReply(RouteKey::Exact("GET", "/api/admin/GetOrgDetails"),
                                                    R"({"Data":null,"Result":"Fail","Message":"No organisation"})");
                                 },
                                 false},
                      FailureRow{"ConnectionDropped",
                                 [](FakeService& s) {
                                     s.SetFault(RouteKey::Exact("GET", "/api/admin/GetOrgDetails"), Fault::Drop());
                                 },
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrgInfoTest, RecordThatNeverArrivesEndsTheWaitAtTheBound)
{
    // With no reply coming, nothing but the time bound can end the wait.
    service.SetFault(RouteKey::Exact("GET", "/api/admin/GetOrgDetails"), Fault::NoReply());
    data->LoginOrgInfoTimeoutSeconds = 10;
    bool done = false, failed = false;
    data->RunTask(data->GetLoginOrgInfo([&] { done = true; }, [&] { failed = true; }));
    // Nine steps of 1.0 and one of 0.9 make 9.9 seconds, just under the bound of 10, so nothing
    // may have failed yet. The further 0.2 makes 10.1 and crosses it. Staying off exactly 10 keeps
    // rounding out of the result.
    StepFrames(9, 1.0);
    Step(0.9);
    EXPECT_FALSE(failed);
    Step(0.2);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(done);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, "Oops, something went wrong. Please try again later.");
}

TEST_F(OrgInfoTest, LoadOrganizationInfoWithoutDashboardStillCallsBack)
{
    // Leaves the dashboard scene that SetUp loaded, so the read has to finish with no dashboard to
    // notify.
    SceneManager::Get().LoadScene(SceneNames::Login);
    Step();
    Reply("GET", "admin/GetOrgDetails", OrgDetails("Acme"));
    bool done = false;
    data->LoadOrganizationInfo([&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->OrgName, "Acme");
    EXPECT_EQ(service.Log().Last()->Header("Authorization"), "Bearer admin-token");
}

TEST_F(OrgInfoTest, AffiliateSignOnOpensTheAddressOrShowsTheError)
{
    // An empty opened value means that no address may be opened; toasts is the number of error
    // messages expected for that reply.
    struct Row {
        std::string reply;
        QString opened;
        size_t toasts;
    };
    // An address is opened only when Result is Success and Data is not blank. Two spaces count as
    // blank, and a good address under Fail is ignored. The callback runs in each of the three
    // cases.
    const std::vector<Row> rows = {
        {R"({"Data":"https://portal.example.org/sso?t=1","Result":"Success","Message":""})",
         "https://portal.example.org/sso?t=1", 0},
        {R"({"Data":"  ","Result":"Success","Message":""})", "", 1},
        {R"({"Data":"https://portal.example.org","Result":"Fail","Message":""})", "", 1},
    };
    for (const Row& row : rows) {
        // The list keeps growing across rows, so the count below would include earlier toasts
        // without this.
        toasts.clear();
        Reply("POST", "Coach/PAPSSOLoginAsync", row.reply);
        QString opened;
        // Catches the address instead of opening it. The lambda refers to this row's local
        // variable, so it is set anew for each row.
        data->OpenURL = [&](const QString& url) { opened = url; };
        bool done = false;
        data->PAPSignOn([&] { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
        EXPECT_EQ(opened, row.opened);
        EXPECT_EQ(toasts.size(), row.toasts);
        EXPECT_EQ(service.Log().Last()->body, "{}");
    }
}
TEST_F(OrgInfoTest, OfTwoReadsInFlightTheLaterRequestKeepsItsRecord)
{
    // The first read is held until the second has been answered: replies in reverse order.
    std::atomic<int> served{0};
    // The counter is atomic because the handler runs while the test thread polls it, and a second
    // request is served while the first is still held at the gate.
    service.SetRoute(RouteKey::Exact("GET", ApiPath("admin/GetOrgDetails")), [&](const RecordedRequest&) {
        // fetch_add returns the value before the increment: 0 for the first request, which waits
        // and answers "Older", and 1 for the second, which answers "Newer" at once.
        if (served.fetch_add(1) == 0) {
            gate.Pass();
            return FakeReply::Json(OrgDetails("Older"));
        }
        return FakeReply::Json(OrgDetails("Newer"));
    });
    int callbacks = 0;
    data->LoadOrganizationInfo([&] { ++callbacks; });
    // The first request must be inside the handler before the second starts. Otherwise the second
    // could be counted first and the two replies would swap.
    ASSERT_TRUE(Pump([&] { return served == 1; }));
    const quint64 before = data->OrganizationInfoRevision();
    data->LoadOrganizationInfo([&] { ++callbacks; });
    ASSERT_TRUE(Pump([&] { return callbacks == 1; }));
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->OrgName, "Newer");
    EXPECT_EQ(data->OrganizationInfoRevision(), before + 1);
    gate.Open();
    // The overtaken read still calls back, so its caller is not left waiting, although its record
    // is dropped.
    ASSERT_TRUE(Pump([&] { return callbacks == 2; }));
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->OrgName, "Newer");
    EXPECT_EQ(data->OrganizationInfoRevision(), before + 1);  // the stale record replaced nothing
}

TEST_F(OrgInfoTest, FailEnvelopeWithARecordKeepsTheOldOne)
{
    // A first successful read supplies the record and the revision that the refused reply must
    // leave unchanged.
    Reply("GET", "admin/GetOrgDetails", OrgDetails("Acme"));
    bool done = false;
    data->LoadOrganizationInfo([&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    const quint64 revision = data->OrganizationInfoRevision();

    // Data does hold a record here, with an empty name, so this checks that Result decides and not
    // the mere presence of Data.
    Reply("GET", "admin/GetOrgDetails",
          R"({"Data":{"OrgDetails":{"OrgName":""}},"Result":"Fail","Message":"Not allowed"})");
    bool failed = false;
    data->LoadOrganizationInfo([] {}, [&] { failed = true; });
    ASSERT_TRUE(Pump([&] { return failed; }));
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->OrgName, "Acme");
    EXPECT_EQ(data->OrganizationInfoRevision(), revision);
}

TEST_F(OrgInfoTest, RefreshOnEnableReadsTheRecordEachTimeItsObjectShows)
{
    Reply("GET", "admin/GetOrgDetails", OrgDetails("Acme"));
    auto* panel = new EngineObject("Panel", CurrentScene().Root());
    Engine::AddComponent<RefreshOrgInfoOnEnable>(panel);
    Step();
    // Adding the component to a visible object already counts as showing it. The count is
    // cumulative: 1 now, and 2 after the panel has been hidden and shown again.
    ASSERT_TRUE(Pump([&] { return CountOf("admin/GetOrgDetails") == 1; }));
    Engine::SetActive(panel, false);
    Step();
    Engine::SetActive(panel, true);
    Step();
    ASSERT_TRUE(Pump([&] { return CountOf("admin/GetOrgDetails") == 2; }));
}
}  // namespace

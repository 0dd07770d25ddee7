/*
 * Signs an administrator in, opens trainee dashboards under their tokens and comes back, checking
 * who is signed in at each stage. The fixture fetches the administrator's data first and then
 * clears the request log, so tests count requests from zero. The fake service issues "token-A" for
 * endUserID=A and answers a profile read from the token it receives, so a wrong token shows up as
 * a wrong user. Calls on the data manager finish later; tests pump frames until a scene or flag
 * changes, then compare the tokens, the put-aside administrator and the recorded requests.
 */
#include "core/SceneNames.h"
#include "core/session/LogoutHelper.h"
#include "core/session/SwitchDashboard.h"
#include "engine/core/EngineObject.h"
#include "tests/core/data/DataFixture.h"
#include "tests/core/data/ServiceReplies.h"
#include "tests/support/WaitFor.h"

#include <algorithm>

namespace {
using namespace ServiceReplies;

// Compared with whole toast texts in the failure tests, so a change of one character in the shown
// message makes their count 0.
const char* kGenericError = "Oops, something went wrong. Please try again later.";

// Who a bearer token belongs to, as the fake service hands them out: "token-<user>".
std::string UserOf(const RecordedRequest& r)
{
    // Looking for the prefix at position 0 is a starts-with test: "Bearer token-A" gives "A",
    // while a header without the prefix gives "nobody", which matches none of the users these
    // tests expect.
    const std::string auth = r.Header("Authorization");
    const std::string prefix = "Bearer token-";
    return auth.rfind(prefix, 0) == 0 ? auth.substr(prefix.size()) : std::string("nobody");
}

class ImpersonationTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        StartDataManager();
        // The routes must stand before the fetch below, because that fetch reads the profile the
        // last check of SetUp compares.
        ServeUsers();
        SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
        // "token-admin" has the shape UserOf takes apart, so the profile read answers with
        // Instance "admin".
        data->SetAuthUserData(Auth("admin", "ORG_SUADMIN", "token-admin"));
        bool done = false;
        data->RunTask(data->FetchUserData(false, [&] { done = true; }));
        ASSERT_TRUE(Pump([&] { return done; }));
        ASSERT_EQ(data->AllUserInfo->Data->Instance, "admin");
        // Drops the sign-in requests. Without this the tests that expect 0 or 1 calls would count
        // the fixture's own reads as well.
        service.Log().Clear();
    }

    // Every read answers for the user whose token came with it.
    void ServeUsers()
    {
        // The new token is built from the requested id alone. Which token authorised the call has
        // no effect on the reply, so tests that care look at the recorded Authorization header.
        service.SetRoute(RouteKey::Exact("GET", ApiPath("Admin/AuthenticateAsEndUser")), [](const RecordedRequest& r) {
            const std::string id = r.QueryValue("endUserID");
            return FakeReply::Json(Token("token-" + id, id));
        });
        service.SetRoute(RouteKey::Exact("GET", ApiPath("Account/GetUserInfo")),
                         [](const RecordedRequest& r) { return FakeReply::Json(Profile(UserOf(r))); });
        // The fixed bodies from here on are the same whoever asks; the profile is what tells one
        // user from another.
        Reply("GET", "Account/GetUserPrograms", kPrograms);
        Reply("GET", "EndUser/GetUserVXoResults", kSessions);
        Reply("GET", "EndUser/GetAllEADResults", kEmptySuccess);
        Reply("GET", "Account/GetAnalytics", kStats);
        Reply("GET", "Account/GetCurrentUserProgram", NextSession(0, 1));
        Reply("GET", "Account/GetDynamicSequences", kDynamic);
        Reply("GET", "Account/GetOpenTrainingPrograms", kOpenTraining);
        // This reply follows the Instance query value and not the token.
        service.SetRoute(RouteKey::Exact("GET", ApiPath("account/GetEAD")),
                         [](const RecordedRequest& r) { return FakeReply::Json(Ead(r.QueryValue("Instance"))); });
    }

    // Requests logged since the last Clear, in the order they came. The result is a copy, so call
    // it again after pumping to see newer ones.
    std::vector<RecordedRequest> AuthRequests() const
    {
        return service.Log().ForPath(ApiPath("Admin/AuthenticateAsEndUser"));
    }

    bool SceneIs(const QString& name) const { return SceneManager::Get().ActiveSceneName() == name; }

    // The switch hangs under the root of the scene active at the time, so add it after loading the
    // scene it belongs to. Callers keep it in a QPointer, which turns null if the component is
    // deleted with that scene.
    SwitchDashboard* AddSwitch()
    {
        auto* object = new EngineObject("Switch", CurrentScene().Root());
        return Engine::AddComponent<SwitchDashboard>(object);
    }

    // For cases where the scene name cannot mark the end: a failed attempt stays on the same
    // scene, and going from A to B starts and ends on the trainee dashboard. Both conditions
    // count, since requests and the scene load can end at different times.
    bool WaitUntilQuiet()
    {
        return Pump([&] { return !data->IsSceneLoading() && APIUtils::RunningAPICalls() == 0; });
    }
};

// Walks the whole round trip: admin to A, A to B without going back first, then B to admin. The
// administrator put aside at A has to survive the change to B.
TEST_F(ImpersonationTest, TraineeAThenBThenBackRestoresTheAdministrator)
{
    data->LoadOtherUserEnduserDashboard("A", OrgDashboardPage::Organization, OrgDashboardOrgSectionPage::Group);
    ASSERT_TRUE(Pump([&] { return SceneIs(SceneNames::EndUserDashboard); }));
    ASSERT_EQ(AuthRequests().size(), 1u);
    EXPECT_EQ(AuthRequests()[0].Header("Authorization"), "Bearer token-admin");
    EXPECT_EQ(data->ImpersonatingUser, "A");
    EXPECT_EQ(data->AccessToken, "token-A");
    EXPECT_EQ(data->UserAuthData->user_id, "A");
    EXPECT_EQ(data->AdminUserAuthData->access_token, "token-admin");
    EXPECT_EQ(data->AdminUserInfo->Data->Instance, "admin");
    EXPECT_EQ(data->AllUserInfo->Data->Instance, "A");
    // The trainee's sessions are already there when the dashboard scene becomes active.
    EXPECT_TRUE(data->SessionsData.has_value());
    EXPECT_TRUE(breadcrumbs.contains("Impersonating: A"));
    EXPECT_EQ(data->PreviousOrgDashPage, OrgDashboardPage::Organization);
    EXPECT_EQ(data->PreviousOrgDashOrgSectionPage, OrgDashboardOrgSectionPage::Group);

    // B is authenticated with the administrator's own token, not with A's.
    data->LoadOtherUserEnduserDashboard("B", OrgDashboardPage::Stats, OrgDashboardOrgSectionPage::Trainer);
    // The trainee dashboard is already the active scene from A, so waiting for its name would end
    // at once, before B's reply. The impersonated user and the end of the load mark the change
    // instead.
    ASSERT_TRUE(Pump([&] { return data->ImpersonatingUser == "B" && !data->IsSceneLoading(); }));
    ASSERT_EQ(AuthRequests().size(), 2u);
    EXPECT_EQ(AuthRequests()[1].Header("Authorization"), "Bearer token-admin");
    EXPECT_EQ(data->AccessToken, "token-B");
    EXPECT_EQ(data->AllUserInfo->Data->Instance, "B");
    // The call for B passed Stats, yet the page from the first call stands.
    EXPECT_EQ(data->PreviousOrgDashPage, OrgDashboardPage::Organization);  // remembered at A

    // Makes the count below cover the way back only.
    service.Log().Clear();
    QPointer<SwitchDashboard> switcher = AddSwitch();
    switcher->SwitchToOrgDashboard(true);
    ASSERT_TRUE(Pump([&] { return SceneIs(SceneNames::OrganizationDashboard); }));
    EXPECT_EQ(data->UserAuthData->access_token, "token-admin");
    EXPECT_EQ(data->AccessToken, "token-admin");
    // Once restored, the administrator is the ordinary signed-in user again and the put-aside
    // copies must be empty; has_value on them is how the tests tell whether an administrator is
    // set aside.
    EXPECT_FALSE(data->AdminUserAuthData.has_value());
    EXPECT_FALSE(data->AdminUserInfo.has_value());
    EXPECT_TRUE(data->ImpersonatingUser.isEmpty());
    // The administrator's profile is read afresh, once, with the restored token.
    ASSERT_EQ(CountOf("Account/GetUserInfo"), 1u);
    EXPECT_EQ(service.Log().ForPath(ApiPath("Account/GetUserInfo"))[0].Header("Authorization"), "Bearer token-admin");
    EXPECT_EQ(data->AllUserInfo->Data->Instance, "admin");
    EXPECT_EQ(data->PreviousOrgDashPage, OrgDashboardPage::Organization);
    EXPECT_EQ(data->PreviousEnduserDashPage, EnduserDashboardPage::Home);
}

// Relies on the second open running straight through to its request before it returns, so the
// state between two trainees can be checked without pumping.
TEST_F(ImpersonationTest, InsideTheFetchTheAdministratorsTokenWaitsForTheReply)
{
    data->LoadOtherUserEnduserDashboard("A", OrgDashboardPage::Home, OrgDashboardOrgSectionPage::Enduser);
    ASSERT_TRUE(Pump([&] { return SceneIs(SceneNames::EndUserDashboard); }));

    // Between Logout(true) and the impersonation reply.
    data->LoadOtherUserEnduserDashboard("B", OrgDashboardPage::Home, OrgDashboardOrgSectionPage::Enduser);
    // Pump no frame from here to the AccessToken check, or B's reply could arrive and replace the
    // state under test.
    ASSERT_TRUE(data->IsSceneLoading());
    // The name of the old trainee stays until the reply for B replaces it.
    ASSERT_EQ(data->ImpersonatingUser, "A");
    // A's sign-in is gone while the administrator's is kept. Dropping both would leave no token to
    // authorise the request for B.
    EXPECT_FALSE(data->UserAuthData.has_value());
    ASSERT_TRUE(data->AdminUserAuthData.has_value());
    EXPECT_EQ(data->AdminUserAuthData->access_token, "token-admin");
    // The active token is already the administrator's, as the request for B must not go out with
    // A's.
    EXPECT_EQ(data->AccessToken, "token-admin");

    ASSERT_TRUE(WaitUntilQuiet());
    EXPECT_EQ(data->UserAuthData->user_id, "B");
    EXPECT_EQ(data->AdminUserAuthData->access_token, "token-admin");
    EXPECT_EQ(data->ImpersonatingUser, "B");
    EXPECT_EQ(data->AccessToken, "token-B");
}

// One way for the impersonation call to fail. The name becomes the end of the test's name, so it
// must be unique and hold only letters and digits.
struct FailedImpersonationRow {
    const char* name;
    std::function<void(FakeService&)> serve;
};

class FailedImpersonation : public ImpersonationTest, public ::testing::WithParamInterface<FailedImpersonationRow> {};

TEST_P(FailedImpersonation, StaysOnTheOrganisationDashboardAsTheAdministrator)
{
    // Applied after SetUp has signed the administrator in with working routes, so just the later
    // impersonation meets the failure.
    GetParam().serve(service);
    data->LoadOtherUserEnduserDashboard("A", OrgDashboardPage::Stats, OrgDashboardOrgSectionPage::Enduser);
    // Proves that the attempt has begun; otherwise the wait below could succeed at once with
    // nothing tried.
    ASSERT_TRUE(data->IsSceneLoading());
    ASSERT_TRUE(WaitUntilQuiet());
    // A few more frames give a late, unwanted scene change the chance to show itself.
    StepFrames(3);

    EXPECT_TRUE(SceneIs(SceneNames::OrganizationDashboard));
    EXPECT_EQ(data->UserAuthData->access_token, "token-admin");
    EXPECT_EQ(data->AccessToken, "token-admin");
    // A failed attempt must undo the putting aside, so that the administrator is held in one
    // place, as before the click.
    EXPECT_FALSE(data->AdminUserAuthData.has_value());
    EXPECT_TRUE(data->ImpersonatingUser.isEmpty());
    // Both levels are optional or nullable, so they are checked before the Instance is read
    // through them.
    ASSERT_TRUE(data->AllUserInfo && data->AllUserInfo->Data);
    EXPECT_EQ(data->AllUserInfo->Data->Instance, "admin");
    // None of the administrator's own training data is fetched for the trainee screen.
    EXPECT_EQ(CountOf("EndUser/GetUserVXoResults"), 0u);
    EXPECT_EQ(CountOf("Account/GetCurrentUserProgram"), 0u);
    // Level and text must both match, and the count must be exactly 1: a silent failure gives 0
    // and one reported twice gives 2. Other toasts are not counted.
    EXPECT_EQ(std::count_if(toasts.begin(), toasts.end(),
                            [](const Toast& t) { return t.level == ToastLevel::ERROR && t.text == kGenericError; }),
              1);
    // The blocker is found by its object name. Left behind, it would cover the dashboard the
    // administrator is still using.
    EXPECT_EQ(CurrentScene().View()->findChild<QWidget*>("SceneLoadClickBlocker"), nullptr);

    // The organisation dashboard can open a trainee again.
    service.ClearFaults();
    // Two steps undo the rows: ClearFaults lifts the malformed-reply fault, and serving the users
    // again replaces the routes that the other two rows overwrote.
    ServeUsers();
    data->LoadOtherUserEnduserDashboard("A", OrgDashboardPage::Stats, OrgDashboardOrgSectionPage::Enduser);
    ASSERT_TRUE(Pump([&] { return SceneIs(SceneNames::EndUserDashboard); }));
    EXPECT_EQ(data->AccessToken, "token-A");
}

// The rows cover a refused status, a readable reply without a token, and a body that cannot be
// parsed. All three must end in the same state.
INSTANTIATE_TEST_SUITE_P(
    Impersonation, FailedImpersonation,
    ::testing::Values(FailedImpersonationRow{"Status500",
                                             [](FakeService& s) {
                                                 s.SetJsonReply(
                                                     RouteKey::Exact("GET", "/api/Admin/AuthenticateAsEndUser"), "{}",
                                                     500);
                                             }},
                      FailedImpersonationRow{"ReplyWithoutToken",
                                             [](FakeService& s) {
                                                 // This body parses, but Data is null, so success has
                                                 // to be judged by the token and not by a readable
                                                 // reply.
                                                 s.SetJsonReply(
                                                     RouteKey::Exact("GET", "/api/Admin/AuthenticateAsEndUser"),
                                                     R"({"Data":null,"Result":"Fail","Message":"Unknown user"})");
                                             }},
                      FailedImpersonationRow{"MalformedJson",
                                             [](FakeService& s) {
                                                 s.SetFault(RouteKey::Exact("GET", "/api/Admin/AuthenticateAsEndUser"),
                                                            Fault::Malformed());
                                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// A 401 is treated differently from the failures above: the administrator's own token was refused,
// so nobody stays signed in.
TEST_F(ImpersonationTest, RefusedTokenDuringImpersonationSignsOutWithoutFurtherReads)
{
    service.SetJsonReply(RouteKey::Exact("GET", ApiPath("Admin/AuthenticateAsEndUser")), "{}", 401);
    bool done = false;
    // Calls the fetch directly, without a scene load around it. Its callback must still run after
    // the refusal, or a caller waiting on it would hang.
    data->RunTask(data->FetchUserData(
        true, [&] { done = true; }, "A"));
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_TRUE(SceneIs(SceneNames::Login));
    EXPECT_FALSE(data->UserAuthData.has_value());
    EXPECT_TRUE(data->AccessToken.isEmpty());
    EXPECT_FALSE(data->AdminUserAuthData.has_value());
    // A count of 1 shows that the fetch stopped at the refusal and did not go on to the profile
    // and training reads.
    ASSERT_EQ(service.Log().Count(), 1u);  // the impersonation call only
}

// The second open comes while the first is loading and is dropped, not queued: the one request
// names A and the dashboard is A's.
TEST_F(ImpersonationTest, OpeningATraineeTwiceQuicklyStartsOneBackgroundLoad)
{
    data->LoadOtherUserEnduserDashboard("A", OrgDashboardPage::Home, OrgDashboardOrgSectionPage::Enduser);
    data->LoadOtherUserEnduserDashboard("B", OrgDashboardPage::Home, OrgDashboardOrgSectionPage::Enduser);
    ASSERT_TRUE(Pump([&] { return SceneIs(SceneNames::EndUserDashboard); }));
    ASSERT_EQ(AuthRequests().size(), 1u);
    EXPECT_EQ(AuthRequests()[0].QueryValue("endUserID"), "A");
    EXPECT_EQ(data->ImpersonatingUser, "A");
}

TEST_F(ImpersonationTest, BackgroundLoadBlocksClicksUntilTheSceneIsIn)
{
    // Guarded because the view may be deleted with its scene during the switch.
    QPointer<QWidget> view = CurrentScene().View();
    // Filled through the callback before LoadSceneAsync returns, as the assertion below it needs.
    // Calling it lets the loaded scene become active.
    DataManager::Action allow;
    data->LoadSceneAsync(SceneNames::EndUserDashboard, [&](DataManager::Action a) { allow = a; });
    ASSERT_TRUE(allow);
    QPointer<QWidget> blocker = view->findChild<QWidget*>("SceneLoadClickBlocker");
    ASSERT_TRUE(blocker);
    // isVisibleTo asks whether the blocker would show if the view did, so the check holds even
    // when no window is on screen.
    EXPECT_TRUE(blocker->isVisibleTo(view));
    // A child's geometry is in its parent's coordinates, so equality with the view's rect means
    // that the blocker covers the whole view.
    EXPECT_EQ(blocker->geometry(), view->rect());
    StepFrames(3);
    EXPECT_TRUE(SceneIs(SceneNames::OrganizationDashboard));  // held until allowed
    allow();
    ASSERT_TRUE(Pump([&] { return SceneIs(SceneNames::EndUserDashboard); }));
    // The blocker may go slightly later than the scene change. The result is ignored here because
    // the next line reports a blocker that stays.
    Pump([&] { return blocker.isNull(); }, 500);
    EXPECT_TRUE(blocker.isNull());
}

// Checked without pumping: an unknown name must be turned down inside the call, with the callback
// not run and the loading flag down, or later loads would be held off.
TEST_F(ImpersonationTest, UnknownSceneLeavesNoBlockerBehind)
{
    bool called = false;
    data->LoadSceneAsync("NoSuchScene", [&](DataManager::Action) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(data->IsSceneLoading());
    EXPECT_EQ(CurrentScene().View()->findChild<QWidget*>("SceneLoadClickBlocker"), nullptr);
}

TEST_F(ImpersonationTest, SwitchingToTheTraineeDashboardKeepsTheRememberedPageWhileImpersonating)
{
    data->LoadOtherUserEnduserDashboard("A", OrgDashboardPage::Questionnaire, OrgDashboardOrgSectionPage::Group);
    ASSERT_TRUE(Pump([&] { return SceneIs(SceneNames::EndUserDashboard); }));
    // Loading the scene directly, without the switch, leaves A impersonated. That is the state in
    // which the button must open A again and not the administrator's own dashboard.
    SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
    service.Log().Clear();

    QPointer<SwitchDashboard> switcher = AddSwitch();
    switcher->SwitchToEndUserDashboard();
    ASSERT_TRUE(Pump([&] { return SceneIs(SceneNames::EndUserDashboard); }));
    EXPECT_EQ(data->PreviousOrgDashPage, OrgDashboardPage::Questionnaire);
    ASSERT_EQ(AuthRequests().size(), 1u);
    EXPECT_EQ(AuthRequests()[0].QueryValue("endUserID"), "A");
    // Going back to A asks for a new token, and once more with the administrator's own.
    EXPECT_EQ(AuthRequests()[0].Header("Authorization"), "Bearer token-admin");
    EXPECT_EQ(data->AccessToken, "token-A");
}

TEST_F(ImpersonationTest, OwnTraineeDashboardForgetsTheOrganisationPage)
{
    // A page other than Home, so that the reset can be seen.
    data->PreviousOrgDashPage = OrgDashboardPage::Stats;
    QPointer<SwitchDashboard> switcher = AddSwitch();
    switcher->SwitchToEndUserDashboard();
    ASSERT_TRUE(Pump([&] { return SceneIs(SceneNames::EndUserDashboard); }));
    EXPECT_EQ(data->PreviousOrgDashPage, OrgDashboardPage::Home);
    // With nobody impersonated, the switch fetches the user's own data under the same token and
    // asks for no other.
    EXPECT_TRUE(AuthRequests().empty());
    EXPECT_EQ(data->AccessToken, "token-admin");
    EXPECT_EQ(CountOf("EndUser/GetUserVXoResults"), 1u);
}

TEST_F(ImpersonationTest, TraineePressingTheOrganisationSwitchRunsAFetch)
{
    // Removes the administrator that SetUp signed in, so the trainee starts with no administrator
    // behind them.
    LogoutHelper::Logout();
    data->SetAuthUserData(Auth("t1", "END_USER", "token-t1"));
    SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
    service.Log().Clear();
    QPointer<SwitchDashboard> switcher = AddSwitch();
    switcher->SwitchToOrgDashboard(false);
    ASSERT_TRUE(Pump([&] { return SceneIs(SceneNames::OrganizationDashboard); }));
    // The profile was not fetched after this sign-in, so the one read counted here comes from the
    // switch.
    EXPECT_EQ(CountOf("Account/GetUserInfo"), 1u);
    EXPECT_EQ(data->AllUserInfo->Data->Instance, "t1");
}

TEST_F(ImpersonationTest, PlainAdministratorSwitchesWithoutAFetch)
{
    SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
    QPointer<SwitchDashboard> switcher = AddSwitch();
    switcher->SwitchToOrgDashboard(true);
    ASSERT_TRUE(Pump([&] { return SceneIs(SceneNames::OrganizationDashboard); }));
    // The log has been empty since SetUp, so this also shows that loading the trainee scene
    // directly sends nothing.
    EXPECT_EQ(service.Log().Count(), 0u);
}

TEST_F(ImpersonationTest, SignInAfterSignOutNeverRestoresTheEarlierAdministrator)
{
    // Puts the administrator aside. If the sign-out below left that record, a later restore would
    // bring back "token-admin" for the next person to sign in.
    data->LoadOtherUserEnduserDashboard("A", OrgDashboardPage::Home, OrgDashboardOrgSectionPage::Enduser);
    ASSERT_TRUE(Pump([&] { return SceneIs(SceneNames::EndUserDashboard); }));
    LogoutHelper::Logout();
    EXPECT_TRUE(SceneIs(SceneNames::Login));

    data->SetAuthUserData(Auth("next", "ORG_ADMIN", "token-next"));
    bool done = false;
    data->RunTask(data->FetchUserData(false, [&] { done = true; }));
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(data->UserAuthData->access_token, "token-next");
    EXPECT_EQ(data->AccessToken, "token-next");
    EXPECT_EQ(data->AllUserInfo->Data->Instance, "next");
}
}  // namespace

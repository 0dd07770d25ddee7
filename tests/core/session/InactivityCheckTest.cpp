/*
 * Steps a controlled clock through idle time and checks the warning, the sign-out and the periodic
 * token refresh of a signed-in user. The limits are 600 seconds idle and 240 seconds between
 * refreshes. A test sets `start`, then RunUntil advances in one-second frames and lets requests
 * finish between them with the clock still, so network delay does not shift the due times. Toasts,
 * recorded requests and the current token are the evidence.
 */
#include "core/session/InactivityCheck.h"
#include "engine/input/Input.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WaitFor.h"

namespace {
// The user_id has to equal the signed-in "u-1", because a reply for another user replaces nothing.
constexpr const char* kRefreshed =
    R"({"access_token":"fresh-token","token_type":"bearer","expires_in":86399,"refresh_token":"RT-2",
        "user_id":"u-1","role":"END_USER"})";

class InactivityCheckTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        Input::Install();
        Input::ResetForTests();
        // A static flag that a sign-out in an earlier test may have left set.
        InactivityCheck::HasBeenLoggedOut = false;
        StartDataManager();
        AuthData auth = Auth("u-1", "END_USER", "first-token");
        // The refresh sends this value, and the reply above replaces it with "RT-2".
        auth.refresh_token = "RT-1";
        data->SetAuthUserData(auth);
        data->SHA1Password = "5bc321d213e91c51bdc9f308e3206873acf1293f";
        data->AppVersion = "1.0.0";
        service.SetJsonReply(RouteKey::Exact("POST", "/authenticate"), kRefreshed);
        check = Engine::AddComponent<InactivityCheck>(data->Host());
        check->MaxIdleSeconds = 600;
        check->RefreshTokenDelay = 240;
        Step(0);  // the first signed-in frame starts both periods
    }
    void TearDown() override
    {
        // The timeout is static and one test shortens it, so it is put back for the tests that
        // follow.
        APIUtils::DefaultTimeoutMs = HttpRequest::kDefaultTimeoutMs;
        Input::ResetForTests();
        DataFixture::TearDown();
    }

    // One-second frames up to `seconds` after sign-in; a refresh in flight is let finish
    // (its reply arrives over the network) without moving the clock.
    void RunUntil(double seconds)
    {
        // The small tolerance absorbs rounding in the summed clock. Without it, a clock a hair
        // below 540 would take one more frame, to 541, and miss the boundary a test checks.
        while (Time::RealtimeSinceStartup() + 1e-9 < start + seconds) {
            Step(1.0);
            Settle();
        }
    }
    void Settle()
    {
        // Steps of 0 run frames without passing time. The loop ends when no call runs and the
        // in-flight mark is down, or after 2000 rounds, so a stuck call cannot hang the test.
        for (int i = 0; i < 2000 && (APIUtils::RunningAPICalls() > 0 || check->hasTokenRefreshed); ++i) {
            Step(0);
            WaitFor([] { return false; }, 1);
        }
    }
    // Grant types in request order: two refreshes give two "refresh_token" entries, and a sign-in
    // with another grant would show up too.
    std::vector<std::string> RefreshGrants() const
    {
        std::vector<std::string> grants;
        for (const RecordedRequest& r : service.Log().All())
            if (r.path == "/authenticate")
                for (const auto& [name, value] : r.FormFields())
                    if (name == "grant_type") grants.push_back(value);
        return grants;
    }
    int WarningsShown() const
    {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const Toast& t : toasts) n += t.text == InactivityCheck::WarningText;
        return n;
    }

    InactivityCheck* check = nullptr;
    // Set by each test to the clock at its beginning; RunUntil measures from it.
    double start = 0;
};
}

// The warning is due at 600 - 60 = 540 seconds, so 539 and 540, then 599 and 600, pin both edges
// to one frame.
TEST_F(InactivityCheckTest, WarnsAMinuteBeforeTheLimitAndSignsOutAtIt)
{
    start = Time::RealtimeSinceStartup();
    RunUntil(539);
    EXPECT_EQ(WarningsShown(), 0);
    RunUntil(540);
    EXPECT_EQ(WarningsShown(), 1);
    EXPECT_FALSE(data->AccessToken.isEmpty());
    RunUntil(599);
    EXPECT_FALSE(data->AccessToken.isEmpty());
    RunUntil(600);
    EXPECT_TRUE(data->AccessToken.isEmpty());
    EXPECT_TRUE(InactivityCheck::HasBeenLoggedOut);
    EXPECT_EQ(WarningsShown(), 1) << "once per idle period";
    EXPECT_EQ(RefreshGrants(), (std::vector<std::string>{"refresh_token", "refresh_token"})) << "at 240 s and 480 s";
}

// The first warning has come at 540. The press made after frame 550 is seen in frame 551, which
// restarts the period, so the next warning is due at 551 + 540 = 1091.
TEST_F(InactivityCheckTest, AButtonHeldRestartsThePeriodButMovesAndScrollsDoNot)
{
    start = Time::RealtimeSinceStartup();
    RunUntil(549);
    Input::InjectMouseMove(QPoint(10, 10));
    Input::InjectScroll(QPointF(0, 1));
    RunUntil(550);
    Input::InjectMouseDown(Qt::LeftButton);
    RunUntil(551);
    Input::InjectMouseUp(Qt::LeftButton);
    RunUntil(1089);
    EXPECT_EQ(WarningsShown(), 1) << "the first warning only";
    RunUntil(1091);
    EXPECT_EQ(WarningsShown(), 2) << "the next one 540 s after the last input";
    EXPECT_FALSE(data->AccessToken.isEmpty());
}

TEST_F(InactivityCheckTest, TimeScaleZeroStopsNeitherClock)
{
    start = Time::RealtimeSinceStartup();
    // Stops scaled time only. The idle and refresh periods must follow real time, or a paused
    // scene would keep a user signed in.
    Time::SetTimeScale(0);
    RunUntil(600);
    Time::SetTimeScale(1);
    EXPECT_TRUE(data->AccessToken.isEmpty());
    EXPECT_EQ(RefreshGrants().size(), 2u);
}

TEST_F(InactivityCheckTest, ARefreshReplacesTheTokenAndKeepsItsSecretsOutOfTheLog)
{
    // Created before the clock runs, so it catches lines from the refresh itself.
    LogCapture log;
    start = Time::RealtimeSinceStartup();
    RunUntil(241);
    EXPECT_EQ(data->AccessToken, "fresh-token");
    EXPECT_EQ(data->UserAuthData->refresh_token, "RT-2");
    const auto requests = service.Log().All();
    ASSERT_FALSE(requests.empty());
    const TextPairs form = requests.back().FormFields();
    // The form carries the old "RT-1", though the stored token is "RT-2" by the time of this
    // check.
    const TextPairs expected = {{"UserName", "u-1"},
                                {"Password", "5bc321d213e91c51bdc9f308e3206873acf1293f"},
                                {"grant_type", "refresh_token"},
                                {"refresh_token", "RT-1"}};
    EXPECT_EQ(form, expected);
    EXPECT_EQ(requests.back().rawQuery, "version=1.0.0");
    for (const QString& line : LogCapture::Lines())
        for (const char* secret : {"fresh-token", "RT-1", "RT-2", "5bc321d213e91c51bdc9f308e3206873acf1293f"})
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}

TEST_F(InactivityCheckTest, AFailedRefreshIsRetriedNextPeriodAndABadReplyReplacesNothing)
{
    start = Time::RealtimeSinceStartup();
    // The fault hits one request, the one due at 240 seconds. The next attempt comes a full period
    // later, at 480, and meets the reply for "u-2".
    service.SetNextFault(RouteKey::Exact("POST", "/authenticate"), Fault::Status(500, "{}"));
    RunUntil(241);
    EXPECT_EQ(data->AccessToken, "first-token");
    EXPECT_FALSE(check->hasTokenRefreshed) << "the failure clears the in-flight mark";
    service.SetJsonReply(RouteKey::Exact("POST", "/authenticate"),
                         R"({"access_token":"someone-else","refresh_token":"x","user_id":"u-2"})");
    RunUntil(481);
    EXPECT_EQ(data->AccessToken, "first-token") << "a token for another user replaces nothing";
    service.SetJsonReply(RouteKey::Exact("POST", "/authenticate"), R"({"access_token":)");
    RunUntil(541);
    EXPECT_EQ(RefreshGrants().size(), 2u);
    EXPECT_FALSE(check->hasTokenRefreshed);
}

TEST_F(InactivityCheckTest, ACallThatNeverEndsHoldsTheRefreshBack)
{
    start = Time::RealtimeSinceStartup();
    // Short enough for the stuck call to time out within the final wait.
    APIUtils::DefaultTimeoutMs = 400;
    service.SetFault(RouteKey::Exact("GET", "/api/Account/GetUserInfo"), Fault::NoReply());
    RunUntil(230);
    data->RunGetTask<AllUserInfo>("Account/GetUserInfo", [](AllUserInfo) {});
    Step(0);
    // The stuck call is still running at the refresh's due time: the refresh waits.
    Step(10.0);
    // The clock now stands at 230 + 10 + 1 = 241. These are bare steps because Settle would wait
    // for the stuck call.
    Step(1.0);
    // The mark goes up when the refresh falls due, before its request is sent, so it is set while
    // no grant has been recorded.
    EXPECT_TRUE(check->hasTokenRefreshed);
    EXPECT_TRUE(RefreshGrants().empty());
    // Once the call has timed out, the refresh goes.
    ASSERT_TRUE(Pump([&] { return !RefreshGrants().empty() && !check->hasTokenRefreshed; }, 5000, 0));
    EXPECT_EQ(data->AccessToken, "fresh-token");
}

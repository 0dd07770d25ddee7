// What the runner does when a call fails or its reply comes too late.
#include "core/SceneNames.h"
#include "tests/core/net/ApiFixture.h"
#include "tests/core/net/TaskOwner.h"

#include "engine/net/HttpClient.h"

#include <stdexcept>

namespace {
// The tests compare these texts whole with the toasts that were shown, so a change of wording in
// the runner has to be repeated here. The expected lists are ordered, so the sequence of two
// toasts is checked as well.
const QString kLoggedOut = "You have been logged out.";
const QString kBusy = "Servers are too busy. Please try again later.";
const QString kOops = "Oops, something went wrong. Please try again later.";

// Googletest builds a new fixture object for each test, so `callbacks` and `errors` start out
// empty every time. A loop over rows runs inside a single test and has to reset what it counts by
// itself.
class APIUtilsFailureTest : public ApiFixture {
protected:
    // Starts a GET of "x/Call" whose reply is `status` with `body`, and pumps until its reply
    // is being handled (the sign-out, if any, has happened then).
    void CallFailing(int status, const std::string& body, bool overrideErrorMsg = false)
    {
        service.SetReply(RouteKey::Exact("GET", "/api/x/Call"), FakeReply::Json(body, status));
        Start(APIUtils::GET_API_Call<Reply>(
            &store, "x/Call", [&](Reply) { ++callbacks; }, [&](const HttpReply& r) { errors.push_back(r.statusCode); },
            overrideErrorMsg));
        // The wait ends at any "Response Error [" line, so a test that calls this helper twice
        // must clear `logLines` in between, or the second wait is over at once. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(Pump([&] { return !LogLines("Response Error [").isEmpty(); }));
    }
    void StepSeconds(double seconds)
    {
        // Nine additions of 0.1 give slightly less than 0.9 in binary. Without the 1e-9 margin
        // StepSeconds(0.9) would take a tenth step and reach the full second after which the
        // sign-out toast is due.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Step(0.1);
    }
    int callbacks = 0;
    // Status codes in the order the error callback received them. Comparing with a one-element
    // list checks the code and also that the callback ran exactly once.
    std::vector<int> errors;
};
}

TEST_F(APIUtilsFailureTest, UnauthorizedWithoutTokenSignsNobodyOut)
{
    // The token decides here: the same kind of refusal signs the user out in the tests that set
    // one.
    store.accessToken.clear();
    CallFailing(401, R"({"Message":"Authorization has been denied"})");
    // Two seconds is well past the one-second delay of the sign-out toast, so a toast that was
    // wrongly scheduled would have shown up by now.
    StepSeconds(2);
    EXPECT_EQ(signOuts, 0);
    EXPECT_EQ(loginSceneStarts, 0);
    EXPECT_EQ(ToastTexts(), QStringList{kOops});
    EXPECT_EQ(errors, std::vector<int>{401});
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
}

TEST_F(APIUtilsFailureTest, ForbiddenWhileSignedInSignsOutThenToastsAfterOneSecond)
{
    store.accessToken = "tok";
    CallFailing(403, R"({"Message":"Forbidden"})");
    // Sign-out and login scene at once, no toast yet.
    EXPECT_EQ(signOuts, 1);
    EXPECT_EQ(loginSceneStarts, 1);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Login);
    // Taken after the sign-out has been seen, as the start of the one-second wait measured further
    // down.
    const double signedOutAt = Time::GameTime();
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(errors.empty());
    // The two waits bracket the delay: 0.9 seconds is still too early, and 0.9 + 0.3 = 1.2 seconds
    // is past it.
    StepSeconds(0.9);
    EXPECT_TRUE(toasts.empty());
    StepSeconds(0.3);
    // An ASSERT, because the next lines index both toasts. The list stands in parentheses since
    // the preprocessor would otherwise split the macro's arguments at the comma between the
    // braces.
    ASSERT_EQ(ToastTexts(), (QStringList{kLoggedOut, kOops}));
    EXPECT_EQ(toasts[0].level, ToastLevel::ERROR);
    EXPECT_EQ(toasts[0].seconds, 8.0f);
    // Time moves in steps of 0.1, so the toast can come up to one step away from the exact second;
    // 0.11 allows that step plus rounding.
    EXPECT_NEAR(toasts[0].gameTime - signedOutAt, 1.0, 0.11);
    EXPECT_EQ(toasts[1].level, ToastLevel::ERROR);
    // Equal times show that the generic toast does not start a wait of its own but follows the
    // sign-out toast in the same step.
    EXPECT_EQ(toasts[1].gameTime, toasts[0].gameTime);
    Step();
    EXPECT_EQ(errors, std::vector<int>{403});  // the caller hears of it after the toasts
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
}

TEST_F(APIUtilsFailureTest, OneSecondIsGameTimeAndStandsStillWhilePaused)
{
    store.accessToken = "tok";
    CallFailing(401, "{}");
    // With a scale of 0 the steps go on but game time does not. A delay counted in real or
    // unscaled time would run out during the three seconds below and show its toasts too early.
    Time::SetTimeScale(0);
    StepSeconds(3);
    EXPECT_TRUE(toasts.empty());
    Time::SetTimeScale(1);
    // None of the paused time counted, so nearly the whole second is still to be waited for; 1.1
    // covers it with one step to spare.
    StepSeconds(1.1);
    EXPECT_EQ(ToastTexts(), (QStringList{kLoggedOut, kOops}));
}

TEST_F(APIUtilsFailureTest, ForbiddenWithOwnMessageShowsOnlyTheSignOutToast)
{
    store.accessToken = "tok";
    // The last argument says that the caller shows its own message. It silences the generic and
    // the busy toast, even though the body holds the 429 marker, but not the notice that the user
    // was signed out.
    CallFailing(403, R"({"ExceptionMessage":"429"})", true);
    StepSeconds(2.5);
    EXPECT_EQ(signOuts, 1);
    EXPECT_EQ(ToastTexts(), QStringList{kLoggedOut});
    EXPECT_EQ(errors, std::vector<int>{403});
}

TEST_F(APIUtilsFailureTest, BusyServersMarkerInsideALongerMessageSignsOut)
{
    struct Row {
        const char* name;
        QString token;
        int status;
        const char* body;
        bool overrideErrorMsg;
        int signOuts;
        QStringList toasts;
    };
    // The marker counts only inside `ExceptionMessage` of a body that parses as JSON, whatever the
    // status and with or without a token. A 401 or 403 with a token is a separate reason to sign
    // out; when both apply, there are two toasts but a single sign-out.
    const std::vector<Row> rows = {
        {"429 inside the text, any status",
         "tok",
         500,
         R"json({"Message":"An error has occurred.","ExceptionMessage":"Upstream said: 429 Too Many Requests (retry later)"})json",
         false,
         1,
         {kBusy}},
        {"429 without a token still signs out", "", 503, R"({"ExceptionMessage":"code 429"})", false, 1, {kBusy}},
        {"401 with a token and 429: both toasts, one sign-out",
         "tok",
         401,
         R"({"ExceptionMessage":"429"})",
         false,
         1,
         {kLoggedOut, kBusy}},
        {"429 in Message only is not the marker", "tok", 500, R"({"Message":"429"})", false, 0, {kOops}},
        {"own message: marker not looked for", "tok", 500, R"({"ExceptionMessage":"429"})", true, 0, {}},
        {"body that does not parse: generic toast", "tok", 500, "<html>429</html>", false, 0, {kOops}},
    };
    for (const Row& row : rows) {
        // The rows share one fixture, so each begins with cleared results. Clearing `logLines`
        // matters most: CallFailing would take the error line of the row before for its own and
        // return before this reply was handled.
        signOuts = 0;
        toasts.clear();
        errors.clear();
        logLines.clear();
        store.accessToken = row.token;
        CallFailing(row.status, row.body, row.overrideErrorMsg);
        StepSeconds(2.5);
        EXPECT_EQ(signOuts, row.signOuts) << row.name;
        EXPECT_EQ(ToastTexts(), row.toasts) << row.name;
        EXPECT_EQ(errors, std::vector<int>{row.status}) << row.name;
        // `last()` must not be called on an empty list, and the row with its own message expects
        // no toasts, hence the check for emptiness first. Only the busy text is a warning.
        if (!row.toasts.isEmpty() && row.toasts.last() == kBusy) {
            EXPECT_EQ(toasts.back().level, ToastLevel::WARNING) << row.name;
        }
    }
}

TEST_F(APIUtilsFailureTest, ErrorLineAndBreadcrumb)
{
    CallFailing(500, R"({"Message":"boom"})");
    // The prefix includes the status, so the size check covers the path, the code and the absence
    // of a duplicate line at once.
    const QStringList lines = LogLines("Response Error [x/Call]: (500) ");
    ASSERT_EQ(lines.size(), 1);
    ASSERT_EQ(breadcrumbs.size(), 1);
    EXPECT_TRUE(breadcrumbs[0].startsWith("Request [x/Call]: GET ("));

    // The token endpoint's failures are ordinary lines, without breadcrumb.
    breadcrumbs.clear();
    logLines.clear();
    service.SetReply(RouteKey::Exact("POST", "/authenticate"), FakeReply::Json(R"({"error":"invalid_grant"})", 400));
    bool failed = false;
    // Here the form fields make up the request and the error callback is what ends the wait. The
    // route is matched without the query, while the log line keeps "?version=" as part of the
    // path.
    Start(APIUtils::POST_API_Call<Reply>(
        &store, "/authenticate?version=", {}, QList<FormField>{{"UserName", "u"}}, {},
        [&](const HttpReply&) { failed = true; }, true));
    ASSERT_TRUE(Pump([&] { return failed; }));
    EXPECT_EQ(LogLines("Response Error [/authenticate?version=]: (400) ").size(), 1);
    EXPECT_TRUE(breadcrumbs.isEmpty());
}

TEST_F(APIUtilsFailureTest, TimeOutIsAFailure)
{
    // Set before the call starts, so that this request ends by the short default. The service
    // never answers, which leaves the time-out as the only way for the call to finish.
    APIUtils::DefaultTimeoutMs = 150;
    service.SetFault(RouteKey::Exact("GET", "/api/x/Call"), Fault::NoReply());
    // A time-out reports status 0, so the start value has to be something else. With -1 the wait
    // can tell "not called yet" from "called with 0".
    int status = -1;
    Start(APIUtils::GET_API_Call<Reply>(
        &store, "x/Call", [&](Reply) { ++callbacks; }, [&](const HttpReply& r) { status = r.statusCode; }));
    ASSERT_TRUE(Pump([&] { return status >= 0; }));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(callbacks, 0);
    ASSERT_EQ(LogLines("Response Error [x/Call]: (0) ").size(), 1);
    EXPECT_TRUE(LogLines("Response Error [x/Call]: (0) ")[0].contains("timed out"));
    EXPECT_EQ(ToastTexts(), QStringList{kOops});
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
}

TEST_F(APIUtilsFailureTest, CallTimeOutOverridesTheDefault)
{
    service.SetFault(RouteKey::Exact("GET", "/api/x/Call"), Fault::NoReply());
    bool failed = false;
    // The call carries its own limit of 100 and the default is left alone. Pump gets an explicit
    // bound, so a call that ignored its own limit and hung on for longer would fail the test.
    Start(APIUtils::RunRequest<Reply>(APIUtils::CallTypes::GET, "x/Call",
                                      CallOptions().Token(QString()).NoToast().TimeoutMs(100).Store(&store), {},
                                      [&](const HttpReply&) { failed = true; }));
    EXPECT_TRUE(Pump([&] { return failed; }, 3000));
}

TEST_F(APIUtilsFailureTest, UnreachableServiceAndDroppedConnectionAreFailures)
{
    service.SetFault(RouteKey::Exact("GET", "/api/x/Call"), Fault::Drop());
    int dropped = -1;
    // The empty success callback is allowed. As with a time-out, a connection lost before any
    // reply gives status 0, so -1 again marks that nothing has been reported yet.
    Start(APIUtils::GET_API_Call<Reply>(&store, "x/Call", {}, [&](const HttpReply& r) { dropped = r.statusCode; }));
    ASSERT_TRUE(Pump([&] { return dropped >= 0; }));
    EXPECT_EQ(dropped, 0);

    // The store is a local object that the running call refers to, so the test waits for the error
    // before the store goes out of scope.
    FakeDataStore nowhere;
    nowhere.webserviceURL = "http://127.0.0.1:1";
    QString error;
    // This wait watches the error text instead of the status, which also shows that a failed
    // connection hands the caller a description.
    Start(APIUtils::GET_API_Call<Reply>(&nowhere, "x/Call", {}, [&](const HttpReply& r) { error = r.errorText; }));
    ASSERT_TRUE(Pump([&] { return !error.isEmpty(); }));
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
}

// It used to fail in silence: a screen then showed its "nothing yet" text for data it never got.
TEST_F(APIUtilsFailureTest, MalformedOrMistypedReplyIsLoggedWithTheGenericToastAndNoCallback)
{
    // Two ways for a reply to be unusable: text that is not complete JSON, and valid JSON with a
    // number where `Reply` has a text member. The log line has to end with the matching reason.
    const struct {
        const char* name;
        Fault fault;
        const char* reason;
    } rows[] = {
        {"cut-off JSON", Fault::Malformed(), "malformed JSON"},
        {"wrong-typed member", Fault::Status(200, R"({"Data":5,"Result":"Success"})"),
         "field 'Data' has the wrong type"},
    };
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Call"), kSuccess);
    for (const auto& row : rows) {
        logLines.clear();
        service.SetNextFault(RouteKey::Exact("GET", "/api/x/Call"), row.fault);
        Start(APIUtils::GET_API_Call<Reply>(
            &store, "x/Call", [&](Reply) { ++callbacks; },
            [&](const HttpReply& r) { errors.push_back(r.statusCode); }));
        // Neither callback runs for such a reply, so the registry is the only thing to wait on.
        // This works because a call is entered as soon as it starts, so the count cannot be zero
        // too early.
        ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0; })) << row.name;
        EXPECT_EQ(LogLines("[x/Call]: Reply does not parse: ").size(), 1) << row.name;
        EXPECT_TRUE(LogLines("[x/Call]: ")[0].endsWith(row.reason)) << row.name;
        // The reply is still logged as received, next to the line that says why it could not be
        // read.
        EXPECT_EQ(LogLines("Response [x/Call]: ").size(), 1) << row.name;
    }
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(errors.empty());
    // `toasts` is not cleared inside the loop, so its size must equal the number of rows: one
    // generic toast for each.
    ASSERT_EQ(toasts.size(), std::size(rows));
    for (const auto& toast : toasts) EXPECT_EQ(toast.text, kOops);

    // A caller that shows its own message gets no generic one.
    toasts.clear();
    service.SetNextFault(RouteKey::Exact("GET", "/api/x/Call"), Fault::Malformed());
    Start(APIUtils::GET_API_Call<Reply>(&store, "x/Call", [&](Reply) { ++callbacks; }, {}, true));
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0; }));
    EXPECT_TRUE(toasts.empty());
}

TEST_F(APIUtilsFailureTest, ReplyAfterANewSignInIsDropped)
{
    store.accessToken = "tok";
    // A 403 with a token set would normally sign the user out. That makes this reply a strict
    // check, because handling it in any way would leave a visible trace.
    service.SetReply(RouteKey::Exact("GET", "/api/x/Call"), FakeReply::Json("{}", 403));
    service.SetNextFault(RouteKey::Exact("GET", "/api/x/Call"), Fault::Delay(150));
    Start(APIUtils::GET_API_Call<Reply>(
        &store, "x/Call", [&](Reply) { ++callbacks; }, [&](const HttpReply& r) { errors.push_back(r.statusCode); }));
    // The request has to reach the service before the scene changes; the 150 delay then keeps its
    // reply under way while the new sign-in begins.
    ASSERT_TRUE(PumpUntilServed());
    SceneManager::Get().LoadScene(SceneNames::Login);  // new count, new registry
    ASSERT_TRUE(Pump([&] { return !LogLines("[x/Call]").isEmpty(); }));
    StepSeconds(2);
    // The whole list is compared, so this is the only line that names the call. Even its "Request
    // [" line is absent, since the reply is dropped before that is written.
    EXPECT_EQ(LogLines("[x/Call]"), QStringList{"[x/Call]: User logged out. Ignoring API callback"});
    EXPECT_TRUE(LogLines("Request [").isEmpty());
    EXPECT_TRUE(LogLines("Response").isEmpty());
    EXPECT_EQ(signOuts, 0);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(APIUtilsFailureTest, ThrowingCallbacksStillClearTheirEntries)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Ok"), kSuccess);
    service.SetReply(RouteKey::Exact("GET", "/api/x/Bad"), FakeReply::Json("{}", 500));
    // The two calls cover both kinds of throw: an exception with a text, which is logged, and a
    // plain int, which has none and is logged as "unknown error". They also cover both the success
    // and the error callback.
    Start(APIUtils::GET_API_Call<Reply>(&store, "x/Ok", [](Reply) { throw std::runtime_error("screen gone"); }));
    Start(APIUtils::GET_API_Call<Reply>(&store, "x/Bad", {}, [](const HttpReply&) { throw 42; }));
    EXPECT_EQ(APIUtils::RunningAPICalls(), 2);
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0; }));
    EXPECT_TRUE(Logged("[x/Ok]: screen gone"));
    EXPECT_TRUE(Logged("[x/Bad]: unknown error"));
}

TEST_F(APIUtilsFailureTest, FireAndForgetNeverEntersTheRegistry)
{
    service.SetReply(RouteKey::Exact("POST", "/api/Account/LogEvent"), FakeReply::Json("{}", 500));
    std::vector<int> counts;
    // The final argument makes this a call that nobody waits for. Its 500 therefore leads to no
    // toast, no log line and no error callback, unlike the same failure in an ordinary call.
    Start(APIUtils::POST_API_Call<Reply>(
        &store, "Account/LogEvent&type=x", "{}", {}, [&](Reply) { ++callbacks; },
        [&](const HttpReply& r) { errors.push_back(r.statusCode); }, false, true));
    counts.push_back(APIUtils::RunningAPICalls());
    // No callback will come, so the wait ends when the service has recorded the request. The
    // registry is sampled on each turn, which would catch an entry that existed only for a moment.
    ASSERT_TRUE(Pump([&] {
        counts.push_back(APIUtils::RunningAPICalls());
        return service.Log().Count() == 1;
    }));
    StepSeconds(2);
    counts.push_back(APIUtils::RunningAPICalls());
    // The number of zeros equals the number of samples only if every sample was zero. The cast
    // avoids comparing a signed with an unsigned value.
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 0), static_cast<long>(counts.size()));
    EXPECT_TRUE(LogLines("Request [").isEmpty());
    EXPECT_TRUE(LogLines("Response").isEmpty());
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(APIUtilsFailureTest, OwnerDestroyedBeforeTheReplyRemovesItsEntry)
{
    service.SetFault(RouteKey::Exact("GET", "/api/x/Call"), Fault::NoReply());
    auto* object = new EngineObject("Screen", CurrentScene().Root());
    Owner* owner = Engine::AddComponent<Owner>(object);
    owner->StartTask(APIUtils::GET_API_Call<Reply>(&store, "x/Call", [&](Reply) { ++callbacks; }));
    // Waiting until the service has the request makes sure that it is really pending when its
    // owner goes. As no reply ever comes, only the destruction can remove the entry.
    ASSERT_TRUE(PumpUntilServed());
    EXPECT_EQ(APIUtils::RunningAPICalls(), 1);
    Engine::Destroy(object);
    Step();
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
    EXPECT_EQ(APIUtils::Transport().PendingCount(), 0);  // the request went with it
}

TEST_F(APIUtilsFailureTest, SignOutToastsShowEvenWhenTheCallersScreenIsGone)
{
    store.accessToken = "tok";
    service.SetReply(RouteKey::Exact("GET", "/api/x/Call"), FakeReply::Json("{}", 401));
    auto* object = new EngineObject("Screen", CurrentScene().Root());
    Owner* owner = Engine::AddComponent<Owner>(object);
    owner->StartTask(APIUtils::GET_API_Call<Reply>(&store, "x/Call", {},
                                                   [&](const HttpReply& r) { errors.push_back(r.statusCode); }));
    // The sign-out comes first and its toasts a second later. In between, the login scene takes
    // away the object that owns the task, so the delayed toasts must not depend on that owner.
    ASSERT_TRUE(Pump([&] { return signOuts == 1; }));
    StepSeconds(1.2);  // the login scene has replaced the screen
    EXPECT_EQ(ToastTexts(), (QStringList{kLoggedOut, kOops}));
    EXPECT_TRUE(errors.empty());  // its screen is gone: nobody to tell
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
}

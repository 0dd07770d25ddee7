// The awaitable forms: a task reads the reply or the failure where it asked; the request and
// its log lines are the callback forms'; a reply after the owner is gone touches nothing.
#include "tests/core/net/ApiFixture.h"
#include "tests/core/net/TaskOwner.h"

#include "engine/net/HttpClient.h"

namespace {
using Outcome = Awaited<Reply>;

// Endpoint, body and form are taken by value so that they live in the coroutine's frame while it
// is suspended. Store and result are bare pointers and have to outlive the task.
Task AwaitPost(IApiDataStore* store, QString endPoint, QString json, APIUtils::Form form, Outcome* out)
{
    ApiResult<Reply> r =
        co_await APIUtils::Post<Reply>(endPoint, CallOptions().Json(json).Form(std::move(form)).Store(store));
    out->result = std::move(r);
    out->done = true;
}

// OnStore ties the request to the store instead of to the task awaiting it, so destroying that
// task does not end the call. That is the one difference from the plain awaited read.
Task AwaitOnStore(IApiDataStore* store, QString endPoint, Outcome* out)
{
    ApiResult<Reply> r = co_await APIUtils::Get<Reply>(endPoint, CallOptions().Store(store).OnStore());
    out->result = std::move(r);
    out->done = true;
}

class APIUtilsAwaitTest : public ApiFixture {};
}

TEST_F(APIUtilsAwaitTest, ATaskReadsTheReplyAndTheLogIsTheCallbackForms)
{
    // The endpoint "x/Call" arrives under "/api/", so the service is keyed by the full path.
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Call"), kSuccess);
    store.accessToken = "tok";
    Outcome awaited;
    Start(AwaitGet(&store, "x/Call", &awaited));
    ASSERT_TRUE(Pump([&] { return awaited.done; }));
    ASSERT_TRUE(awaited.result->Ok());
    EXPECT_EQ(awaited.result->Value().Data, "ok");
    // Kept before the log is cleared for the callback form. "Re" takes in the Request, Reply and
    // Response lines alike.
    const QStringList awaitedLines = LogLines("Re");
    // A copy, since the second call puts another request last in the log.
    const RecordedRequest awaitedRequest = *service.Log().Last();

    logLines.clear();
    bool delivered = false;
    Start(APIUtils::GET_API_Call<Reply>(&store, "x/Call", [&](Reply) { delivered = true; }));
    ASSERT_TRUE(Pump([&] { return delivered; }));
    const RecordedRequest callbackRequest = *service.Log().Last();
    EXPECT_EQ(awaitedRequest.path, callbackRequest.path);
    EXPECT_EQ(awaitedRequest.Header("Authorization"), callbackRequest.Header("Authorization"));
    EXPECT_EQ(awaitedRequest.Header("Accept"), callbackRequest.Header("Accept"));
    ASSERT_EQ(awaitedLines.size(), LogLines("Re").size());
    // section('(', 0, 0) is the text before the first '(', where the elapsed time begins.
    for (int i = 0; i < awaitedLines.size(); ++i)  // the same lines but for the elapsed time
        EXPECT_EQ(awaitedLines[i].section('(', 0, 0), LogLines("Re")[i].section('(', 0, 0));
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
}

TEST_F(APIUtilsAwaitTest, APostSendsTheFormAsTheCallbackFormDoes)
{
    // An endpoint that starts with a slash is served at that path itself, with no "/api" before
    // it.
    service.SetJsonReply(RouteKey::Exact("POST", "/authenticate"), kSuccess);
    Outcome awaited;
    // The space in "a b" needs encoding in a form body, so the comparison of bodies below also
    // covers how the two forms escape values.
    Start(AwaitPost(&store, "/authenticate?version=1", {},
                    QList<FormField>{{"UserName", "a b"}, {"grant_type", "password"}}, &awaited));
    ASSERT_TRUE(Pump([&] { return awaited.done; }));
    EXPECT_TRUE(awaited.result->Ok());
    const RecordedRequest awaitedRequest = *service.Log().Last();

    bool delivered = false;
    Start(APIUtils::POST_API_Call<Reply>(&store, "/authenticate?version=1", {},
                                         QList<FormField>{{"UserName", "a b"}, {"grant_type", "password"}},
                                         [&](Reply) { delivered = true; }));
    ASSERT_TRUE(Pump([&] { return delivered; }));
    const RecordedRequest callbackRequest = *service.Log().Last();
    EXPECT_EQ(awaitedRequest.verb, "POST");
    EXPECT_EQ(awaitedRequest.rawQuery, callbackRequest.rawQuery);
    EXPECT_EQ(awaitedRequest.body, callbackRequest.body);
    EXPECT_EQ(awaitedRequest.Header("Content-Type"), callbackRequest.Header("Content-Type"));
}

// A way for the service to fail and what the awaiting task must read from the failure. The message
// is matched by a part of it, the body as a whole.
struct FailureRow {
    const char* name;
    Fault fault;
    int status;
    bool timedOut;
    const char* messagePart;
    const char* body;
};

TEST_F(APIUtilsAwaitTest, FailuresCarryStatusMessageTimeOutAndBody)
{
    // Keeps the row without a reply short, as it has to sit out the whole time-out.
    APIUtils::DefaultTimeoutMs = 150;
    // The last row fails with status 200: the service answered, but the reply could not be read.
    // Callers must therefore ask Ok() and not judge by the status.
    const FailureRow rows[] = {
        {"500 with the service's error record", Fault::Status(500, R"({"Message":"down"})"), 500, false, "",
         R"({"Message":"down"})"},
        {"404", Fault::Status(404, "{}"), 404, false, "", "{}"},
        {"no reply within the time-out", Fault::NoReply(), 0, true, "timed out", ""},
        {"connection dropped", Fault::Drop(), 0, false, "", ""},
        {"reply that does not parse", Fault::Malformed(), 200, false, "Reply does not parse", ""},
    };
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Call"), kSuccess);
    for (const FailureRow& row : rows) {
        // Takes away the fault of the row before, so that just this row's applies.
        service.ClearFaults();
        service.SetFault(RouteKey::Exact("GET", "/api/x/Call"), row.fault);
        Outcome out;
        Start(AwaitGet(&store, "x/Call", &out));
        ASSERT_TRUE(Pump([&] { return out.done; })) << row.name;
        ASSERT_FALSE(out.result->Ok()) << row.name;
        EXPECT_FALSE(out.result->IsDropped()) << row.name;
        const ApiFailure& f = out.result->Failure();
        EXPECT_EQ(f.status, row.status) << row.name;
        EXPECT_EQ(f.timedOut, row.timedOut) << row.name;
        EXPECT_FALSE(f.message.isEmpty()) << row.name;
        EXPECT_TRUE(f.message.contains(row.messagePart)) << row.name << ": " << f.message.toStdString();
        // The body is compared where the row gives one; other rows leave it unchecked.
        if (*row.body) {
            EXPECT_EQ(f.body, QByteArray(row.body)) << row.name;
        }
    }
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
}

TEST_F(APIUtilsAwaitTest, AReplyAfterASignInMeanwhileIsDropped)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Call"), kSuccess);
    service.SetNextFault(RouteKey::Exact("GET", "/api/x/Call"), Fault::Delay(100));
    Outcome out;
    Start(AwaitGet(&store, "x/Call", &out));
    // The request has to be in before the login count moves, and the 100 ms delay keeps the reply
    // out until after it has.
    ASSERT_TRUE(PumpUntilServed());
    ++store.loginCount;
    ASSERT_TRUE(Pump([&] { return out.done; }));
    EXPECT_TRUE(out.result->IsDropped());
    // Dropped is a third outcome beside a value and a failure, so code that awaits must allow for
    // it before it reads either.
    EXPECT_FALSE(out.result->Ok());
    EXPECT_EQ(LogLines("Response [").size(), 0);
}

TEST_F(APIUtilsAwaitTest, AReplyAfterItsOwnerIsGoneTouchesNothing)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Slow"), kSuccess);
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Later"), kSuccess);
    service.SetFault(RouteKey::Exact("GET", "/api/x/Slow"), Fault::Delay(120));
    service.SetFault(RouteKey::Exact("GET", "/api/x/Later"), Fault::Delay(120));
    auto* object = new EngineObject("Screen", CurrentScene().Root());
    Owner* owner = Engine::AddComponent<Owner>(object);
    // The frame lives on the heap, as a screen's members would: after the owner goes, a
    // late write there would be caught by the sanitized build.
    auto gone = std::make_unique<Outcome>();
    owner->StartTask(AwaitGet(&store, "x/Slow", gone.get()));
    // Makes sure the request is really under way; an owner destroyed before that would prove
    // nothing about a late reply.
    ASSERT_TRUE(PumpUntilServed());
    EXPECT_EQ(APIUtils::RunningAPICalls(), 1);
    Engine::Destroy(object);
    // The counts are read after a frame has run, once the destroyed object and its tasks are gone.
    Step();
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
    EXPECT_EQ(APIUtils::Transport().PendingCount(), 0);  // the request went with its task

    // A later call with the same delay has its reply: the first one's would have come by now.
    Outcome later;
    Start(AwaitGet(&store, "x/Later", &later));
    ASSERT_TRUE(Pump([&] { return later.done; }));
    EXPECT_TRUE(later.result->Ok());
    // The result was allocated apart from the owner, so it can still be read here. Both fields
    // must be as they were made, which shows that the task never resumed.
    EXPECT_FALSE(gone->done);
    EXPECT_FALSE(gone->result.has_value());
    EXPECT_TRUE(LogLines("Request [x/Slow]").isEmpty());
}

// The counterpart of the test before: same delay and same destroyed owner, but the call belongs to
// the store.
TEST_F(APIUtilsAwaitTest, ACallOnTheStoreOutlivesTheTaskThatAwaitsIt)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Slow"), kSuccess);
    service.SetFault(RouteKey::Exact("GET", "/api/x/Slow"), Fault::Delay(120));
    auto* object = new EngineObject("Screen", CurrentScene().Root());
    Owner* owner = Engine::AddComponent<Owner>(object);
    auto gone = std::make_unique<Outcome>();
    owner->StartTask(AwaitOnStore(&store, "x/Slow", gone.get()));
    ASSERT_TRUE(PumpUntilServed());
    Engine::Destroy(object);
    Step();
    EXPECT_EQ(APIUtils::RunningAPICalls(), 1);  // still out, on the store
    // The call runs to its end with nobody awaiting it: its reply is logged once, while the result
    // of the destroyed task stays untouched.
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0; }));
    EXPECT_EQ(LogLines("Reply [x/Slow]").size(), 1);
    EXPECT_FALSE(gone->done);

    // With a task that stays alive, the same form hands over its value as usual.
    Outcome kept;
    Start(AwaitOnStore(&store, "x/Slow", &kept));
    ASSERT_TRUE(Pump([&] { return kept.done; }));
    ASSERT_TRUE(kept.result->Ok());
    EXPECT_EQ(kept.result->Value().Data, "ok");
}

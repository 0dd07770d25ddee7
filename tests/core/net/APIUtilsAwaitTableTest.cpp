// The awaited forms against the callback forms, call by call: a read, a write and a multipart
// write, each answered, refused with a 500, timed out, cut off, and answered after a sign-out.
// Both forms must send the same request and leave the same log lines and toasts; the awaited
// one then reads what the callbacks would have been told.
#include "tests/core/net/ApiFixture.h"

#include <QRegularExpression>

namespace {
const QString kOops = "Oops, something went wrong. Please try again later.";

// One call under test. The endpoint is written as callers write it, with its query after an '&';
// the route is the bare path, used both to key the service's reply and fault and to check the path
// that arrived.
struct CallRow {
    const char* name;
    ApiCallType verb;
    const char* endPoint;
    const char* route;  // as the service sees it
    CallOptions options;
};

// How the service, or the user, ends the call. Prepare turns the value into a fault, RunUntil adds
// the sign-in, and the test's switch holds what the caller must then see.
enum class Ending { Answered, Status500, TimedOut, ConnectionDropped, SignedOutMeanwhile };

struct EndingRow {
    const char* name;
    Ending ending;
};

// What one call left behind, the elapsed times aside.
struct Trace {
    std::size_t requests = 0;
    std::string verb, path, query, body, contentType, authorization, accept;
    std::vector<std::pair<std::string, std::string>> parts;  // multipart: name, content
    QStringList lines;
    QStringList toasts;
    bool operator==(const Trace&) const = default;
};

// Lets one coroutine serve all verbs. The return after the switch covers a value outside the four
// cases, so that no path falls off the end.
Awaitable<ApiResult<Reply>> Call(const CallRow& row)
{
    switch (row.verb) {
    case ApiCallType::GET: return APIUtils::Get<Reply>(row.endPoint, row.options);
    case ApiCallType::POST: return APIUtils::Post<Reply>(row.endPoint, row.options);
    case ApiCallType::PUT: return APIUtils::Put<Reply>(row.endPoint, row.options);
    case ApiCallType::DELETE: return APIUtils::Delete<Reply>(row.endPoint, row.options);
    }
    return APIUtils::Get<Reply>(row.endPoint, row.options);
}

// Row and result are passed by pointer and used after the suspension, so both must outlive the
// task. The result is stored before `done` is set, since the test stops pumping on `done`.
Task AwaitCall(const CallRow* row, Awaited<Reply>* out)
{
    ApiResult<Reply> r = co_await Call(*row);
    out->result = std::move(r);
    out->done = true;
}

// What the callback form told its caller.
struct Told {
    // Set once the task has finished, whichever callback ran. After a sign-out neither runs, and
    // this flag is then the sole sign that the call is over.
    bool ended = false;
    std::optional<Reply> reply;
    std::optional<HttpReply> failed;
};

// The callbacks write through `told` while this task is suspended, so it must live until `ended`
// is set.
Task CallBack(const CallRow* row, Told* told)
{
    Task call = APIUtils::RunRequest<Reply>(
        row->verb, row->endPoint, row->options, [told](Reply r) { told->reply = std::move(r); },
        [told](const HttpReply& r) { told->failed = r; });
    co_await call;
    told->ended = true;
}

class APIUtilsAwaitTable : public ApiFixture, public ::testing::WithParamInterface<std::tuple<CallRow, EndingRow>> {
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        store.accessToken = "tok";
        // Short enough to keep the timed-out rows quick, yet well above the 100 ms delay of the
        // signed-out rows, which must end by an answer and not by a time-out.
        APIUtils::DefaultTimeoutMs = 300;
    }

    // Runs before each of the two forms so that they start from the same state. The order matters:
    // old faults go first so the warming call succeeds, its log lines and request are then wiped
    // so that Take sees the tested call alone, and the new fault is set last.
    void Prepare(const CallRow& call, Ending ending)
    {
        toasts.clear();
        service.ClearFaults();
        const RouteKey key = RouteKey::Exact(call.verb == ApiCallType::GET    ? "GET"
                                             : call.verb == ApiCallType::PUT  ? "PUT"
                                             : call.verb == ApiCallType::POST ? "POST"
                                                                              : "DELETE",
                                             call.route);
        service.SetJsonReply(key, kSuccess);
        // Both forms start with a connection that a call before them left open: whether the
        // transport sends a dropped request again depends on that, not on the form.
        service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Warm"), kSuccess);
        Awaited<Reply> warm;
        Start(AwaitGet(&store, "x/Warm", &warm));
        ASSERT_TRUE(Pump([&] { return warm.done; }));
        logLines.clear();
        service.Log().Clear();
        switch (ending) {
        case Ending::Answered: break;
        case Ending::Status500: service.SetFault(key, Fault::Status(500, R"({"Message":"down"})")); break;
        case Ending::TimedOut: service.SetFault(key, Fault::NoReply()); break;
        case Ending::ConnectionDropped: service.SetFault(key, Fault::Drop()); break;
        case Ending::SignedOutMeanwhile: service.SetFault(key, Fault::Delay(100)); break;
        }
    }

    // Runs until `ended`, signing in anew once the request is in where the row says so.
    void RunUntil(Ending ending, const std::function<bool()>& ended)
    {
        // The login count may change once the request has reached the service and before the
        // delayed answer is back. Changed earlier, the call would simply belong to the new login
        // and its reply would be delivered.
        if (ending == Ending::SignedOutMeanwhile) {
            ASSERT_TRUE(PumpUntilServed());
            ++store.loginCount;
        }
        ASSERT_TRUE(Pump(ended, 5000));
    }

    // Copies what is left of the call out of the service's log, the log lines and the toasts,
    // because the Prepare for the second form clears them. If no request arrived, the request
    // fields stay empty and the count is 0.
    Trace Take() const
    {
        Trace t;
        const std::vector<RecordedRequest> all = service.Log().All();
        // A dropped connection may bring the transport's own second try: the same for both.
        t.requests = all.size();
        if (!all.empty()) {
            // The last request stands for the call where the transport has tried twice.
            const RecordedRequest& r = all.back();
            t.verb = r.verb;
            t.path = r.path;
            t.query = r.rawQuery;
            // Cuts the parameters off, so "multipart/form-data; boundary=..." leaves
            // "multipart/form-data". Without a ';' find returns npos and the whole value stays.
            t.contentType = r.Header("Content-Type").substr(0, r.Header("Content-Type").find(';'));
            t.authorization = r.Header("Authorization");
            t.accept = r.Header("Accept");
            // A multipart body is framed by a boundary made anew for each request.
            if (r.parts.empty()) t.body = r.body;
            for (const UploadedPart& part : r.parts) t.parts.emplace_back(part.name, part.content);
        }
        // The time taken differs from run to run: "(37ms)" becomes "(ms)" before lines are
        // compared.
        static const QRegularExpression elapsed(QStringLiteral("\\(\\d+ms\\)"));
        // The line is taken by value because replace edits it in place, and the log must stay as
        // it is.
        for (QString line : logLines) t.lines << line.replace(elapsed, QStringLiteral("(ms)"));
        t.toasts = ToastTexts();
        return t;
    }
};

TEST_P(APIUtilsAwaitTable, SameRequestLinesAndToastsAsTheCallbackForm)
{
    const CallRow& call = std::get<0>(GetParam());
    const Ending ending = std::get<1>(GetParam()).ending;

    Prepare(call, ending);
    // Must outlive the task started next, which RunUntil waits for; the same goes for `awaited`
    // below.
    Told told;
    Start(CallBack(&call, &told));
    RunUntil(ending, [&] { return told.ended; });
    const Trace byCallback = Take();

    Prepare(call, ending);
    Awaited<Reply> awaited;
    Start(AwaitCall(&call, &awaited));
    RunUntil(ending, [&] { return awaited.done; });
    const Trace byAwait = Take();

    // Without this, two forms that both sent nothing would count as equal.
    EXPECT_GE(byAwait.requests, 1u);
    EXPECT_EQ(byAwait.requests, byCallback.requests);
    EXPECT_EQ(byAwait.verb, byCallback.verb);
    // Path and token are held against fixed values too, so a mistake shared by both forms does not
    // pass as agreement.
    EXPECT_EQ(byAwait.path, call.route);
    EXPECT_EQ(byAwait.query, byCallback.query);
    EXPECT_EQ(byAwait.body, byCallback.body);
    EXPECT_EQ(byAwait.parts, byCallback.parts);
    EXPECT_EQ(byAwait.contentType, byCallback.contentType);
    EXPECT_EQ(byAwait.authorization, "Bearer tok");
    EXPECT_EQ(byAwait.authorization, byCallback.authorization);
    EXPECT_EQ(byAwait.accept, byCallback.accept);
    EXPECT_EQ(byAwait.lines, byCallback.lines);
    EXPECT_EQ(byAwait.toasts, byCallback.toasts);
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);

    const ApiResult<Reply>& r = *awaited.result;
    switch (ending) {
    case Ending::Answered:
        ASSERT_TRUE(r.Ok());
        EXPECT_EQ(r.Value().Data, "ok");
        ASSERT_TRUE(told.reply.has_value());
        EXPECT_FALSE(told.failed.has_value());
        EXPECT_TRUE(byAwait.toasts.isEmpty());
        break;
    case Ending::Status500:
    case Ending::TimedOut:
    case Ending::ConnectionDropped:
        ASSERT_FALSE(r.Ok());
        EXPECT_FALSE(r.IsDropped());
        ASSERT_TRUE(told.failed.has_value());
        EXPECT_FALSE(told.reply.has_value());
        EXPECT_EQ(r.Failure().status, told.failed->statusCode);
        // A timed-out or dropped call has no HTTP status and reports 0; `timedOut` on the next
        // line tells those two apart.
        EXPECT_EQ(r.Failure().status, ending == Ending::Status500 ? 500 : 0);
        EXPECT_EQ(r.Failure().timedOut, ending == Ending::TimedOut);
        EXPECT_EQ(r.Failure().message, told.failed->errorText);
        // Exactly one toast: the awaited form shows it by itself, as the callback form does, and
        // the caller need not add another.
        EXPECT_EQ(byAwait.toasts, QStringList{kOops});
        break;
    case Ending::SignedOutMeanwhile:
        EXPECT_TRUE(r.IsDropped());
        // A dropped result is the awaited counterpart of neither callback being called.
        EXPECT_FALSE(told.reply.has_value() || told.failed.has_value());
        EXPECT_TRUE(byAwait.toasts.isEmpty());
        EXPECT_EQ(byAwait.lines.filter("User logged out. Ignoring API callback").size(), 1);
        EXPECT_TRUE(byAwait.lines.filter("Request [").isEmpty());
        break;
    }
}

// The multipart row passes its file bytes with an explicit length. The names become part of the
// test names, so they keep to letters and digits; the same holds for the endings below.
const CallRow kCalls[] = {
    {"Read", ApiCallType::GET, "x/Read&id=7", "/api/x/Read", {}},
    {"Write", ApiCallType::PUT, "x/Write&id=7", "/api/x/Write", CallOptions().Json(R"({"Name":"Ann"})")},
    {"MultipartWrite",
     ApiCallType::POST,
     "x/Upload",
     "/api/x/Upload",
     CallOptions().Multipart({MultipartPart::Field("Kind", "picture"),
                              MultipartPart::File("File", "a.png", QByteArray("\x89PNG", 4), "image/png")})},
};

const EndingRow kEndings[] = {
    {"Answered", Ending::Answered},
    {"Status500", Ending::Status500},
    {"TimedOut", Ending::TimedOut},
    {"ConnectionDropped", Ending::ConnectionDropped},
    {"SignedOutMeanwhile", Ending::SignedOutMeanwhile},
};

// Three calls by five endings make fifteen tests, named by joining both names, as in
// "Write_TimedOut".
INSTANTIATE_TEST_SUITE_P(Calls, APIUtilsAwaitTable,
                         ::testing::Combine(::testing::ValuesIn(kCalls), ::testing::ValuesIn(kEndings)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });
}  // namespace

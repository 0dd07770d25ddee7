/*
 * Drives the HTTP client against a fake service and checks both ends of the exchange: the reply as
 * the caller's callback gets it, and the request as the service recorded it. A test registers a
 * route or a fault first, then sends, then reads service.Log(); a route set after the send could
 * come too late for the request. SendAndWait hands back something that may be empty, so the tests
 * assert on it before they look inside. Failures without an HTTP answer are told apart by status
 * 0, timedOut and errorText.
 */
#include "tests/engine/net/HttpClientFixture.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

#include <stdexcept>

namespace {
std::string Std(const QByteArray& bytes) { return bytes.toStdString(); }

// hasBody steers two things at once: whether the request gets a body and which text the echoed
// reply must hold. sentVerb is the verb as text on the wire, kept apart from the enum so that the
// mapping itself is under test.
struct VerbCase {
    const char* name;
    HttpVerb verb;
    const char* sentVerb;
    bool hasBody;
};
// googletest finds this overload by the argument's namespace and prints the case name instead of
// the struct's raw bytes, so it has to stay in the same namespace as VerbCase.
void PrintTo(const VerbCase& c, std::ostream* os) { *os << c.name; }
class HttpClientVerbTest : public HttpClientFixture, public ::testing::WithParamInterface<VerbCase> {};
}

TEST_P(HttpClientVerbTest, SendsTheVerbAndReadsTheReplyBody)
{
    // The handler echoes verb and body by plain concatenation, without JSON escaping, so a test
    // body must hold no quotes or backslashes. For Post the reply is
    // {"verb":"POST","body":"payload"}.
    service.SetRoute(RouteKey::Prefix("*", "/api/"), [](const RecordedRequest& request) {
        return FakeReply::Json(R"({"verb":")" + request.verb + R"(","body":")" + request.body + "\"}");
    });
    HttpRequest request;
    request.verb = GetParam().verb;
    request.url = Url("/api/Things/One?id=4");
    // Without a body the request keeps its default one; the PostEmpty case shows that such a POST
    // still goes out as POST and arrives with an empty body.
    if (GetParam().hasBody) request.body = HttpBody::Json("payload");

    const auto reply = SendAndWait(request);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->Ok()) << qPrintable(reply->errorText);
    EXPECT_EQ(reply->statusCode, 200);
    const std::string body = GetParam().hasBody ? "payload" : "";
    EXPECT_EQ(Std(reply->body), R"({"verb":")" + std::string(GetParam().sentVerb) + R"(","body":")" + body + "\"}");
    EXPECT_EQ(reply->contentType, "application/json");
    const auto sent = service.Log().Last();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->verb, GetParam().sentVerb);
    // The service records path and query apart: "/api/Things/One?id=4" gives this path, and id is
    // read with QueryValue.
    EXPECT_EQ(sent->path, "/api/Things/One");
    EXPECT_EQ(sent->QueryValue("id"), "4");
}

// The last argument supplies the test name suffix, as in
// SendsTheVerbAndReadsTheReplyBody/PostEmpty. googletest wants these names unique and without
// spaces or punctuation, so a new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Verbs, HttpClientVerbTest,
                         ::testing::Values(VerbCase{"Get", HttpVerb::Get, "GET", false},
                                           VerbCase{"Post", HttpVerb::Post, "POST", true},
                                           VerbCase{"PostEmpty", HttpVerb::Post, "POST", false},
                                           VerbCase{"Put", HttpVerb::Put, "PUT", true},
                                           VerbCase{"Delete", HttpVerb::Delete, "DELETE", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientFixture, FormFieldsKeepTheirOrderAndSurviveEncoding)
{
    service.SetJsonReply(RouteKey::Exact("POST", "/token"), "{}");
    const auto reply = SendAndWait(HttpRequest::Post(
        Url("/token"),
        HttpBody::Form({{"z", "1"}, {"grant type", "two words"}, {"m&", QString::fromUtf8("\xC3\xBC+=")}})));
    ASSERT_TRUE(reply && reply->Ok());
    const auto sent = service.Log().Last();
    // Keys and values are both percent-encoded: a space becomes %20 rather than a plus, and the
    // "&" inside a key becomes %26, since a bare one would split the pair. "z" stays in front
    // although it sorts last, which shows that the pairs are not reordered.
    EXPECT_EQ(sent->body, "z=1&grant%20type=two%20words&m%26=%C3%BC%2B%3D");
    EXPECT_EQ(sent->Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(sent->FormFields(), (TextPairs{{"z", "1"}, {"grant type", "two words"}, {"m&", "\xC3\xBC+="}}));
}

TEST_F(HttpClientFixture, JsonBodyIsSentAsItsUtf8Bytes)
{
    service.SetJsonReply(RouteKey::Exact("PUT", "/json"), "{}");
    const QString json = QString::fromUtf8("{\"sName\":\"Zo\xC3\xAB \xE2\x9C\x93\",\"n\":[1,2]}");
    const auto reply = SendAndWait(HttpRequest::Put(Url("/json"), HttpBody::Json(json)));
    ASSERT_TRUE(reply && reply->Ok());
    const auto sent = service.Log().Last();
    EXPECT_EQ(sent->body, "{\"sName\":\"Zo\xC3\xAB \xE2\x9C\x93\",\"n\":[1,2]}");
    EXPECT_EQ(sent->Header("Content-Type"), "application/json");
}

TEST_F(HttpClientFixture, MultipartSendsFieldsAndFiles)
{
    service.SetJsonReply(RouteKey::Exact("POST", "/upload"), "{}");
    // The length is given because the data holds a zero byte, where a constructor without a length
    // would stop. The ten bytes also include line breaks, so a transfer that treats the file as
    // text would damage them.
    const QByteArray file("\x89PNG\r\n\x1a\n\0\1", 10);
    const auto reply = SendAndWait(
        HttpRequest::Post(Url("/upload"), HttpBody::Multipart({
                                              MultipartPart::Field("sNote", QString::fromUtf8("hello \xC3\xA9")),
                                              MultipartPart::File("image", "face.png", file, "image/png"),
                                          })));
    ASSERT_TRUE(reply && reply->Ok()) << qPrintable(reply->errorText);
    const auto sent = service.Log().Last();
    // rfind with start position 0 can match at the very beginning alone, which makes this a prefix
    // check; the boundary that follows is left open because the test cannot know it.
    EXPECT_EQ(sent->Header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    ASSERT_EQ(sent->parts.size(), 2u);
    // Parts are told apart by name, not by index, so the test makes no demand on their order.
    for (const UploadedPart& part : sent->parts) {
        if (part.name == "image") {
            EXPECT_EQ(part.fileName, "face.png");
            EXPECT_EQ(part.contentType, "image/png");
            EXPECT_EQ(part.content, Std(file));
        } else {
            EXPECT_EQ(part.name, "sNote");
            EXPECT_EQ(part.content, "hello \xC3\xA9");
        }
    }
}

TEST_F(HttpClientFixture, MultipartKeepsItsBoundaryOverACallerContentType)
{
    service.SetJsonReply(RouteKey::Exact("POST", "/upload"), "{}");
    HttpRequest request = HttpRequest::Post(Url("/upload"), HttpBody::Multipart({MultipartPart::Field("a", "1")}));
    // The service needs the boundary from the Content-Type header to split the body. Had this
    // value replaced the multipart one, no part could be found; the single part in the log proves
    // that the header survived. Other body kinds do give way to the caller's header.
    request.SetHeader("Content-Type", "application/json");
    ASSERT_TRUE(SendAndWait(request));
    EXPECT_EQ(service.Log().Last()->parts.size(), 1u);
}

TEST_F(HttpClientFixture, SendsRequestHeadersAndReadsReplyHeaders)
{
    FakeReply answer = FakeReply::Json("{}");
    answer.headers = {{"X-Trace", "t-1"}};
    service.SetReply(RouteKey::Exact("GET", "/h"), answer);
    HttpRequest request = HttpRequest::Get(Url("/h"));
    // SetHeader returns the request, so calls can be chained. Content-Type is set here on a GET
    // without a body, and the test expects it to be sent all the same.
    request.SetHeader("Authorization", "Bearer abc")
        .SetHeader("Accept", "*/*")
        .SetHeader("Content-Type", "application/json");
    request.SetHeader("accept", "application/json");  // replaces, whatever the letter case
    const auto reply = SendAndWait(request);
    ASSERT_TRUE(reply && reply->Ok());
    const auto sent = service.Log().Last();
    EXPECT_EQ(sent->Header("Authorization"), "Bearer abc");
    EXPECT_EQ(sent->Header("Accept"), "application/json");
    EXPECT_EQ(sent->Header("Content-Type"), "application/json");
    // The reply header was set as "X-Trace" and is looked up in lower case, so the lookup must
    // ignore letter case. A header that is not there reads as an empty string, not as an error.
    EXPECT_EQ(reply->Header("x-trace"), "t-1");
    EXPECT_EQ(reply->Header("X-Missing"), "");
}

TEST_F(HttpClientFixture, CallerContentTypeWinsOverTheBodys)
{
    service.SetJsonReply(RouteKey::Exact("POST", "/raw"), "{}");
    HttpRequest request = HttpRequest::Post(Url("/raw"), HttpBody::Raw("a,b", "text/csv"));
    // The body brings its own type, text/csv, and the explicit header has to win over it while the
    // body bytes stay as they are.
    request.SetHeader("Content-Type", "text/plain");
    ASSERT_TRUE(SendAndWait(request));
    EXPECT_EQ(service.Log().Last()->Header("Content-Type"), "text/plain");
    EXPECT_EQ(service.Log().Last()->body, "a,b");
}

TEST_F(HttpClientFixture, HttpErrorKeepsStatusAndBody)
{
    // The body mentions 429 while the status is 500, so a client that took its status from the
    // message text would be caught.
    service.SetFault(RouteKey::Exact("GET", "/e"), Fault::Status(500, R"({"ExceptionMessage":"429 busy"})"));
    const auto reply = SendAndWait(HttpRequest::Get(Url("/e")));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->Ok());
    EXPECT_EQ(reply->statusCode, 500);
    EXPECT_FALSE(reply->errorText.isEmpty());
    EXPECT_FALSE(reply->timedOut);
    // The body of a failed reply is kept, because the service's own explanation is in there.
    EXPECT_EQ(Std(reply->body), R"({"ExceptionMessage":"429 busy"})");
}

TEST_F(HttpClientFixture, UnknownRouteIs404WithTheServicesMessage)
{
    // No route is registered on purpose: the fake service answers by itself with a 404 that names
    // the verb and the path.
    const auto reply = SendAndWait(HttpRequest::Delete(Url("/api/None")));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->statusCode, 404);
    EXPECT_FALSE(reply->Ok());
    EXPECT_EQ(Std(reply->body), R"({"Message":"No route for DELETE /api/None"})");
}

TEST_F(HttpClientFixture, ClosedPortGivesStatusZeroWithError)
{
    // Starting and stopping a service yields a port that was free a moment ago, so a connection to
    // it should be refused. A fixed number might belong to some other program on the machine.
    FakeService gone;
    const int port = gone.Start();
    ASSERT_GT(port, 0);
    gone.Stop();
    const auto reply = SendAndWait(HttpRequest::Get(QUrl(QString("http://127.0.0.1:%1/ping").arg(port))));
    ASSERT_TRUE(reply);
    // Status 0 stands for "no HTTP answer at all", and timedOut stays false because a refused
    // connection is reported without waiting for the limit.
    EXPECT_EQ(reply->statusCode, 0);
    EXPECT_FALSE(reply->errorText.isEmpty());
    EXPECT_FALSE(reply->timedOut);
    EXPECT_FALSE(reply->Ok());
}

TEST_F(HttpClientFixture, NoReplyTimesOutAsAFailure)
{
    // The 30 second default is checked on a fresh request, since the request below replaces it
    // with 200 ms to keep the test short.
    EXPECT_EQ(HttpRequest().timeoutMs, 30000);
    service.SetFault(RouteKey::Exact("GET", "/ping"), Fault::NoReply());
    const auto reply = SendAndWait(HttpRequest::Get(Url("/ping")).SetTimeoutMs(200));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->timedOut);
    EXPECT_EQ(reply->statusCode, 0);
    EXPECT_FALSE(reply->Ok());
    EXPECT_TRUE(reply->errorText.contains("timed out")) << qPrintable(reply->errorText);
}

TEST_F(HttpClientFixture, DroppedConnectionIsAFailureWithoutTimeOut)
{
    service.SetFault(RouteKey::Exact("GET", "/ping"), Fault::Drop());
    const auto reply = SendAndWait(HttpRequest::Get(Url("/ping")));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->statusCode, 0);
    EXPECT_FALSE(reply->errorText.isEmpty());
    EXPECT_FALSE(reply->timedOut);
    // Qt resends once on a connection closed before any reply; a real outage looks the same.
    EXPECT_GE(service.Log().Count(), 1u);
}

TEST_F(HttpClientFixture, MalformedBodyIsDeliveredAsItsBytes)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/u"), R"({"Result":"Success","Data":[1,2,3]})");
    // The fault cuts the stored 35-byte reply down to its first 17 bytes. The client does not
    // check JSON, so status 200 still makes this a success, and finding the damage is left to
    // whoever parses the body.
    service.SetNextFault(RouteKey::Exact("GET", "/u"), Fault::Malformed());
    const auto reply = SendAndWait(HttpRequest::Get(Url("/u"), HttpDownload::Text));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->Ok());
    EXPECT_EQ(Std(reply->body), R"({"Result":"Succes)");
    EXPECT_EQ(reply->text, R"({"Result":"Succes)");
}

TEST_F(HttpClientFixture, ElapsedCoversTheServicesDelay)
{
    service.SetNextFault(RouteKey::Exact("GET", "/ping"), Fault::Delay(100));
    const auto reply = SendAndWait(HttpRequest::Get(Url("/ping")));
    ASSERT_TRUE(reply && reply->Ok());
    // Just a lower bound: a busy machine may take far longer than the 100 ms delay, so an upper
    // limit would make the test fail at random.
    EXPECT_GE(reply->elapsedMs, 100);
    EXPECT_EQ(Std(reply->body), "pong");
}

TEST_F(HttpClientFixture, InvalidUrlFailsThroughTheCallbackLater)
{
    bool called = false;
    std::optional<HttpReply> got;
    // Even a URL that cannot be sent is reported through the callback, after Send has returned.
    // Callers can therefore rely on one order of events and need no second path for immediate
    // errors.
    client.Send(HttpRequest::Get(QUrl("nope://x")), nullptr, [&](const HttpReply& reply) {
        called = true;
        got = reply;
    });
    EXPECT_FALSE(called);  // never inside Send
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(got->statusCode, 0);
    EXPECT_FALSE(got->Ok());
}

namespace {
// A Qt message handler is a plain function pointer and cannot capture, so the lines are gathered
// in a global. The test clears it before use, because lines from an earlier run would spoil the
// count.
QStringList g_httpLogLines;
void CaptureHttpLog(QtMsgType, const QMessageLogContext&, const QString& text) { g_httpLogLines << text; }
}

TEST_F(HttpClientFixture, AFailingCallbackIsLoggedWithoutTheAddresssQueryOrUserInfo)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/q"), "{}");
    QUrl url = Url("/q?access_token=HT-31&sig=S1G");
    url.setUserInfo("user:PW-77");
    bool called = false;
    g_httpLogLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CaptureHttpLog);
    // The flag is set before the throw, so the wait below ends although the callback fails. The
    // exception has to be caught on the client's side and turned into a log line.
    client.Send(HttpRequest::Get(url), nullptr, [&](const HttpReply&) {
        called = true;
        throw std::runtime_error("callback broke");
    });
    const bool done = WaitFor([&] { return called; });
    // The old handler goes back before the first ASSERT: a failing ASSERT returns at once and
    // would leave the capture installed for later tests.
    qInstallMessageHandler(previous);
    ASSERT_TRUE(done);
    ASSERT_EQ(g_httpLogLines.size(), 1);
    EXPECT_TRUE(g_httpLogLines[0].contains("/q")) << g_httpLogLines[0].toStdString();
    EXPECT_TRUE(g_httpLogLines[0].contains("callback broke")) << g_httpLogLines[0].toStdString();
    // The path may show up in the log, but neither the query values nor the password from the user
    // info may.
    for (const char* secret : {"HT-31", "S1G", "PW-77"})
        EXPECT_FALSE(g_httpLogLines[0].contains(secret)) << g_httpLogLines[0].toStdString();
}

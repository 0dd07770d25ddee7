/*
 * Checks the fake HTTP service from the outside, through real connections on the local machine.
 * The fixture starts a fresh service for each test; the test then sets its routes while the
 * service runs, sends requests with a client from ClientFor, and looks at the replies or at the
 * request log. The log is shared between the service's threads and the test, so one test sends
 * from a second thread and waits for the count. The two lifetime tests at the end hold their own
 * services, because they start and stop them themselves.
 */
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <thread>

namespace {
class FakeServiceTest : public ::testing::Test {
protected:
    // Start gives the port, or 0 on failure, and has to come before ClientFor, which reads the
    // port when the client is made.
    void SetUp() override { ASSERT_GT(service.Start(), 0); }
    FakeService service;
};

// Throws when the body is not JSON or has no text under Message, which gtest reports as a failure
// of the calling test.
std::string MessageOf(const std::string& body) { return nlohmann::json::parse(body).at("Message").get<std::string>(); }
}

TEST_F(FakeServiceTest, PingAnswersPongAsPlainText)
{
    auto client = ClientFor(service);
    const auto res = client.Get("/ping");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "pong");
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain");
}

TEST_F(FakeServiceTest, UnknownRouteIs404WithJsonMessage)
{
    auto client = ClientFor(service);
    // The query is sent to show that the message names the verb and path without it.
    const auto res = client.Get("/api/Nothing/Here?x=1");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(MessageOf(res->body), "No route for GET /api/Nothing/Here");
}

TEST_F(FakeServiceTest, RouteMatchesOnPathWithQueryGivenToHandler)
{
    // Echoes the decoded pairs in the order they arrive, then the query as it was sent, so one
    // body shows both forms.
    service.SetRoute(RouteKey::Exact("GET", "/api/Account/GetUserInfo"), [](const RecordedRequest& request) {
        std::string reply;
        for (const auto& [key, value] : request.query) reply += key + "=" + value + ";";
        return FakeReply::Text(reply + "raw:" + request.rawQuery);
    });
    auto client = ClientFor(service);
    // z comes before a to show that the order is kept and not sorted. In the decoded pairs "b%20c"
    // becomes "b c" and "x%2By" becomes "x+y", while the raw query keeps its escapes.
    const auto res = client.Get("/api/Account/GetUserInfo?z=1&a=b%20c&e=x%2By");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "z=1;a=b c;e=x+y;raw:z=1&a=b%20c&e=x%2By");
}

TEST_F(FakeServiceTest, RouteIsReplacedAtRunTime)
{
    const RouteKey key = RouteKey::Exact("GET", "/api/Config");
    service.SetJsonReply(key, R"({"v":1})");
    auto client = ClientFor(service);
    EXPECT_EQ(client.Get("/api/Config")->body, R"({"v":1})");
    // Setting the same key again replaces the reply whole, its status included, and the client
    // made earlier sees it on the next request.
    service.SetJsonReply(key, R"({"v":2})", 201);
    const auto res = client.Get("/api/Config");
    EXPECT_EQ(res->body, R"({"v":2})");
    EXPECT_EQ(res->status, 201);
    // True says that there was a route to remove; after that the path is unknown again and answers
    // 404.
    EXPECT_TRUE(service.RemoveRoute(key));
    EXPECT_EQ(client.Get("/api/Config")->status, 404);
}

TEST_F(FakeServiceTest, ReplyCarriesRouteHeaders)
{
    FakeReply reply = FakeReply::Json("{}");
    reply.headers = {{"X-Trace", "abc"}};
    service.SetReply(RouteKey::Exact("GET", "/h"), reply);
    auto client = ClientFor(service);
    EXPECT_EQ(client.Get("/h")->get_header_value("X-Trace"), "abc");
}

TEST_F(FakeServiceTest, ClearRoutesKeepsPing)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/a"), "{}");
    // Overrides the built-in ping, so the test can tell that clearing brings the "pong" back and
    // does not merely leave ping alone.
    service.SetReply(RouteKey::Exact("GET", "/ping"), FakeReply::Text("offline", 503));
    service.ClearRoutes();
    auto client = ClientFor(service);
    EXPECT_EQ(client.Get("/a")->status, 404);
    EXPECT_EQ(client.Get("/ping")->body, "pong");
}

TEST_F(FakeServiceTest, LogRecordsVerbPathQueryHeadersAndBody)
{
    // The verb "*" with a prefix takes in both the POST and the DELETE below, so one route is
    // enough.
    service.SetJsonReply(RouteKey::Prefix("*", "/api/"), R"({"Result":"Success"})");
    auto client = ClientFor(service);
    const httplib::Headers headers{{"Authorization", "Bearer t0k"}, {"Accept", "application/json"}};
    ASSERT_TRUE(client.Post("/api/admin/AddUser?org=7&name=J%C3%B6", headers, R"({"a":1})", "application/json"));
    ASSERT_TRUE(client.Delete("/api/admin/User?id=3"));

    const auto log = service.Log().All();
    // Must hold before the entries are indexed.
    ASSERT_EQ(log.size(), 2u);
    const RecordedRequest& post = log[0];
    EXPECT_EQ(post.verb, "POST");
    EXPECT_EQ(post.path, "/api/admin/AddUser");
    EXPECT_EQ(post.rawQuery, "org=7&name=J%C3%B6");
    // "J%C3%B6" decodes to the two UTF-8 bytes C3 B6, while rawQuery above keeps the escapes.
    EXPECT_EQ(post.query, (TextPairs{{"org", "7"}, {"name", "J\xC3\xB6"}}));
    // Sent as "Authorization" and found in lower case: header names are looked up without regard
    // to case.
    EXPECT_EQ(post.Header("authorization"), "Bearer t0k");
    EXPECT_EQ(post.Header("Content-Type"), "application/json");
    // httplib's server adds this entry to the headers itself; the log must show only what the
    // client sent.
    EXPECT_FALSE(post.HasHeader("REMOTE_ADDR"));
    EXPECT_EQ(post.body, R"({"a":1})");
    EXPECT_EQ(log[1].verb, "DELETE");
    EXPECT_EQ(log[1].QueryValue("id"), "3");
    // The lookup ignores case and the query: "/api/admin/User?id=3" is found under
    // "/API/ADMIN/user".
    EXPECT_EQ(service.Log().ForPath("/API/ADMIN/user").size(), 1u);

    service.Log().Clear();
    EXPECT_EQ(service.Log().Count(), 0u);
    EXPECT_FALSE(service.Log().Last().has_value());
}

TEST_F(FakeServiceTest, LogRecordsFormFieldsInOrderAndMultipartParts)
{
    service.SetJsonReply(RouteKey::Prefix("POST", "/"), "{}");
    auto client = ClientFor(service);
    // "%26" is an escaped "&" and must be decoded only after the body is split at its "&" signs,
    // or the last field would fall apart.
    ASSERT_TRUE(client.Post("/form", "z=1&a=two%20words&m=%26", "application/x-www-form-urlencoded"));
    const httplib::MultipartFormDataItems items{{"note", "hello", "", ""},
                                                {"upload", "PNGDATA", "pic.png", "image/png"}};
    ASSERT_TRUE(client.Post("/multi", items));

    const auto log = service.Log().All();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].FormFields(), (TextPairs{{"z", "1"}, {"a", "two words"}, {"m", "&"}}));
    ASSERT_EQ(log[1].parts.size(), 2u);
    // Parts are told apart by name, so the test does not depend on their order.
    for (const UploadedPart& part : log[1].parts) {
        if (part.name == "upload") {
            EXPECT_EQ(part.fileName, "pic.png");
            EXPECT_EQ(part.contentType, "image/png");
            EXPECT_EQ(part.content, "PNGDATA");
        } else {
            EXPECT_EQ(part.name, "note");
            EXPECT_EQ(part.content, "hello");
        }
    }
}

TEST_F(FakeServiceTest, WaitForCountWaitsForRequestsFromOtherThreads)
{
    // Nothing has been sent yet, so the wait runs out after 20 ms and reports false.
    EXPECT_FALSE(service.Log().WaitForCount(1, 20));
    std::thread sender([&] {
        auto client = ClientFor(service);
        client.Get("/ping");
        client.Get("/ping");
    });
    // An EXPECT and not an ASSERT, since leaving the test here would destroy a thread not yet
    // joined, which ends the whole program.
    EXPECT_TRUE(service.Log().WaitForCount(2));
    sender.join();
}

TEST_F(FakeServiceTest, HandlerExceptionIs500WithJsonMessage)
{
    // The lambda only throws, so its return type would be deduced as void; it is written out to
    // fit a handler that returns a FakeReply.
    service.SetRoute(RouteKey::Exact("GET", "/boom"),
                     [](const RecordedRequest&) -> FakeReply { throw std::runtime_error("fixture missing"); });
    auto client = ClientFor(service);
    const auto res = client.Get("/boom");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
    EXPECT_EQ(MessageOf(res->body), "Handler failed: fixture missing");
    EXPECT_EQ(client.Get("/ping")->body, "pong");  // still serving
}

TEST_F(FakeServiceTest, JsonReplyFromFile)
{
    const std::string fixture = std::string(APP_SOURCE_DIR) + "/tests/tools/fakeservice/fixtures/reply.json";
    ASSERT_TRUE(service.SetJsonReplyFromFile(RouteKey::Exact("GET", "/f"), fixture));
    auto client = ClientFor(service);
    EXPECT_EQ(nlohmann::json::parse(client.Get("/f")->body).at("Result"), "Success");
    // A missing file is reported when the route is set, not at the first request, and the error
    // names the file.
    const Status missing = service.SetJsonReplyFromFile(RouteKey::Exact("GET", "/g"), fixture + ".none");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.Error().contains("reply.json.none"));
}

TEST(FakeServiceLifetime, StartPicksPortAndRestartsAfterStop)
{
    FakeService service;
    EXPECT_FALSE(service.IsRunning());
    const int port = service.Start();
    ASSERT_GT(port, 0);
    EXPECT_EQ(service.Start(), port);  // already running
    EXPECT_EQ(service.BaseUrl(), "http://127.0.0.1:" + std::to_string(port));

    FakeService second;
    // A port asked for by number is never swapped for a free one: if it is taken, Start gives 0.
    EXPECT_EQ(second.Start(port), 0);  // taken

    service.Stop();
    EXPECT_FALSE(service.IsRunning());
    EXPECT_GT(service.Start(), 0);
    // Made after the restart because the service may now be on another port, and a client keeps
    // the one it was made with.
    auto client = ClientFor(service);
    EXPECT_EQ(client.Get("/ping")->body, "pong");
}

TEST(FakeServiceLifetime, StopDoesNotWaitForIdleKeepAliveConnections)
{
    FakeService service;
    ASSERT_GT(service.Start(), 0);
    auto client = ClientFor(service);
    // Keeps the connection open after the reply. The client is still in scope when Stop is called,
    // so the service has an idle connection at that moment.
    client.set_keep_alive(true);
    ASSERT_TRUE(client.Get("/ping"));
    service.Stop();  // returns at once: a hang would run into the test's time limit
    EXPECT_FALSE(service.IsRunning());
}

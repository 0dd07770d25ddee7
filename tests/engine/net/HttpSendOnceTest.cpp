// A write must reach the service at most once per call, even when the connection drops before
// any reply: Qt would otherwise send it again on a fresh connection by itself.
#include "tests/engine/net/HttpClientFixture.h"

namespace {
// The body is part of the case because a request may go out by a different path for each kind of
// body, and the promise of a single send has to hold for the listed kinds alike.
struct OnceCase {
    const char* name;
    HttpVerb verb;
    const char* sentVerb;
    HttpBody body;
};
void PrintTo(const OnceCase& c, std::ostream* os) { *os << c.name; }
class HttpSendOnceTest : public HttpClientFixture, public ::testing::WithParamInterface<OnceCase> {};
}

TEST_P(HttpSendOnceTest, DroppedConnectionSendsTheRequestOnce)
{
    const OnceCase& c = GetParam();
    service.SetJsonReply(RouteKey::Exact("*", "/api/Write"), R"({"Result":"Success"})");
    // The fault is bound to the case's own verb, while the route above takes any verb and would
    // answer with success. A request that went out under another verb would miss the fault and
    // show up as a success.
    service.SetFault(RouteKey::Exact(c.sentVerb, "/api/Write"), Fault::Drop());
    HttpRequest request;
    request.verb = c.verb;
    request.url = Url("/api/Write?id=1");
    request.body = c.body;

    const auto reply = SendAndWait(request);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->statusCode, 0);
    EXPECT_FALSE(reply->Ok());
    EXPECT_FALSE(reply->timedOut);
    // The exact text matters: it tells the caller that the write may have reached the service and
    // that the client did not repeat it.
    EXPECT_EQ(reply->errorText, "Connection closed before the reply; not sent again");
    const auto sent = service.Log().ForPath("/api/Write");
    // This count is the heart of the test. The service logs a request even when it drops the
    // connection, so a silent resend would appear as a second entry.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].verb, c.sentVerb);
    // Just the Raw kind is compared byte for byte with the bytes held in the case; for other kinds
    // the count and the verb have to do.
    if (c.body.kind == HttpBody::Kind::Raw) {
        EXPECT_EQ(sent[0].body, c.body.bytes.toStdString());
    }
}

// PUT and DELETE are listed beside POST although HTTP regards them as repeatable: the client
// treats them as writes too. GET is absent, as a dropped GET may be sent again.
INSTANTIATE_TEST_SUITE_P(Writes, HttpSendOnceTest,
                         ::testing::Values(OnceCase{"PostJson", HttpVerb::Post, "POST", HttpBody::Json(R"({"a":1})")},
                                           OnceCase{"PostEmpty", HttpVerb::Post, "POST", HttpBody::None()},
                                           OnceCase{"PostForm", HttpVerb::Post, "POST",
                                                    HttpBody::Form({{"UserName", "a"}, {"grant_type", "password"}})},
                                           OnceCase{"PostMultipart", HttpVerb::Post, "POST",
                                                    HttpBody::Multipart({MultipartPart::Field("name", "x"),
                                                                         MultipartPart::File("file", "a.csv", "1,2")})},
                                           OnceCase{"PutJson", HttpVerb::Put, "PUT", HttpBody::Json("{}")},
                                           OnceCase{"Delete", HttpVerb::Delete, "DELETE", HttpBody::None()},
                                           OnceCase{"DeleteWithBody", HttpVerb::Delete, "DELETE",
                                                    HttpBody::Json(R"({"ids":[1]})")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientFixture, WriteAfterADroppedOneGoesOutAgainWhenCalledAgain)
{
    service.SetJsonReply(RouteKey::Exact("POST", "/api/Write"), R"({"Result":"Success"})");
    // The fault is used up by the first request, so the second call meets the normal reply. A
    // dropped write must leave nothing behind in the client that blocks the next one.
    service.SetNextFault(RouteKey::Exact("POST", "/api/Write"), Fault::Drop());
    const auto first = SendAndWait(HttpRequest::Post(Url("/api/Write"), HttpBody::Json("{}")));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->statusCode, 0);
    const auto second = SendAndWait(HttpRequest::Post(Url("/api/Write"), HttpBody::Json("{}")));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->Ok()) << qPrintable(second->errorText);
    // Two calls make two entries; a third would mean that the client had repeated the dropped
    // write by itself.
    EXPECT_EQ(service.Log().ForPath("/api/Write").size(), 2u);
}

TEST_F(HttpClientFixture, SuccessfulWritesOnOneConnectionEachGoOutOnce)
{
    service.SetJsonReply(RouteKey::Exact("POST", "/api/Write"), R"({"Result":"Success"})");
    // The counterpart to the dropped case: several writes in a row must succeed without being held
    // back or doubled. The number in the body tells them apart, so three entries with n = 2 in the
    // last one show that none was lost, repeated or out of order.
    for (int i = 0; i < 3; ++i) {
        const auto reply =
            SendAndWait(HttpRequest::Post(Url("/api/Write"), HttpBody::Json(QString("{\"n\":%1}").arg(i))));
        ASSERT_TRUE(reply && reply->Ok());
        EXPECT_EQ(reply->body, R"({"Result":"Success"})");
    }
    const auto sent = service.Log().ForPath("/api/Write");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].body, R"({"n":2})");
}

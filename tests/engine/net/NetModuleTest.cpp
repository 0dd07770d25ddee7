// The transport comes from the network module with the first request; without the module,
// requests fail as any other failure does: later, once each, with the reason.
#include "tests/engine/net/HttpClientFixture.h"
#include "tests/support/MappedLibrary.h"

#include <memory>
#include <vector>

TEST_F(HttpClientFixture, TheNetworkModuleLoadsWithTheFirstRequestNotWithTheClient)
{
    if (Mapped("libvxonet.so")) GTEST_SKIP() << "an earlier test in this process sent a request";
    EXPECT_FALSE(Mapped("libQt6Network"));
    const auto reply = SendAndWait(HttpRequest::Get(Url("/api/version")));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(Mapped("libvxonet.so"));
    EXPECT_TRUE(Mapped("libQt6Network"));
}

TEST(HttpClientWithoutModule, EveryRequestFailsLaterWithTheReason)
{
    int tries = 0;
    HttpClient client([&tries](IHttpTransport::Done, QString& error) {
        ++tries;
        error = "libvxonet.so: cannot open shared object file";
        return std::unique_ptr<IHttpTransport>();
    });
    std::vector<HttpReply> replies;
    const auto keep = [&replies](const HttpReply& reply) { replies.push_back(reply); };
    client.Send(HttpRequest::Get(QUrl("http://127.0.0.1:9/a")), nullptr, keep);
    const RequestHandle cancelled = client.Send(HttpRequest::Post(QUrl("http://127.0.0.1:9/b"), HttpBody::Json("{}")), nullptr, keep);
    {
        QObject context;
        client.Send(HttpRequest::Delete(QUrl("http://127.0.0.1:9/c")), &context, keep);
    }
    EXPECT_TRUE(replies.empty()) << "never inside Send";
    EXPECT_TRUE(client.Cancel(cancelled));
    client.Send(HttpRequest::Get(QUrl("http://127.0.0.1:9/d"), HttpDownload::Image), nullptr, keep);

    // Failures come in order: once the last is in, the cancelled ones would have been too.
    ASSERT_TRUE(WaitFor([&] { return replies.size() == 2; }));
    EXPECT_EQ(client.PendingCount(), 0);
    for (const HttpReply& reply : replies) {
        EXPECT_FALSE(reply.Ok());
        EXPECT_EQ(reply.statusCode, 0);
        EXPECT_FALSE(reply.timedOut);
        EXPECT_EQ(reply.errorText, "Network module not loaded: libvxonet.so: cannot open shared object file");
    }
    EXPECT_EQ(tries, 1) << "a module that did not load is not looked for again";
}

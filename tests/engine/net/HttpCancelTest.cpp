/*
 * Checks when an HTTP reply callback may run: not after a cancel, nor after its context object or
 * its client is destroyed, and without harm when it sends again, throws or deletes its own client.
 * The negative cases hold a request open at the fake service, end it, then complete a second
 * request before checking that the first callback stayed silent.
 */
#include "tests/engine/net/HttpClientFixture.h"

#include <QObject>

#include <memory>
#include <stdexcept>

namespace {
// A later request that completes shows the event loop has run past any late callback.
void RoundTrip(HttpClient& client, const QUrl& url)
{
    bool done = false;
    client.Send(HttpRequest::Get(url), nullptr, [&](const HttpReply&) { done = true; });
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(WaitFor([&] { return done; }));
}
}

TEST_F(HttpClientFixture, CancelledRequestRunsNoCallback)
{
    // The service accepts this request but never answers, so it is still open when the cancel
    // comes.
    service.SetFault(RouteKey::Exact("GET", "/held"), Fault::NoReply());
    bool called = false;
    const RequestHandle handle =
        client.Send(HttpRequest::Get(Url("/held")), nullptr, [&](const HttpReply&) { called = true; });
    EXPECT_TRUE(handle.IsValid());
    EXPECT_TRUE(client.IsPending(handle));
    // Waits until the service has logged the request, so the cancel hits one truly under way and
    // not one still unsent.
    ASSERT_TRUE(WaitForRequests(1));
    EXPECT_TRUE(client.Cancel(handle));
    EXPECT_FALSE(client.IsPending(handle));
    EXPECT_EQ(client.PendingCount(), 0);
    EXPECT_FALSE(client.Cancel(handle));  // already gone
    RoundTrip(client, Url("/ping"));
    EXPECT_FALSE(called);
}

TEST_F(HttpClientFixture, FinishedRequestCannotBeCancelled)
{
    const RequestHandle handle = client.Send(HttpRequest::Get(Url("/ping")), nullptr, [](const HttpReply&) {});
    ASSERT_TRUE(WaitFor([&] { return !client.IsPending(handle); }));
    EXPECT_FALSE(client.Cancel(handle));
    // A default-made handle refers to no request and is refused in the same way as a finished one.
    EXPECT_FALSE(client.Cancel(RequestHandle()));
}

TEST_F(HttpClientFixture, DestroyedContextCancelsTheRequest)
{
    service.SetFault(RouteKey::Exact("GET", "/held"), Fault::NoReply());
    auto owner = std::make_unique<QObject>();
    bool called = false;
    const RequestHandle handle =
        client.Send(HttpRequest::Get(Url("/held")), owner.get(), [&](const HttpReply&) { called = true; });
    ASSERT_TRUE(WaitForRequests(1));
    owner.reset();
    // Checked before the event loop runs again, so destroying the context has to drop the request
    // immediately.
    EXPECT_FALSE(client.IsPending(handle));
    RoundTrip(client, Url("/ping"));
    EXPECT_FALSE(called);
}

TEST_F(HttpClientFixture, LiveContextGetsItsReply)
{
    QObject owner;
    bool called = false;
    client.Send(HttpRequest::Get(Url("/ping")), &owner, [&](const HttpReply& reply) { called = reply.Ok(); });
    EXPECT_TRUE(WaitFor([&] { return called; }));
}

TEST_F(HttpClientFixture, DestroyedClientRunsNoCallbacks)
{
    service.SetFault(RouteKey::Exact("GET", "/held"), Fault::NoReply());
    // A client of its own, so the fixture's client is still there for the round trip after this
    // one is destroyed.
    auto doomed = std::make_unique<HttpClient>();
    bool called = false;
    doomed->Send(HttpRequest::Get(Url("/held")), nullptr, [&](const HttpReply&) { called = true; });
    ASSERT_TRUE(WaitForRequests(1));
    doomed.reset();
    RoundTrip(client, Url("/ping"));
    EXPECT_FALSE(called);
}

TEST_F(HttpClientFixture, CallbackMaySendAgainAndAThrowingOneIsContained)
{
    std::optional<HttpReply> second;
    client.Send(HttpRequest::Get(Url("/ping")), nullptr, [&](const HttpReply&) {
        // Sent from inside the callback of a request that is just finishing, so the client must
        // accept new entries at that point.
        client.Send(HttpRequest::Get(Url("/ping")), nullptr, [&](const HttpReply& reply) { second = reply; });
        // Thrown after the inner send, so the second request has to survive the failure of the
        // callback that started it.
        throw std::runtime_error("screen code failed");
    });
    ASSERT_TRUE(WaitFor([&] { return second.has_value(); }));
    EXPECT_EQ(second->body, "pong");
    // Zero also shows that the callback that threw did not leave its own request listed as
    // pending.
    EXPECT_EQ(client.PendingCount(), 0);
}

TEST_F(HttpClientFixture, CallbackThatDestroysItsClientAndThrowsIsContained)
{
    auto own = std::make_unique<HttpClient>();
    bool ran = false;
    own->Send(HttpRequest::Get(Url("/ping")), nullptr, [&](const HttpReply& reply) {
        ran = true;
        // The reply is read before the reset below, which takes it away together with the client.
        EXPECT_EQ(reply.body, "pong");
        own.reset();  // the client, its manager and the reply go now
        throw std::runtime_error("screen code failed after closing");
    });
    // The callback runs inside this wait, so an exception that escaped the client would surface
    // here.
    ASSERT_TRUE(WaitFor([&] { return ran; }));
    EXPECT_EQ(own, nullptr);
}

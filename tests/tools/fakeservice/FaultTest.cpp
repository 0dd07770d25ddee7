/*
 * Runs a live FakeService and checks over HTTP how a fault set on a route changes what the client
 * sees. Before each test the fixture starts the service and gives one route a JSON reply. A test
 * then adds a fault under a RouteKey, with SetFault when it should last until ClearFaults or with
 * SetNextFault when one request should use it up, and sends requests through a client from
 * ClientFor. The normal reply stays registered underneath, so it returns once the fault is gone.
 */
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace {
constexpr const char* kUserInfo = R"({"Result":"Success","Data":{"Name":"Ann","Id":12}})";

class FaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test talks to a service
        // that did not start.
        ASSERT_GT(service.Start(), 0);
        service.SetJsonReply(key, kUserInfo);
    }
    const RouteKey key = RouteKey::Exact("GET", "/api/Account/GetUserInfo");
    FakeService service;
};
}

TEST_F(FaultTest, StatusFaultReplacesTheReplyUntilCleared)
{
    service.SetFault(key, Fault::Status(503, R"({"Message":"busy"})"));
    auto client = ClientFor(service);
    // Two rounds show that SetFault, unlike SetNextFault, is not used up by the first request.
    for (int i = 0; i < 2; ++i) {
        const auto res = client.Get("/api/Account/GetUserInfo");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 503);
        EXPECT_EQ(res->body, R"({"Message":"busy"})");
    }
    EXPECT_EQ(client.Get("/ping")->body, "pong");  // other routes untouched
    service.ClearFaults();
    EXPECT_EQ(client.Get("/api/Account/GetUserInfo")->status, 200);
}

TEST_F(FaultTest, StatusFaultWithEmptyBodyStaysEmpty)
{
    // No body is given, so neither the route's JSON nor a default error text may appear in its
    // place.
    service.SetNextFault(key, Fault::Status(401));
    auto client = ClientFor(service);
    const auto res = client.Get("/api/Account/GetUserInfo");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401);
    EXPECT_EQ(res->body, "");
}

TEST_F(FaultTest, OneShotFaultsApplyOnceEachInOrder)
{
    // The second call must queue behind the first for the same key, not overwrite it: 500, then
    // 429, then the normal reply.
    service.SetNextFault(key, Fault::Status(500));
    service.SetNextFault(key, Fault::Status(429));
    auto client = ClientFor(service);
    EXPECT_EQ(client.Get("/api/Account/GetUserInfo")->status, 500);
    EXPECT_EQ(client.Get("/api/Account/GetUserInfo")->status, 429);
    EXPECT_EQ(client.Get("/api/Account/GetUserInfo")->body, kUserInfo);
}

TEST_F(FaultTest, PrefixFaultCoversOnlyItsPaths)
{
    service.SetFault(RouteKey::Prefix("*", "/api/Account/"), Fault::Status(500));
    auto client = ClientFor(service);
    EXPECT_EQ(client.Get("/api/Account/GetUserInfo?x=1")->status, 500);
    EXPECT_EQ(client.Get("/ping")->status, 200);
}

TEST_F(FaultTest, DelayAnswersNormallyAfterTheDelay)
{
    service.SetNextFault(key, Fault::Delay(150));
    auto client = ClientFor(service);
    // The clock starts before the request, so the whole delay is measured. Only a lower bound is
    // checked, which keeps a slow machine from failing the test.
    const auto start = std::chrono::steady_clock::now();
    const auto res = client.Get("/api/Account/GetUserInfo");
    ASSERT_TRUE(res);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    EXPECT_EQ(res->body, kUserInfo);
}

TEST_F(FaultTest, MalformedCutsTheRouteReply)
{
    service.SetNextFault(key, Fault::Malformed());
    auto client = ClientFor(service);
    const auto res = client.Get("/api/Account/GetUserInfo");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // An empty body would also count as a prefix below, so it is ruled out first.
    EXPECT_FALSE(res->body.empty());
    EXPECT_EQ(std::string(kUserInfo).rfind(res->body, 0), 0u);  // a prefix of the real reply
    EXPECT_LT(res->body.size(), std::string(kUserInfo).size());
    EXPECT_FALSE(nlohmann::json::accept(res->body));
}

TEST_F(FaultTest, MalformedWithoutRouteStillSendsBrokenJson)
{
    // The route's body is empty and leaves nothing to cut, yet the client must still get some text
    // that does not parse.
    service.SetNextFault(RouteKey::Exact("GET", "/empty"), Fault::Malformed());
    service.SetJsonReply(RouteKey::Exact("GET", "/empty"), "");
    auto client = ClientFor(service);
    const auto res = client.Get("/empty");
    ASSERT_TRUE(res);
    EXPECT_FALSE(res->body.empty());
    EXPECT_FALSE(nlohmann::json::accept(res->body));
}

TEST_F(FaultTest, DropClosesWithoutReply)
{
    service.SetNextFault(key, Fault::Drop());
    auto client = ClientFor(service);
    const auto res = client.Get("/api/Account/GetUserInfo");
    EXPECT_FALSE(res);
    EXPECT_EQ(service.Log().Count(), 1u);  // the request did arrive
    EXPECT_EQ(client.Get("/ping")->body, "pong");
}

TEST_F(FaultTest, NoReplyHoldsUntilTheClientGivesUp)
{
    service.SetFault(key, Fault::NoReply());
    auto client = ClientFor(service, 0);
    // The arguments are seconds and microseconds: 0 s plus 200 * 1000 µs gives a 200 ms limit.
    client.set_read_timeout(0, 200 * 1000);
    EXPECT_FALSE(client.Get("/api/Account/GetUserInfo"));
    service.ClearFaults();
    auto again = ClientFor(service);
    EXPECT_EQ(again.Get("/api/Account/GetUserInfo")->body, kUserInfo);
}

TEST_F(FaultTest, StopEndsHeldAndDelayedRequests)
{
    service.SetFault(key, Fault::NoReply());
    service.SetFault(RouteKey::Exact("GET", "/slow"), Fault::Delay(60 * 1000));
    // Both flags start true, so the test passes only if each thread has stored a failed result.
    bool heldAnswered = true;
    bool slowAnswered = true;
    std::thread held([&] { heldAnswered = static_cast<bool>(ClientFor(service, 60).Get("/api/Account/GetUserInfo")); });
    std::thread slow([&] { slowAnswered = static_cast<bool>(ClientFor(service, 60).Get("/slow")); });
    // Both requests must have arrived before Stop, or the clients could fail merely because they
    // had not connected yet.
    ASSERT_TRUE(service.Log().WaitForCount(2));
    service.Stop();
    // Joining first makes the threads' writes to the flags visible to the checks below.
    held.join();
    slow.join();
    EXPECT_FALSE(heldAnswered);
    EXPECT_FALSE(slowAnswered);
}

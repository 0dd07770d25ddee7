/*
 * Analytics events are sent to a fake service, and the requests it records are inspected for
 * route, query, headers and body. The fixture sets a token and a successful reply; tests then log
 * an event and pump frames until it is served. Others check that events stay out of the
 * running-call count, log and toasts, even when the service fails or cannot be reached.
 */
#include "core/analytics/AnalyticsManager.h"
#include "tests/core/net/ApiFixture.h"

#include <nlohmann/json.hpp>

namespace {
class AnalyticsManagerTest : public ApiFixture {
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        store.accessToken = "tok";
        service.SetJsonReply(RouteKey::Exact("POST", "/api/Account/LogEvent"), R"({"Result":"Success"})");
    }
    // Pumps until the event reached the service and its call has ended.
    RecordedRequest Posted()
    {
        EXPECT_TRUE(PumpUntilServed());
        StepFrames(3);
        // If nothing arrived, an empty request is returned, so the caller's comparisons fail
        // instead of reading an empty optional.
        return service.Log().Last().value_or(RecordedRequest{});
    }
};

struct Sample {
    QString Name;
    int Count = 0;
    APP_FIELDS(Name, Count)
};
}

TEST_F(AnalyticsManagerTest, EventWithoutRecordSendsEmptyObject)
{
    AnalyticsManager::LogEvent("app_start");
    // Checked before any pumping, while the event may still be under way, to show that it is not
    // counted as a running call.
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
    const RecordedRequest r = Posted();
    EXPECT_EQ(r.verb, "POST");
    EXPECT_EQ(r.path, "/api/Account/LogEvent");
    EXPECT_EQ(r.QueryValue("type"), "app_start");
    EXPECT_EQ(r.body, "{}");
    EXPECT_EQ(r.Header("Authorization"), "Bearer tok");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
}

TEST_F(AnalyticsManagerTest, RecordsTravelAsTheirJson)
{
    AnalyticsManager::LogEvent("sample", Sample{"x", 3});
    EXPECT_EQ(Posted().body, R"({"Name":"x","Count":3})");

    // The log is emptied so that the first event's request cannot be mistaken for the next one.
    service.Log().Clear();
    AnalyticsManager::LogOnboarding({"tour-42", 2, "Open"});
    const RecordedRequest r = Posted();
    EXPECT_EQ(r.QueryValue("type"), "onboarding");
    EXPECT_EQ(r.body, R"({"Trigger":"tour-42","Step":2,"Action":"Open"})");
}

TEST_F(AnalyticsManagerTest, EventsLeaveNoTraceInTheRegistryLogOrScreen)
{
    // A 500 reply is used because a failure is the case most likely to leave a log line or a
    // toast.
    service.SetReply(RouteKey::Exact("POST", "/api/Account/LogEvent"), FakeReply::Json("{}", 500));
    AnalyticsManager::LogEvent("a");
    AnalyticsManager::LogEvent("b");
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
    ASSERT_TRUE(PumpUntilServed(2));
    StepFrames(60);
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(LogLines("Request [").isEmpty());
    EXPECT_TRUE(LogLines("Response").isEmpty());
}

TEST_F(AnalyticsManagerTest, UnreachableServiceShowsNothing)
{
    store.webserviceURL = "http://127.0.0.1:1";
    AnalyticsManager::LogEvent("offline");
    StepFrames(120);
    // The condition is never true, so the pump runs to its limit and gives a late connection error
    // time to show itself.
    Pump([] { return false; }, 300);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(signOuts, 0);
}

TEST_F(AnalyticsManagerTest, EventJustBeforeASceneChangeIsStillSent)
{
    SceneManager::Get().Register("Other", [](Scene&) {});
    AnalyticsManager::LogEvent("leaving");
    // The scene changes before any frame has been pumped, so sending must not depend on the scene
    // that logged the event.
    SceneManager::Get().LoadScene("Other");
    EXPECT_EQ(Posted().QueryValue("type"), "leaving");
}

TEST_F(AnalyticsManagerTest, DeviceInfoCarriesEveryFieldInOrder)
{
    AnalyticsManager::LogDevice();
    const RecordedRequest r = Posted();
    EXPECT_EQ(r.QueryValue("type"), "device_info");
    // The ordered type keeps keys as they came; plain nlohmann json would sort them, and the order
    // check below would prove nothing.
    const auto body = nlohmann::ordered_json::parse(r.body);
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected = {
        "AppVersion", "systemLanguage", "batteryStatus",    "batteryLevel", "operatingSystem", "deviceName",
        "deviceType", "processorType",  "systemMemorySize", "screenWidth",  "screenHeight",    "graphicsDeviceName"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(body["deviceType"], "Desktop");
    // This and the next values differ between machines, so they are only checked for being
    // present.
    EXPECT_GT(body["systemMemorySize"].get<int>(), 0);
    EXPECT_FALSE(body["processorType"].get<std::string>().empty());
    EXPECT_FALSE(body["graphicsDeviceName"].get<std::string>().empty());
}

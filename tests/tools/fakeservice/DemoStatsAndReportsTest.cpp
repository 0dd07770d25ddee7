// The demo's statistics routes and the report stand-in over HTTP: every trainee or one group's,
// the count of users with a baseline, and a real PDF for each of the four report layouts.
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"
#include "tools/fakeservice/DemoStats.h"
#include "tools/fakeservice/ReportService.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {
using Json = nlohmann::ordered_json;
// Joined by the compiler from adjacent literals, so APP_SOURCE_DIR has to be a string literal. The
// path does not depend on the directory the test is run from.
const std::string kUsers = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo/stats-users.json";

class DemoStatsTest : public ::testing::Test {
protected:
    // Routes are installed before the service starts. A failed ASSERT here makes gtest skip the
    // test body, so no test talks to a service that is half set up.
    void SetUp() override
    {
        ASSERT_TRUE(DemoStats::Install(service, kUsers).Ok());
        ReportService::Install(service);
        ASSERT_NE(service.Start(), 0);
    }
    // Any reply but a 200 is recorded as a failure without ending the test. A body that is not
    // JSON gives a discarded value instead of an exception, and no reply at all gives null.
    Json Get(const std::string& path)
    {
        auto client = ClientFor(service);
        httplib::Result reply = client.Get(path);
        EXPECT_TRUE(reply && reply->status == 200) << path;
        return reply ? Json::parse(reply->body, nullptr, false) : Json();
    }
    FakeService service;
};

TEST_F(DemoStatsTest, ListsEveryTraineeOrOneGroupsWithBaselinesAsText)
{
    const Json all = Get("/api/stats/GetUsersInGroup");
    ASSERT_EQ(all["Result"], "Success");
    EXPECT_EQ(all["Data"].size(), 12u);
    int tenOrMore = 0;
    for (const Json& u : all["Data"]) {
        ASSERT_TRUE(u["fFinalBaseline"].is_string());
        // Baselines arrive as text, so they are turned into numbers before comparing: as text,
        // "9.5" would rank above "10".
        if (std::stod(u["fFinalBaseline"].get<std::string>()) >= 10) ++tenOrMore;
        EXPECT_FALSE(u.contains("group"));
    }
    EXPECT_GE(tenOrMore, 2);
    const Json morning = Get("/api/stats/GetUsersInGroup?Group=grp-morning");
    const Json evening = Get("/api/stats/GetUsersInGroup?Group=grp-evening");
    // The two groups together must give the full list of 12; a trainee in neither group or in both
    // would change the sum.
    EXPECT_EQ(morning["Data"].size() + evening["Data"].size(), 12u);
    EXPECT_TRUE(Get("/api/stats/GetUsersInGroup?Group=nobody")["Data"].empty());
    EXPECT_EQ(Get("/api/Stats/GetTotalUsersWithBaselineInOrg")["Data"], 12);
}

TEST_F(DemoStatsTest, ReportsArePdfFilesForTheFourLayoutsOnly)
{
    auto client = ClientFor(service);
    for (const char* name : {"ProgressionWidget", "BaselineWidget", "ImprovementWidget", "UserProgression"}) {
        // Only the template name differs from one layout to the next; the data is the same, with
        // each session as a pair such as 1 and 0.75.
        const Json doc = {{"template", {{"name", name}}},
                          {"data", {{"name", "Olivia Chen"}, {"date", "November 02, 2025"}, {"filter", ""},
                                    {"sessions", Json::array({Json::array({1, 0.75}), Json::array({2, 1.5})})}}}};
        httplib::Result reply = client.Post("/api/report", doc.dump(), "application/json");
        ASSERT_TRUE(reply) << name;
        EXPECT_EQ(reply->status, 200) << name;
        EXPECT_EQ(reply->get_header_value("Content-Type"), "application/pdf") << name;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(reply->body.rfind("%PDF-", 0), 0u) << name;
    }
    // Three ways to fail: no template at all, a body that is not JSON, and a well-formed request
    // for a layout that does not exist. Each must answer 400.
    for (const std::string body : {"{}", "not json", R"({"template":{"name":"Other"},"data":{}})"}) {
        httplib::Result reply = client.Post("/api/report", body, "application/json");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400) << body;
    }
}
}

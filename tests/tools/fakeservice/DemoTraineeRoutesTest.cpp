// The demo's per-trainee replies over HTTP: the questionnaires by id, each trainee's own next
// session and past sessions, and the display preset that a PUT keeps.
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"
#include "tools/fakeservice/DemoService.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {
using Json = nlohmann::ordered_json;
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";

class DemoTraineeRoutesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DemoService::Install(service, kDemo).Ok());
        ASSERT_NE(service.Start(), 0);
        const auto loaded = DemoService::LoadAccounts(kDemo);
        ASSERT_TRUE(loaded.Ok());
        accounts = loaded.Value();
    }

    const DemoAccount& Account(const std::string& userName)
    {
        for (const DemoAccount& a : accounts)
            if (a.userName == userName) return a;
        throw std::runtime_error("no demo account " + userName);
    }

    Json Get(const std::string& path, const std::string& userName, int expectedStatus = 200)
    {
        auto client = ClientFor(service);
        const auto reply = client.Get(path, {{"Authorization", "Bearer " + Account(userName).AccessToken()}});
        EXPECT_TRUE(reply);
        if (!reply) return {};
        EXPECT_EQ(reply->status, expectedStatus) << path;
        return Json::parse(reply->body, nullptr, false);
    }

    FakeService service;
    std::vector<DemoAccount> accounts;
};

TEST_F(DemoTraineeRoutesTest, QuestionnairesAnswerByInstanceAndAnUnknownOneHasNoData)
{
    const struct {
        std::string id;
        bool found;
    } rows[] = {
        {"ead-program", true}, {"ead-group", true},     {"ead-core", true},     {"ead-sustain", true},
        {"ead-missing", false}, {"", false},           {"..%2Fok", false},     {"EAD-CORE", false},
    };
    for (const auto& row : rows) {
        const Json reply = Get("/api/account/GetEAD?Instance=" + row.id, "alex.trainee");
        ASSERT_TRUE(reply.is_object()) << row.id;
        if (row.found) {
            EXPECT_EQ(reply["Data"]["Instance"], row.id);
            EXPECT_EQ(reply["Result"], "Success");
        } else {
            EXPECT_TRUE(reply["Data"].is_null()) << row.id;
        }
    }
}

TEST_F(DemoTraineeRoutesTest, EachTraineeGetsItsOwnNextSessionAndPastSessions)
{
    const Json riley = Get("/api/Account/GetCurrentUserProgram", "riley.newcomer");
    EXPECT_EQ(riley["Data"]["CurrentProgramInfo"]["iCurrentVXP"], 1);
    EXPECT_EQ(riley["Data"]["CurrentProgramInfo"]["IsAssessment"], true) << "the newcomer starts with the assessment";
    EXPECT_EQ(riley["Data"]["CurrentSessionGroup"].size(), 2u) << "of two groups";
    EXPECT_TRUE(Get("/api/EndUser/GetUserVXoResults", "riley.newcomer")["Sessions"].empty());
    EXPECT_EQ(Get("/api/Account/GetAnalytics", "riley.newcomer")["Data"]["iSessionsCompleted"], 0);

    const Json alex = Get("/api/Account/GetCurrentUserProgram", "alex.trainee");
    EXPECT_FALSE(alex["Data"]["CurrentSessionGroup"].empty());
    EXPECT_EQ(Get("/api/enduser/GetUserVXoResults", "alex.trainee")["Sessions"].size(), 30u) << "paths ignore case";
    EXPECT_EQ(Get("/api/Account/getanalytics", "alex.trainee")["Data"]["iSessionsCompleted"], 30);

    auto client = ClientFor(service);
    EXPECT_EQ(client.Get("/api/Account/GetCurrentUserProgram")->status, 401) << "no token";
}

TEST_F(DemoTraineeRoutesTest, TheDisplayPresetIsPerAccountAndKeptAfterThePut)
{
    EXPECT_EQ(Get("/api/Account/GetUserInfo", "alex.trainee")["Data"]["AnaglyphPreset"], "VXO Anaglyph");
    EXPECT_EQ(Get("/api/Account/GetUserInfo", "riley.newcomer")["Data"]["AnaglyphPreset"], "");

    auto client = ClientFor(service);
    const httplib::Headers riley = {{"Authorization", "Bearer " + Account("riley.newcomer").AccessToken()}};
    const auto put = client.Put("/api/Account/PutUserRenderingSettings", riley, R"({"AnaglyphPreset":"VXO Anaglyph"})",
                                "application/json");
    ASSERT_TRUE(put);
    EXPECT_EQ(Json::parse(put->body)["Result"], "Success");
    const Json profile = Get("/api/Account/GetUserInfo", "riley.newcomer");
    EXPECT_EQ(profile["Data"]["AnaglyphPreset"], "VXO Anaglyph");
    EXPECT_EQ(profile["Data"]["ForceChangePassword"], true) << "the rest of the profile as it was";
    EXPECT_EQ(Get("/api/Account/GetUserInfo", "sam.trainer")["Data"]["AnaglyphPreset"], "") << "others unchanged";

    const auto bad = client.Put("/api/Account/PutUserRenderingSettings", riley, "{not json", "application/json");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    EXPECT_EQ(Get("/api/Account/GetUserInfo", "riley.newcomer")["Data"]["AnaglyphPreset"], "VXO Anaglyph");
}
}

// An administrator opens any trainee of the demo organisation in the trainee's name: the
// fixture trainees and the generated members get a token, and the dashboard's reads answer
// with that member's own profile; invitations, unknown ids and trainees asking get none.
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"
#include "tools/fakeservice/DemoService.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {
using Json = nlohmann::ordered_json;
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";

class DemoImpersonationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DemoService::Install(service, kDemo, 30).Ok());
        ASSERT_NE(service.Start(), 0);
    }

    std::pair<int, Json> Get(const std::string& path, const std::string& token)
    {
        auto client = ClientFor(service);
        const auto reply = client.Get(path, {{"Authorization", "Bearer " + token}});
        EXPECT_TRUE(reply) << path;
        if (!reply) return {0, {}};
        return {reply->status, Json::parse(reply->body, nullptr, false)};
    }

    Json Impersonate(const std::string& id, const std::string& adminToken = "demo-access-usr-2001")
    {
        return Get("/api/Admin/AuthenticateAsEndUser?endUserID=" + id, adminToken).second;
    }

    FakeService service;
};

TEST_F(DemoImpersonationTest, AGeneratedMemberGetsATokenAndItsOwnProfile)
{
    // The eighth generated member: "usr-100007", Hugo Abbott 7, in the morning group.
    const Json auth = Impersonate("usr-100007");
    ASSERT_EQ(auth.value("Result", ""), "Success") << auth.dump();
    EXPECT_EQ(auth["Data"]["user_id"], "usr-100007");
    EXPECT_EQ(auth["Data"]["role"], "END_USER");
    const std::string token = auth["Data"]["access_token"].get<std::string>();

    const auto [status, profile] = Get("/api/Account/GetUserInfo", token);
    ASSERT_EQ(status, 200);
    const Json& data = profile["Data"];
    EXPECT_EQ(data["Instance"], "usr-100007");
    EXPECT_EQ(data["sFirstName"], "Hugo");
    EXPECT_EQ(data["sLastName"], "Abbott 7");
    EXPECT_EQ(data["sEmail"], "hugo.abbott7@northbridge.example");
    EXPECT_EQ(data["GroupId"], "grp-morning");
    EXPECT_EQ(data["GroupName"], "Morning Group");
    EXPECT_EQ(data["VXPs"][0]["ParentInstance"], "usr-100007");

    // The rest of what the trainee dashboard reads answers for the member's token too.
    for (const char* path : {"/api/Account/GetUserPrograms", "/api/EndUser/GetUserVXoResults",
                             "/api/Account/GetCurrentUserProgram", "/api/Account/GetAnalytics"})
        EXPECT_EQ(Get(path, token).first, 200) << path;

    // Opening the member again hands out the same token.
    EXPECT_EQ(Impersonate("usr-100007")["Data"]["access_token"], token);
}

TEST_F(DemoImpersonationTest, EveryTraineeOpensAndNothingElseDoes)
{
    const struct {
        std::string id;
        std::string adminToken;
        std::string result;  // "" for a refused request (401)
        std::string firstName;
    } rows[] = {
        {"usr-1001", "demo-access-usr-2001", "Success", "Alex"},   // a trainee with a sign-in of its own
        {"usr-1003", "demo-access-usr-2001", "Success", "Jonas"},  // a fixture trainee without one
        {"usr-1004", "demo-access-usr-2002", "Success", "Mia"},    // deactivated, opened by a trainer
        {"usr-100029", "demo-access-usr-2002", "Success", "Jon"},  // the last generated member
        {"usr-100030", "demo-access-usr-2001", "Fail", ""},        // one past the generated members
        {"inv-3001", "demo-access-usr-2001", "Fail", ""},          // an invitation has no account
        {"usr-2002", "demo-access-usr-2001", "Fail", ""},          // a trainer is no trainee
        {"", "demo-access-usr-2001", "Fail", ""},
        {"usr-1003", "demo-access-usr-1001", "", ""},  // a trainee cannot impersonate
    };
    for (const auto& row : rows) {
        const auto [status, reply] = Get("/api/Admin/AuthenticateAsEndUser?endUserID=" + row.id, row.adminToken);
        if (row.result.empty()) {
            EXPECT_EQ(status, 401) << row.id;
            continue;
        }
        ASSERT_EQ(status, 200) << row.id;
        EXPECT_EQ(reply.value("Result", ""), row.result) << row.id;
        if (row.result != "Success") {
            EXPECT_TRUE(reply["Data"].is_null()) << row.id;
            continue;
        }
        const auto [profileStatus, profile] =
            Get("/api/Account/GetUserInfo", reply["Data"]["access_token"].get<std::string>());
        EXPECT_EQ(profileStatus, 200) << row.id;
        EXPECT_EQ(profile["Data"]["Instance"], row.id);
        EXPECT_EQ(profile["Data"]["sFirstName"], row.firstName);
    }
}
}  // namespace

// The demo's own training and join requests: an administrator reads the queue the program
// routes keep for them (a saved order and a skip show on the next read) while a trainee keeps
// the trainee's file; the join requests shrink as they are handled and the accepted join the
// organisation's members.
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"
#include "tools/fakeservice/DemoService.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {
using Json = nlohmann::ordered_json;
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";
// The token ends in the member's id, and the service takes from it who is asking: the same path
// gives usr-2001 and usr-1001 different queues.
const std::string kOlivia = "demo-access-usr-2001";

class DemoOwnTrainingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DemoService::Install(service, kDemo).Ok());
        ASSERT_NE(service.Start(), 0);
    }
    // Anything other than GET goes out as PUT, and the body is used only then. Each call makes its
    // own client, so what one call changes can reach the next only through the service.
    Json Send(const std::string& verb, const std::string& path, const std::string& token, const std::string& body = "{}")
    {
        auto client = ClientFor(service);
        const httplib::Headers headers{{"Authorization", "Bearer " + token}};
        const auto reply = verb == "GET" ? client.Get(path, headers) : client.Put(path, headers, body, "application/json");
        // The reply is tested before its status, so a failed connection is reported as a failed
        // expectation and the caller gets a null value.
        EXPECT_TRUE(reply && reply->status == 200) << verb << " " << path;
        return reply ? Json::parse(reply->body, nullptr, false) : Json();
    }
    std::vector<std::string> Queue(const std::string& token)
    {
        std::vector<std::string> ids;
        const Json reply = Send("GET", "/api/Account/GetUserPrograms", token);
        for (const Json& p : reply["Data"]["Programs"]) ids.push_back(p["Instance"]);
        return ids;
    }
    // Only the first page is read, so the page is made large: a member who landed on a second page
    // would be missing from the before and after counts. Invitations are included.
    std::vector<std::string> Members()
    {
        std::vector<std::string> ids;
        const Json page = Send("GET", "/api/admin/GetUsers?PageNum=1&NumRows=500&ShowPending=1", kOlivia);
        for (const Json& u : page["Data"]["Users"]) ids.push_back(u["Instance"]);
        return ids;
    }
    FakeService service;
};

TEST_F(DemoOwnTrainingTest, AnAdministratorReadsTheQueueKeptForThem)
{
    EXPECT_EQ(Queue(kOlivia), (std::vector<std::string>{"vxp-foundations", "vxp-default-core", "vxp-default-vision"}));
    // The indexing yields a reference into a temporary reply, so the program is copied here;
    // binding it to a reference instead would leave it dangling after this statement.
    const Json first = Send("GET", "/api/Account/GetUserPrograms", kOlivia)["Data"]["Programs"][0];
    EXPECT_EQ(first["sTitle"], "Foundations");
    EXPECT_FALSE(first["Phases"].empty()) << "the trainee file's program in full";

    // Only the last two programs change places. The next read goes through the account route, not
    // the admin route that saved the order, so it shows that both work on the same queue.
    Send("PUT", "/api/admin/AssignProgramToUser?User=usr-2001", kOlivia,
         R"({"ProgramSequence":[{"Id":"vxp-foundations","Program":"Foundations","Sequence":1},
             {"Id":"vxp-default-vision","Program":"Vision","Sequence":2},{"Id":"vxp-default-core","Program":"Core","Sequence":3}]})");
    EXPECT_EQ(Queue(kOlivia), (std::vector<std::string>{"vxp-foundations", "vxp-default-vision", "vxp-default-core"}));
    EXPECT_EQ(Send("PUT", "/api/admin/UpdateProgramCounter?user=usr-2001", kOlivia)["Result"], "Success");
    const Json kept = Send("GET", "/api/admin/GetUserVXps?userId=usr-2001", kOlivia);
    // The position counts from one, so after one skip it stands on the second program, now
    // vxp-default-vision.
    EXPECT_EQ(kept["Data"]["iCurVXp"], 2);

    // A trainee's read is the trainee's file.
    EXPECT_EQ(Queue("demo-access-usr-1001"), (std::vector<std::string>{"vxp-foundations", "vxp-speed"}));
}

TEST_F(DemoOwnTrainingTest, HandledJoinRequestsLeaveTheListAndTheAcceptedJoin)
{
    const Json pending = Send("GET", "/api/admin/GetOrgUserTransfers", kOlivia);
    ASSERT_EQ(pending["Data"]["Users"].size(), 3u);
    // Taken before anything is handled, so the check below measures growth and does not rely on
    // how many members the demo starts with.
    const std::vector<std::string> before = Members();

    // One body accepts usr-1010 and declines usr-1011. Both leave the pending list, three minus
    // two, but only the accepted one becomes a member, so the member count rises by one and not by
    // two.
    Json reply = Send("PUT", "/api/Admin/TransferOrgUsers", kOlivia,
                      R"({"Users":[{"Instance":"usr-1010","IsTransfer":true},{"Instance":"usr-1011","IsTransfer":false}]})");
    EXPECT_EQ(reply["Result"], "Success");
    const Json left = Send("GET", "/api/admin/GetOrgUserTransfers", kOlivia);
    ASSERT_EQ(left["Data"]["Users"].size(), 1u);
    EXPECT_EQ(left["Data"]["Users"][0]["Instance"], "usr-1012");
    const std::vector<std::string> after = Members();
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_NE(std::find(after.begin(), after.end(), "usr-1010"), after.end());
    EXPECT_EQ(std::find(after.begin(), after.end(), "usr-1011"), after.end());

    // A request no longer pending refuses the whole body; nothing changes.
    reply = Send("PUT", "/api/Admin/TransferOrgUsers", kOlivia,
                 R"({"Users":[{"Instance":"usr-1012","IsTransfer":true},{"Instance":"usr-1010","IsTransfer":true}]})");
    EXPECT_EQ(reply["Result"], "Fail");
    // usr-1012 was still pending and stood first in the refused body. Handling the entries one by
    // one would have removed it before usr-1010 was found to be gone, so one request left shows
    // that the body is checked as a whole first.
    EXPECT_EQ(Send("GET", "/api/admin/GetOrgUserTransfers", kOlivia)["Data"]["Users"].size(), 1u);
}
}

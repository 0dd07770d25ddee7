// The demo organisation's account writes over HTTP: addresses move between members only when
// free, a trainer's new name reaches the rows that name him, one-time passwords, and groups
// created and renamed under the name rule.
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"
#include "tools/fakeservice/DemoAccountWrites.h"
#include "tools/fakeservice/DemoMemberWrites.h"
#include "tools/fakeservice/DemoOrganization.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>

namespace {
using Json = nlohmann::ordered_json;
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";

class DemoAccountWritesTest : public ::testing::Test {
protected:
    // The book is built over the same organisation object that the service answers from, so tests
    // can look into org directly after a request. Everything is installed before the server
    // starts.
    void SetUp() override
    {
        DemoOrganization::Install(service, org);
        ASSERT_TRUE(DemoMemberWrites::Install(service, kDemo, book).Ok());
        ASSERT_NE(service.Start(), 0);
    }
    // The caller's id is part of the token, so passing another id sends the request as that
    // member. Any verb other than PUT becomes a POST, and a missing reply records a failure and
    // returns null.
    Json Send(const std::string& verb, const std::string& path, const Json& body = Json::object(),
              const std::string& caller = "usr-2001")
    {
        auto client = ClientFor(service);
        const httplib::Headers headers{{"Authorization", "Bearer demo-access-" + caller}};
        httplib::Result reply = verb == "PUT" ? client.Put(path, headers, body.dump(), "application/json")
                                              : client.Post(path, headers, body.dump(), "application/json");
        EXPECT_TRUE(reply) << path;
        if (!reply) return {};
        return Json::parse(reply->body, nullptr, false);
    }
    // Takes the organisation's lock because the server handles requests on other threads. The row
    // is returned as a copy, so it stays valid after the lock is released; an unknown id gives
    // null.
    Json Row(const std::vector<Json>& list, const std::string& id) const
    {
        std::lock_guard<std::mutex> guard(*org->lock);
        for (const Json& row : list)
            if (row.value("Instance", "") == id) return row;
        return {};
    }
    // Members are initialised in the order they are declared, so org must stand before book, which
    // is built from it. The service comes last and is therefore destroyed first, while both still
    // exist.
    std::shared_ptr<DemoOrganization> org = std::make_shared<DemoOrganization>();
    std::shared_ptr<DemoMemberBook> book = std::make_shared<DemoMemberBook>(org);
    FakeService service;
};
}

TEST_F(DemoAccountWritesTest, AnAddressMovesOnlyWhenNoOtherMemberHasIt)
{
    // Sends the same names and target for whichever member is given; only the address differs
    // between calls.
    const auto change = [this](const std::string& id, const std::string& email) {
        return Send("PUT", "/api/admin/UpdateEndUser?UserId=" + id,
                    Json{{"FirstName", "Priya"}, {"LastName", "Nair"}, {"Email", email}, {"Target", 5}});
    };
    const Json taken = change("usr-1002", "ALEX.martin@northbridge.example");
    EXPECT_EQ(taken["Result"], "Fail");
    EXPECT_EQ(taken["Message"], "The address ALEX.martin@northbridge.example is already in use.");
    EXPECT_EQ(Row(org->users, "usr-1002")["Email"], "priya.nair@northbridge.example") << "nothing changed";

    // The spaces around the address are cut off before it is stored.
    EXPECT_EQ(change("usr-1002", " priya@new.example ")["Result"], "Success");
    EXPECT_EQ(Row(org->users, "usr-1002")["Email"], "priya@new.example");
    EXPECT_EQ(Row(org->users, "usr-1002")["Target"], 5);
    // The old address is free again; the new one is taken, but not from its own holder.
    EXPECT_EQ(change("usr-1001", "priya.nair@northbridge.example")["Result"], "Success");
    EXPECT_EQ(change("usr-1001", "Priya@New.example")["Result"], "Fail");
    // A change of capitals only is accepted, because the one member holding this address is the
    // caller's own target.
    EXPECT_EQ(change("usr-1002", "PRIYA@new.example")["Result"], "Success");
}

TEST_F(DemoAccountWritesTest, ATrainersNewNameReachesHisMembersAndGroups)
{
    const Json saved = Send("PUT", "/api/admin/UpdateAdminInfo?AdminId=usr-2002",
                            Json{{"FirstName", "Samuel"}, {"LastName", "Okafor"}, {"Email", ""}, {"CurStatus", "0"},
                                 {"IsAbleToAddEndusers", false}, {"IsAbleToDoOpenTraining", true}});
    EXPECT_EQ(saved["Result"], "Success");
    const Json trainer = Row(org->admins, "usr-2002");
    EXPECT_EQ(trainer["FirstName"], "Samuel");
    EXPECT_EQ(trainer["IsAbleToAddEndusers"], false);
    EXPECT_EQ(trainer["Email"], "sam.okafor@northbridge.example") << "an empty address keeps the old one";
    // Member and group rows carry the trainer's full name as text, so a rename has to be written
    // into them as well.
    EXPECT_EQ(Row(org->users, "usr-1003")["AdminName"], "Samuel Okafor");
    EXPECT_EQ(Row(org->groups, "grp-evening")["Owner"], "Samuel Okafor");

    EXPECT_EQ(Send("PUT", "/api/admin/UpdateAdminInfo?AdminId=usr-1001",
                   Json{{"FirstName", "A"}, {"LastName", "B"}})["Message"],
              "No such trainer in this organisation.")
        << "a trainee is no trainer";
    // The address belongs to someone else. The request also carries a new first name, which must
    // not be stored when the address is refused.
    EXPECT_EQ(Send("PUT", "/api/admin/UpdateAdminInfo?AdminId=usr-2002",
                   Json{{"FirstName", "Sam"}, {"LastName", "O"}, {"Email", "olivia.chen@northbridge.example"}})["Result"],
              "Fail");
    EXPECT_EQ(Row(org->admins, "usr-2002")["FirstName"], "Samuel") << "a refused address renames nothing";
}

TEST_F(DemoAccountWritesTest, PasswordsForKnownMembersOnly)
{
    // A set drops repeats, so it reaches three entries only if all three passwords differ.
    std::set<std::string> otps;
    for (int i = 0; i < 3; ++i) {
        const Json reply = Send("POST", "/api/Admin/GenerateOTP?userid=usr-1001");
        EXPECT_EQ(reply["Result"], "Success");
        otps.insert(reply["Data"].get<std::string>());
        EXPECT_EQ(reply["Data"].get<std::string>().size(), 8u);
    }
    EXPECT_EQ(otps.size(), 3u) << "each one is new";
    const Json unknown = Send("POST", "/api/Admin/GenerateOTP?userid=usr-9999");
    EXPECT_EQ(unknown["Result"], "Fail");
    EXPECT_EQ(unknown["Data"], "") << "a refusal says why in its Message only";
    EXPECT_EQ(unknown["Message"], "No such member in this organisation.");

    EXPECT_EQ(Send("POST", "/api/Admin/SendNewPasswordByEmail?userid=usr-1001")["Result"], "Success");
    EXPECT_EQ(Send("POST", "/api/Admin/SendNewPasswordByEmail?userid=usr-9999")["Result"], "Fail");
}

TEST_F(DemoAccountWritesTest, GroupsAreCreatedAndRenamedUnderTheNameRule)
{
    // Sent by a trainer instead of the default caller, so that the owner shows who created the
    // group. The spaces around the name must be gone in the stored row.
    const Json made = Send("POST", "/api/admin/CreateGroup", Json{{"Name", "  Lunch Club "}, {"Description", "Noon"}},
                           "usr-2002");
    // Stops the test on a refusal, since the lines below need the new group's id.
    ASSERT_EQ(made["Result"], "Success") << made.dump();
    const std::string id = made["Data"];
    const Json group = Row(org->groups, id);
    EXPECT_EQ(group["GroupName"], "Lunch Club");
    EXPECT_EQ(group["Owner"], "Sam Okafor") << "the creator owns it";

    // " x " is a single character once trimmed and is refused, while the two letters of "Ok" are
    // enough. "lunch club" fails because it differs from the group made above only in capitals.
    const struct {
        const char* name;
        const char* result;
    } creations[] = {{" x ", "Fail"}, {"lunch club", "Fail"}, {"Ok", "Success"}};
    for (const auto& c : creations)
        EXPECT_EQ(Send("POST", "/api/admin/CreateGroup", Json{{"Name", c.name}, {"Description", ""}})["Result"], c.result)
            << c.name;

    // Renaming follows the same rule: a name another group has is refused whatever its capitals,
    // and so is an unknown group id.
    EXPECT_EQ(Send("PUT", "/api/admin/UpdateGroupInfo?Id=grp-morning", Json{{"Name", "Lunch club"}})["Result"], "Fail");
    EXPECT_EQ(Send("PUT", "/api/admin/UpdateGroupInfo?Id=grp-nope", Json{{"Name", "Any"}})["Result"], "Fail");
    EXPECT_EQ(Send("PUT", "/api/admin/UpdateGroupInfo?Id=grp-morning",
                   Json{{"Name", "Dawn Group"}, {"Description", "Early"}})["Result"],
              "Success");
    // The group's name also appears in its members' rows and as the organisation's default group,
    // so the rename must show in both places.
    EXPECT_EQ(Row(org->groups, "grp-morning")["Description"], "Early");
    EXPECT_EQ(Row(org->users, "usr-1001")["GroupName"], "Dawn Group");
    EXPECT_EQ(org->OrgDetails()["Data"]["OrgDetails"]["DefaultGroupName"], "Dawn Group");
}

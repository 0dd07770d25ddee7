// The demo's own-account writes over HTTP: the profile fields a PUT keeps (an empty one keeps
// the stored value), the password a change sets for the next sign-in, and the family plan's
// invitations, cancels and reminder as the profile shows them afterwards.
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"
#include "tools/fakeservice/DemoAccountRoutes.h"
#include "tools/fakeservice/DemoService.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {
using Json = nlohmann::ordered_json;
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";

class DemoAccountRoutesTest : public ::testing::Test {
protected:
    // Routes are installed before the server starts. The accounts are loaded a second time from
    // the same fixtures because the tests need their access tokens. A failed ASSERT here keeps the
    // test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(DemoService::Install(service, kDemo).Ok());
        ASSERT_NE(service.Start(), 0);
        const auto loaded = DemoService::LoadAccounts(kDemo);
        ASSERT_TRUE(loaded.Ok());
        accounts = loaded.Value();
    }
    // Builds the bearer header from the account's own token. An unknown name records a failure and
    // returns no headers, so the request then goes out without a sign-in.
    httplib::Headers As(const std::string& userName)
    {
        for (const DemoAccount& a : accounts)
            if (a.userName == userName) return {{"Authorization", "Bearer " + a.AccessToken()}};
        ADD_FAILURE() << "no demo account " << userName;
        return {};
    }
    // Any verb other than PUT is sent as a POST. Parsing runs with exceptions off, so a body that
    // is not JSON gives a discarded value instead of throwing, and a missing reply gives null.
    Json Send(const std::string& verb, const std::string& path, const std::string& userName, const std::string& body = "{}")
    {
        auto client = ClientFor(service);
        const auto reply = verb == "PUT" ? client.Put(path, As(userName), body, "application/json")
                                         : client.Post(path, As(userName), body, "application/json");
        EXPECT_TRUE(reply) << path;
        return reply ? Json::parse(reply->body, nullptr, false) : Json();
    }
    // Asks the service again on each call, so a test compares what was stored and not what a
    // write's reply claimed.
    Json Profile(const std::string& userName)
    {
        auto client = ClientFor(service);
        const auto reply = client.Get("/api/Account/GetUserInfo", As(userName));
        return reply ? Json::parse(reply->body, nullptr, false)["Data"] : Json();
    }
    // The form carries the password's digest, as the password change does. The result is the HTTP
    // status, or 0 when no reply came. The user name goes into the form unescaped, so it must not
    // contain characters such as & or +.
    int SignIn(const std::string& user, const std::string& password)
    {
        auto client = ClientFor(service);
        const auto reply = client.Post("/authenticate", "grant_type=password&UserName=" + user +
                                                            "&Password=" + DemoService::Digest(password),
                                       "application/x-www-form-urlencoded");
        return reply ? reply->status : 0;
    }

    FakeService service;
    std::vector<DemoAccount> accounts;
};
}

TEST_F(DemoAccountRoutesTest, AProfileWriteKeepsWhatItLeavesEmpty)
{
    // Email and LastName are sent empty and must keep their stored values, while the filled fields
    // replace theirs.
    const Json reply = Send("PUT", "/api/Account/PutUserInfo", "olivia.owner",
                            R"({"Email":"","Gender":"F","DOB":"1991-05-06","Purpose":"Wellness","FirstName":"Liv","LastName":""})");
    EXPECT_EQ(reply["Result"], "Success");
    const Json me = Profile("olivia.owner");
    EXPECT_EQ(me["sFirstName"], "Liv");
    EXPECT_EQ(me["sLastName"], "Chen");
    EXPECT_EQ(me["sEmail"], "olivia.chen@northbridge.example");
    EXPECT_EQ(me["Gender"], "F");
    EXPECT_EQ(me["DOB"], "1991-05-06");

    // Capital letters do not make it a different address, so it still counts as taken.
    EXPECT_EQ(Send("PUT", "/api/Account/PutUserInfo", "olivia.owner", R"({"Email":"ALEX.martin@northbridge.example"})")["Message"],
              "This email is already in use.");
    // Values of the wrong type are accepted but ignored: the number sent as Gender leaves F in
    // place, as the last line checks. A body that is not JSON at all is refused.
    EXPECT_EQ(Send("PUT", "/api/Account/PutUserInfo", "olivia.owner", R"({"Email":null,"Gender":7})")["Result"], "Success");
    EXPECT_EQ(Send("PUT", "/api/Account/PutUserInfo", "olivia.owner", "not json")["Result"], "Fail");
    EXPECT_EQ(Profile("olivia.owner")["Gender"], "F");
}

TEST_F(DemoAccountRoutesTest, APasswordChangeNeedsTheCurrentOneAndSetsTheNextSignIn)
{
    // Both passwords are sent as digests, and the service is asked to check the current one.
    const auto change = [&](const std::string& current, const std::string& next) {
        const Json body = {{"Password", DemoService::Digest(next)},
                           {"OldPassword", DemoService::Digest(current)},
                           {"CheckCurrentPassword", true}};
        return Send("PUT", "/api/Account/updatepassword", "olivia.owner", body.dump())["Result"];
    };
    // After a refused change the old password must still sign in. After the accepted one it gets
    // 400, and it no longer counts as the current password for a further change.
    EXPECT_EQ(change("wrong", "Abcdefg1"), "Fail");
    EXPECT_EQ(SignIn("olivia.owner", "owner-demo"), 200);
    EXPECT_EQ(change("owner-demo", "Abcdefg1"), "Success");
    EXPECT_EQ(SignIn("olivia.owner", "owner-demo"), 400);
    EXPECT_EQ(SignIn("olivia.owner", "Abcdefg1"), 200);
    EXPECT_EQ(change("owner-demo", "Other-pass1"), "Fail");
}

TEST_F(DemoAccountRoutesTest, TheFamilyPlanFollowsItsWrites)
{
    // The starting point for the counts below: one free place, one active member and two open
    // invitations.
    const Json start = Profile("jordan.family")["SubAccountInfo"];
    EXPECT_EQ(start["UnassignedAccounts"], 1);
    EXPECT_EQ(start["Active"].size(), 1u);
    EXPECT_EQ(start["Pending"].size(), 2u);

    // %40 is an encoded @ and the comma separates addresses. The refusal lists the addresses in
    // use with the capitals they were sent with.
    const Json inUse = Send("POST", "/api/Account/InviteSubAccounts?emails=kim%40home.org,MIA.lee%40home.org", "jordan.family");
    EXPECT_EQ(inUse["Result"], "Fail");
    EXPECT_EQ(inUse["Message"], "The following emails are ALREADY IN USE (kim@home.org,MIA.lee@home.org)");
    // Two addresses do not fit into one place, and the whole request is refused: neither is
    // invited, so the place is still free for the next call.
    EXPECT_EQ(Send("POST", "/api/Account/InviteSubAccounts?emails=a%40home.org,b%40home.org", "jordan.family")["Result"],
              "Fail");  // one place only
    // Takes the last free place as a pending invitation.
    EXPECT_EQ(Send("POST", "/api/Account/InviteSubAccounts?emails=lou%40home.org", "jordan.family")["Data"], "invited");
    EXPECT_EQ(Send("POST", "/api/Account/ResendSubAccountInvitation?email=lou%40home.org", "jordan.family")["Result"],
              "Success");
    // The cancel matches an invitation and frees its place; the same cancel again finds nothing
    // and fails.
    EXPECT_EQ(Send("POST", "/api/Account/DeleteSubAccountInvitation?email=mia.lee%40home.org", "jordan.family")["Result"],
              "Success");
    EXPECT_EQ(Send("POST", "/api/Account/DeleteSubAccountInvitation?email=mia.lee%40home.org", "jordan.family")["Result"],
              "Fail");
    // The answer is "relink" instead of "invited": this address goes straight to the active
    // members and uses the place the cancel freed.
    EXPECT_EQ(Send("POST", "/api/Account/InviteSubAccounts?emails=robin%40home.org", "jordan.family")["Data"], "relink");
    Send("POST", "/api/Account/SetSubAccountReminderAsSeen", "jordan.family");

    // Free places went 1, 0 after the invitation, 1 after the cancel and 0 after the relink.
    // Comparing the dumped lists also fixes their order, with the newcomer last in each.
    const Json family = Profile("jordan.family")["SubAccountInfo"];
    EXPECT_EQ(family["UnassignedAccounts"], 0);
    EXPECT_EQ(family["SubAccountReminderCount"], 1);
    EXPECT_EQ(family["Active"].dump(), R"([{"Email":"sam.lee@home.org"},{"Email":"robin@home.org"}])");
    EXPECT_EQ(family["Pending"].dump(), R"([{"Email":"noah.lee@home.org"},{"Email":"lou@home.org"}])");
    // Without a Family Pack there is nothing to invite into.
    EXPECT_EQ(Send("POST", "/api/Account/InviteSubAccounts?emails=lou%40home.org", "alex.trainee")["Message"],
              "This account has no Family Pack.");
}

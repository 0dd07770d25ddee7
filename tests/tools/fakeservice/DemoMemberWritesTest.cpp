// The demo organisation's member writes over HTTP: an address is taken once for the whole run,
// whichever write took it; imports create or invite by the file's header; the templates are
// real spreadsheets.
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"
#include "tools/fakeservice/DemoMemberWrites.h"
#include "tools/fakeservice/DemoOrganization.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {
using Json = nlohmann::ordered_json;
// APP_SOURCE_DIR has to expand to a string literal, because it is joined to the path by
// compile-time concatenation.
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";

// GoogleTest builds a new fixture object for each test, so the service and the book start afresh:
// the first member created gets nb-301 in more than one test, and an address taken in one test is
// free in the next.
class DemoMemberWritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The service and the test share this book through the shared pointer, so a test can look
        // up in memory what a write over HTTP left behind. A fatal failure in SetUp keeps the test
        // body from running.
        ASSERT_TRUE(DemoMemberWrites::Install(service, kDemo, book).Ok());
        ASSERT_NE(service.Start(), 0);
    }

    // Any verb other than PUT is sent as POST. A refused write is still expected to come back with
    // status 200; the refusal is read from "Result", not from the HTTP status.
    Json Send(const std::string& verb, const std::string& path, const Json& body = Json::object())
    {
        auto client = ClientFor(service);
        httplib::Result reply = verb == "PUT" ? client.Put(path, body.dump(), "application/json")
                                              : client.Post(path, body.dump(), "application/json");
        EXPECT_TRUE(reply) << path;
        // EXPECT_TRUE records a missing reply but carries on, and ASSERT_TRUE cannot be used in a
        // function that returns a value. Without this return the next line would dereference an
        // empty result.
        if (!reply) return {};
        EXPECT_EQ(reply->status, 200) << path;
        // With the last argument false, text that is not JSON gives a discarded value instead of
        // an exception.
        return Json::parse(reply->body, nullptr, false);
    }

    // The spreadsheet text travels as one JSON string, so its line breaks are escaped by dump()
    // and reach the service unchanged. The query is appended as it stands and must bring its own
    // question mark.
    Json Import(const std::string& content, const std::string& query = "")
    {
        return Send("POST", "/api/admin/ImportUsers" + query, Json{{"Content", content}});
    }

    // Declared before the service, so the fixture's own hold on the book is released only after
    // the service has been destroyed.
    std::shared_ptr<DemoMemberBook> book = std::make_shared<DemoMemberBook>();
    FakeService service;
};
}

TEST_F(DemoMemberWritesTest, AnAddressIsTakenOnceByAnyWrite)
{
    // An empty address does not stop the creation: such a member simply takes no address.
    const Json created = Send("POST", "/api/admin/CreateUser",
                              Json{{"CurStatus", 0}, {"Email", ""}, {"FirstName", "Noor"}, {"LastName", "Haddad"}});
    EXPECT_EQ(created["Result"], "Success");
    EXPECT_EQ(created["Data"]["UserId"], "nb-301");
    EXPECT_EQ(created["Data"]["DownloadUrl"], DemoMemberWrites::DownloadUrl);

    struct Case {
        const char* name;
        std::string path;
        Json body;
        const char* result;
    };
    const Case cases[] = {
        {"an address of a demo member", "/api/admin/CreateUser", Json{{"Email", "Alex.Martin@northbridge.example"}},
         "Fail"},
        {"a new invitation", "/api/admin/InviteUser", Json{{"Email", "kim@example.org"}}, "Success"},
        {"the same invitation again", "/api/admin/InviteUser", Json{{"Email", " KIM@example.org "}}, "Fail"},
        {"a self-paying invitation to it", "/api/admin/InviteB2B2CUser?email=kim%40example.org", Json::object(),
         "Fail"},
        {"a new self-paying invitation", "/api/admin/InviteB2B2CUser?email=lou%40example.org", Json::object(),
         "Success"},
        {"an invitation without address", "/api/admin/InviteUser", Json{{"Email", " "}}, "Fail"},
    };
    for (const Case& c : cases) {
        const Json reply = Send("POST", c.path, c.body);
        EXPECT_EQ(reply["Result"], c.result) << c.name;
        // A refusal must also say why; get<std::string>() throws if the message is absent or not
        // text, which fails the test as well.
        if (std::string(c.result) == "Fail") {
            EXPECT_FALSE(reply["Message"].get<std::string>().empty()) << c.name;
        }
    }
    // This address was sent only in the query string, with an empty JSON object as the body, so
    // finding it shows that the self-paying route records what it reads there.
    EXPECT_TRUE(book->AddressInUse("lou@example.org"));
}

TEST_F(DemoMemberWritesTest, ImportsCreateOrInviteByTheHeader)
{
    // Of the four rows after the header, Mia and Ana are created, Leo is refused for an address
    // already in use, and the row of bare commas is passed over without being counted. That gives
    // two output records and one user not added.
    const Json created = Import(
        "First Name,Last Name,Password,Email (optional),Status\r\n"
        "Mia,Chen,Xy12!ab1,,Active\r\n,,,,\r\nLeo,Park,Sample123,alex.martin@northbridge.example,Active\r\n"
        "Ana,Silva,Sample123,ana@example.org,inactive\r\n");
    ASSERT_EQ(created["Result"], "Success");
    EXPECT_EQ(created["Data"]["Type"], "CreateUsers");
    ASSERT_EQ(created["Data"]["CSVOutput"].size(), 2u) << "the row with an address in use is not created";
    // ordered_json keeps its members in insertion order and compares them in that order, so this
    // checks the order of the keys as well as their values. The password is the one given in the
    // row.
    EXPECT_EQ(created["Data"]["CSVOutput"][0], (Json{{"FirstName", "Mia"},
                                                     {"LastName", "Chen"},
                                                     {"UserId", "nb-301"},
                                                     {"Password", "Xy12!ab1"},
                                                     {"DownloadUrl", DemoMemberWrites::DownloadUrl}}));
    EXPECT_EQ(created["Data"]["NbOfUsersNotAdded"], 1);

    // The header has no name columns, so the same route invites. Ana's address was taken by the
    // import above, which makes her the one not added; the Inactive row is not counted as refused.
    // Lines end in a bare line feed here, in CRLF above.
    const Json invited =
        Import("Email,Status\nana@example.org,Active\nnew1@example.org,Active\nnew2@example.org,Inactive\n");
    EXPECT_EQ(invited["Data"]["Type"], "InviteUsers");
    EXPECT_EQ(invited["Data"]["NbOfUsersNotAdded"], 1);
    const Json trainers =
        Import("Email,Status\nnew1@example.org,Active\ncoach@example.org,Active\n", "?inviteTrainers=true");
    EXPECT_EQ(trainers["Data"]["Type"], "InviteUsers");
    EXPECT_EQ(trainers["Data"]["NbOfUsersNotAdded"], 1);

    // A header with "Name" alone fits neither kind of import, so the whole content is refused
    // instead of one kind being assumed.
    EXPECT_EQ(Import("Name,Status\nx,Active\n")["Result"], "Fail");
    EXPECT_EQ(Import("First Name,Last Name,Password,Status\nA,B,Sample123,Active\n", "?inviteTrainers=true")["Result"],
              "Fail")
        << "trainers are only invited";
}

TEST_F(DemoMemberWritesTest, UpdateEndUserRenamesKnownMembersOnly)
{
    // The member is named in the query and the new names in the body, so each call below varies
    // just one reason for refusal: an unknown id, then a blank first name for a known one.
    const auto put = [this](const std::string& id, const char* first, const char* last) {
        return Send("PUT", "/api/admin/UpdateEndUser?UserId=" + id, Json{{"FirstName", first}, {"LastName", last}});
    };
    EXPECT_EQ(put("usr-1002", "Priya", "Nair-Kumar")["Result"], "Success");
    EXPECT_EQ(put("usr-9999", "No", "One")["Result"], "Fail");
    EXPECT_EQ(put("usr-1002", " ", "Nair")["Result"], "Fail");
    // The book is read after the refused third call, so finding "Nair-Kumar" shows both that the
    // first call was stored and that the refused "Nair" did not overwrite it.
    bool renamed = false;
    for (const DemoMember& m : book->Members()) renamed = renamed || (m.id == "usr-1002" && m.lastName == "Nair-Kumar");
    EXPECT_TRUE(renamed);
}

TEST_F(DemoMemberWritesTest, TemplatesAreRealSpreadsheets)
{
    auto client = ClientFor(service);
    for (const char* name : {"InviteUserPackageTemplate.xlsx", "CreateUserPackageTemplate.xlsx",
                             "InviteUserTemplate.xlsx", "CreateUserTemplate.xlsx", "InviteTrainerTemplate.xlsx"}) {
        httplib::Result reply = client.Get(std::string("/UploadTemplates/") + name);
        ASSERT_TRUE(reply) << name;
        EXPECT_EQ(reply->status, 200) << name;
        EXPECT_EQ(reply->body.substr(0, 2), "PK") << name << ": an .xlsx is a zip archive";
        // A zip archive stores its entry names uncompressed, so the sheet's path can be searched
        // for in the raw bytes without unpacking anything.
        EXPECT_NE(reply->body.find("xl/worksheets/sheet1.xml"), std::string::npos) << name;
    }
    httplib::Result content = client.Get("/content/UploadTemplates/InviteTrainerTemplate.xlsx");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->status, 200) << "also under the content host";
    // A name outside the templates gets 404, so the route does not answer every .xlsx request with
    // some workbook.
    httplib::Result missing = client.Get("/UploadTemplates/Other.xlsx");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

// Over the demo organisation, what the writes add or rename is what its lists read.
TEST(DemoMemberWritesOrganisation, CreatedAndRenamedMembersAreListed)
{
    FakeService service;
    auto organisation = std::make_shared<DemoOrganization>();
    DemoOrganization::Install(service, organisation);
    // The book is built over the same organisation object that serves the lists, which is what
    // lets a write made through one be read through the other.
    ASSERT_TRUE(DemoMemberWrites::Install(service, kDemo, std::make_shared<DemoMemberBook>(organisation)).Ok());
    ASSERT_NE(service.Start(), 0);
    auto client = ClientFor(service);
    const auto post = [&](const std::string& path, const Json& body) {
        httplib::Result reply = client.Post(path, body.dump(), "application/json");
        return reply ? Json::parse(reply->body, nullptr, false) : Json();
    };
    EXPECT_EQ(post("/api/admin/CreateUser", Json{{"Email", "alex.martin@northbridge.example"}})["Result"], "Fail")
        << "the organisation's own members' addresses are taken";
    const Json created = post("/api/admin/CreateUser", Json{{"FirstName", "Noor"}, {"LastName", "Haddad"}, {"Email", ""},
                                                             {"Role", "END_USER"}, {"GroupId", "grp-evening"},
                                                             {"InvitedUserId", "usr-2002"}, {"CurStatus", 0}});
    ASSERT_EQ(created["Result"], "Success");
    // The id is taken from the reply instead of being written out, so the rename below does not
    // depend on how ids are numbered here.
    const std::string id = created["Data"]["UserId"];
    httplib::Result renamed = client.Put("/api/admin/UpdateEndUser?UserId=" + id,
                                         Json{{"FirstName", "Noor"}, {"LastName", "Haddad-Ali"}}.dump(), "application/json");
    ASSERT_TRUE(renamed);
    // The search matches part of a name, so "Haddad" finds "Haddad-Ali". Exactly one row must come
    // back: a rename that added a second member instead of changing the first would give two.
    httplib::Result users = client.Get("/api/admin/GetUsers?PageNum=1&NumRows=10&Name=Haddad&ShowPending=0");
    ASSERT_TRUE(users);
    const Json page = Json::parse(users->body, nullptr, false);
    ASSERT_EQ(page["Data"]["Users"].size(), 1u) << users->body;
    EXPECT_EQ(page["Data"]["Users"][0]["LastName"], "Haddad-Ali");
    // The write sent only ids, grp-evening and usr-2002; the list resolves them to the names of
    // the group and the trainer.
    EXPECT_EQ(page["Data"]["Users"][0]["GroupName"], "Evening Group");
    EXPECT_EQ(page["Data"]["Users"][0]["AdminName"], "Sam Okafor");
}

// The demo's program catalogue over HTTP: archive refused while a queue holds the program,
// archive, restore, rename and program save changing the catalogue for the rest of the run;
// the members' program queues read, replaced, appended to and moved on.
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"
#include "tools/fakeservice/DemoOrganization.h"
#include "tools/fakeservice/DemoPrograms.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {
using Json = nlohmann::ordered_json;
const std::string kCatalogue = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo/org-programs.json";

// Each test installs the catalogue anew on its own service, so an archive, a save or a deletion
// lasts for one test and the order of the tests does not matter.
class DemoProgramsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DemoPrograms::Install(service, kCatalogue).Ok());
        ASSERT_NE(service.Start(), 0);
    }

    // Sends GET, DELETE or, for any other verb, PUT; only PUT carries the body. It expects status
    // 200 even for refusals, so tests of malformed bodies use a client directly.
    Json Send(const std::string& verb, const std::string& path, const std::string& body = "{}")
    {
        auto client = ClientFor(service);
        httplib::Result reply = verb == "GET"      ? client.Get(path)
                                : verb == "DELETE" ? client.Delete(path)
                                                   : client.Put(path, body, "application/json");
        EXPECT_TRUE(reply) << path;
        if (!reply) return {};
        EXPECT_EQ(reply->status, 200) << path;
        return Json::parse(reply->body, nullptr, false);
    }

    // Fetches the catalogue again on each call, so it shows what the service holds now and not
    // what an earlier reply said. An unknown Instance gives a null value.
    Json Program(const std::string& instance)
    {
        // The reply is kept in a named variable because the loop walks a reference into it;
        // looping straight over the returned temporary could leave that reference dangling.
        const Json catalogue = Send("GET", "/api/Programs/GetOrgPrograms");
        for (const Json& program : catalogue["Data"]["VXp"])
            if (program["Instance"] == instance) return program;
        return {};
    }

    // Which programs use a mode is recorded on the mode, not on the program. An unknown mode also
    // gives false, so a false answer means something only where the mode is known to exist.
    bool ModeUsedBy(const std::string& mode, const std::string& program)
    {
        const Json catalogue = Send("GET", "/api/Programs/GetOrgPrograms");
        for (const Json& record : catalogue["Data"]["VXe"])
            if (record["Instance"] == mode)
                for (const Json& id : record["UsedInVXp"])
                    if (id == program) return true;
        return false;
    }

    FakeService service;
};

TEST_F(DemoProgramsTest, CatalogueHoldsEveryKindTheDesignerShows)
{
    const Json reply = Send("GET", "/api/Programs/GetOrgPrograms");
    EXPECT_EQ(reply["Result"], "Success");
    const Json& data = reply["Data"];
    std::set<std::string> categories;
    int archived = 0, defaults = 0;
    for (const Json& program : data["VXp"]) {
        categories.insert(program["Category"].get<std::string>());
        // The flags are added as zero or one, so the sums count the archived and the default
        // programs.
        archived += program["bDeleted"].get<bool>();
        defaults += program["IsDefault"].get<bool>();
    }
    // Besides core and baseline there must be at least one more category, which is why the size is
    // checked too.
    EXPECT_TRUE(categories.count("core") && categories.count("baseline") && categories.size() >= 3);
    EXPECT_GE(archived, 1);
    EXPECT_GE(defaults, 1);
    EXPECT_FALSE(data["VXePreset"].empty());
    EXPECT_FALSE(data["EAD"].empty());
    EXPECT_FALSE(data["Purposes"].empty());
}

TEST_F(DemoProgramsTest, ArchiveIsRefusedWhileMembersFollowTheProgram)
{
    const Json reply = Send("DELETE", "/api/programs/ArchiveProgram?instance=vxp-foundations");
    EXPECT_EQ(reply["Result"], "Fail");
    ASSERT_EQ(reply["Data"]["Users"].size(), 3u);  // two trainees and the owner's own queue
    EXPECT_EQ(reply["Data"]["Users"][0]["FullName"], "Alex Martin");
    // The refusal must leave the program as it was, so the catalogue is read again instead of
    // relying on the reply.
    EXPECT_FALSE(Program("vxp-foundations")["bDeleted"].get<bool>());
}

TEST_F(DemoProgramsTest, ArchiveAndRestoreLastForTheRun)
{
    const Json archived = Send("DELETE", "/api/programs/ArchiveProgram?instance=vxp-lab");
    EXPECT_EQ(archived["Result"], "Success");
    EXPECT_TRUE(Program("vxp-lab")["bDeleted"].get<bool>());
    // Archiving also takes the program off the mode's list of users; restoring has to put it back,
    // which is checked below with the same call.
    EXPECT_FALSE(ModeUsedBy("vxe-org-sprint", "vxp-lab"));

    const Json restored = Send("PUT", "/api/programs/RestoreProgram?instance=vxp-lab");
    EXPECT_EQ(restored["Result"], "Success");
    // The restore answers with the modes and questionnaires the program uses. Braces around a
    // single string build an array of one here, not a plain string.
    EXPECT_EQ(restored["Data"]["VXe"], (Json{"vxe-org-sprint", "vxe-core-4"}));
    EXPECT_EQ(restored["Data"]["EAD"], (Json{"ead-org-wellbeing"}));
    EXPECT_FALSE(Program("vxp-lab")["bDeleted"].get<bool>());
    EXPECT_TRUE(ModeUsedBy("vxe-org-sprint", "vxp-lab"));

    EXPECT_EQ(Send("DELETE", "/api/programs/ArchiveProgram?instance=vxp-none")["Result"], "Fail");
    EXPECT_EQ(Send("PUT", "/api/programs/RestoreProgram?instance=vxp-none")["Result"], "Fail");
}

TEST_F(DemoProgramsTest, RenameRefusesAnotherProgramsNameAndTakesAFreeOne)
{
    // Names are compared without case or outer spaces, so this counts as "Foundations", which
    // belongs to another program.
    const Json taken = Send("PUT", "/api/Programs/EditVXpProperties?instance=vxp-lab",
                            R"({"name":"  FOUNDATIONS ","description":"d"})");
    EXPECT_EQ(taken["Result"], "Fail");
    EXPECT_EQ(Program("vxp-lab")["sTitle"], "Core lab");

    // Without case this is the program's own present name, "Core lab". It must be accepted, so the
    // check for taken names has to leave out the program being renamed; the new spelling is then
    // stored as sent.
    const Json renamed = Send("PUT", "/api/Programs/EditVXpProperties?instance=vxp-lab",
                              R"({"name":"Core LAB","description":"New words"})");
    EXPECT_EQ(renamed["Result"], "Success");
    EXPECT_EQ(Program("vxp-lab")["sTitle"], "Core LAB");
    EXPECT_EQ(Program("vxp-lab")["sLDesc"], "New words");
}

TEST_F(DemoProgramsTest, AMalformedRenameIsABadRequest)
{
    auto client = ClientFor(service);
    const auto reply = client.Put("/api/Programs/EditVXpProperties?instance=vxp-lab", "{\"name\":", "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400);
    // The body was cut off before the name's value, so nothing could be read from it and the title
    // must be unchanged.
    EXPECT_EQ(Program("vxp-lab")["sTitle"], "Core lab");
}

// A save adds the phases made in the editor (options by Instance), keeps catalogue phases as
// they are, marks what the program uses and answers the catalogue with the new Instance.
TEST_F(DemoProgramsTest, ASavedProgramJoinsTheCatalogueWithItsNewPhases)
{
    const Json mode{{"Instance", "vxe-org-sprint"}, {"sTitle", "Sprint"}};
    const Json empty{{"Instance", ""}};
    // One phase is already in the catalogue and one is new. The new one has three option slots
    // with only the middle one filled, so the stored phase should have "Option2" set and "Option1"
    // empty.
    const Json structure{
        {"Phases",
         {{{"Instance", "ph-org-speed"}, {"Title", "Building speed"}, {"Description", ""}, {"SessionGroups", Json::array()}},
          {{"Instance", "ph-made-1"},
           {"Title", "Made here"},
           {"Description", ""},
           {"SessionGroups", {{{"sEADId", "ead-org-wellbeing"}, {"Options", {empty, mode, empty}}}}}}}}};
    // The phases go in as text: the structure is dumped to a string, and that string is escaped
    // once more when the body itself is dumped. Sending it as a nested object would not be the
    // same request.
    const Json body{{"name", "Autumn block"}, {"description", "d"}, {"purpose", "p"}, {"sEADId", ""},
                    {"category", ""}, {"VXPPh", structure.dump()}};
    const Json reply = Send("PUT", "/api/Programs/VXp", body.dump());
    ASSERT_EQ(reply["Result"], "Success");
    const std::string id = reply["Data"]["NewVXpInstance"];
    EXPECT_FALSE(id.empty());
    const Json program = Program(id);
    EXPECT_EQ(program["sTitle"], "Autumn block");
    // The program keeps only the ids of its phases, in the order sent; the phases themselves are
    // in the catalogue's own list.
    EXPECT_EQ(program["VXPPh"], Json({"ph-org-speed", "ph-made-1"}));
    EXPECT_EQ(program["AdminName"], "Olivia Owner");
    EXPECT_EQ(program["Category"], "");
    EXPECT_TRUE(ModeUsedBy("vxe-org-sprint", id));
    // Counted instead of merely looked for, because a save that stored the known phase again would
    // leave two records with one Instance.
    int speedPhases = 0;
    Json made;
    for (const Json& phase : reply["Data"]["VXPPh"]) {
        if (phase["Instance"] == "ph-org-speed") ++speedPhases;
        if (phase["Instance"] == "ph-made-1") made = phase;
    }
    EXPECT_EQ(speedPhases, 1);
    // If the new phase was not found, this is still null, and stopping here keeps the lookups
    // below from running on it.
    ASSERT_TRUE(made.is_object());
    EXPECT_EQ(made["SessionGroups"][0]["Option2"], "vxe-org-sprint");
    EXPECT_EQ(made["SessionGroups"][0]["Option1"], "");
    EXPECT_EQ(made["SessionGroups"][0]["sEADId"], "ead-org-wellbeing");

    // The name is taken now, in any case and with spaces around it.
    const Json again = Send("PUT", "/api/Programs/VXp", Json{{"name", " AUTUMN block "}, {"VXPPh", structure.dump()}}.dump());
    EXPECT_EQ(again["Result"], "Fail");
    EXPECT_EQ(again["Message"], "A program with this name already exists.");
}

TEST_F(DemoProgramsTest, AnUnreadableSaveIsABadRequestAndAddsNothing)
{
    // The count taken here is compared only at the end, after four refused saves and one accepted:
    // a total of exactly one more shows that none of the four left a program behind.
    const std::size_t before = Send("GET", "/api/Programs/GetOrgPrograms")["Data"]["VXp"].size();
    auto client = ClientFor(service);
    // The four bodies fail at different depths: JSON cut short, no phases text at all, phases text
    // whose "Phases" is a number, and phases text that is not JSON.
    for (const std::string& body : {std::string("{\"name\":"), std::string(R"({"name":"X"})"),
                                   std::string(R"({"name":"X","VXPPh":"{\"Phases\":3}"})"),
                                   std::string(R"({"name":"X","VXPPh":"not json"})")}) {
        const auto reply = client.Put("/api/Programs/VXp", body, "application/json");
        ASSERT_TRUE(reply) << body;
        EXPECT_EQ(reply->status, 400) << body;
    }
    // Odd members inside a readable structure are read as empty, never a crash.
    const auto odd = client.Put("/api/Programs/VXp",
                                R"({"name":"Odd","VXPPh":"{\"Phases\":[3,{\"SessionGroups\":[1,{\"Options\":7}]}]}"})",
                                "application/json");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->status, 200);
    EXPECT_EQ(Send("GET", "/api/Programs/GetOrgPrograms")["Data"]["VXp"].size(), before + 1);
}

// Only an organisation questionnaire that no program uses may go; it is gone for the run.
TEST_F(DemoProgramsTest, AQuestionnaireIsDeletedOnlyWhenItIsTheOrganisationsAndUnused)
{
    // Looks through the organisation's questionnaires and the presets alike, so a preset that was
    // wrongly removed would be noticed too. It fetches the catalogue each time to see the state
    // after the deletion.
    const auto listed = [&](const std::string& instance) {
        const Json data = Send("GET", "/api/Programs/GetOrgPrograms")["Data"];
        for (const char* list : {"EAD", "EADPreset"})
            for (const Json& record : data[list])
                if (record["Instance"] == instance) return true;
        return false;
    };
    struct Case {
        const char* instance;
        const char* result;
        bool listedAfter;
    };
    // The order matters for the last two rows: the first deletes ead-org-readiness and the second
    // must then find nothing to delete. ead-org-wellbeing is refused because a program uses it,
    // vxp-lab for one, and ead-preset-focus because it is a preset.
    for (const Case& c : std::vector<Case>{{"ead-org-wellbeing", "Fail", true},
                                           {"ead-preset-focus", "Fail", true},
                                           {"ead-none", "Fail", false},
                                           {"ead-org-readiness", "Success", false},
                                           {"ead-org-readiness", "Fail", false}}) {
        const Json reply = Send("DELETE", std::string("/api/Programs/DeleteEAD?instance=") + c.instance);
        EXPECT_EQ(reply["Result"], c.result) << c.instance;
        EXPECT_EQ(listed(c.instance), c.listedAfter) << c.instance;
    }
}
}  // namespace

namespace {
class DemoQueuesTest : public DemoProgramsTest {
protected:
    // Returns the ids exactly as stored, blanks included, so callers compare with the padded form.
    // The position is written only when a pointer is given.
    std::vector<std::string> QueueOf(const std::string& member, int* current = nullptr)
    {
        const Json reply = Send("GET", "/api/admin/GetUserVXps?userId=" + member);
        std::vector<std::string> ids;
        for (const Json& entry : reply["Data"]["VXPs"]) ids.push_back(entry["VXp"].get<std::string>());
        if (current) *current = reply["Data"]["iCurVXp"].get<int>();
        return ids;
    }
};

TEST_F(DemoQueuesTest, AQueueIsReplacedAppendedToAndSkipped)
{
    int current = 0;
    // Stored Instances come with blanks around them.
    EXPECT_EQ(QueueOf("usr-1003", &current), (std::vector<std::string>{" vxp-foundations "}));
    EXPECT_EQ(current, 1);
    // A member the fixture does not name has no queue yet.
    EXPECT_TRUE(QueueOf("usr-9", &current).empty());
    // Positions count from one, so zero is left to mean that there is no program to stand on.
    EXPECT_EQ(current, 0);

    const std::string two = R"({"ProgramSequence":[{"Id":"vxp-foundations","Program":"Foundations","Sequence":1},)"
                            R"({"Id":"vxp-lab","Program":"Core lab","Sequence":2}]})";
    EXPECT_EQ(Send("PUT", "/api/admin/AssignProgramToUser?User=usr-1003", two)["Result"], "Success");
    // The new sequence replaces the old one: two entries, where appending to the single stored one
    // would have given three.
    EXPECT_EQ(QueueOf("usr-1003").size(), 2u);
    // Now a queue holds the program, so it cannot be archived.
    EXPECT_EQ(Send("DELETE", "/api/programs/ArchiveProgram?instance=vxp-lab")["Result"], "Fail");
    const std::string ghost = R"({"ProgramSequence":[{"Id":"vxp-ghost","Program":"Ghost","Sequence":1}]})";
    const Json refused = Send("PUT", "/api/admin/AssignProgramToUser?User=usr-1003", ghost);
    EXPECT_EQ(refused["Result"], "Fail");
    EXPECT_EQ(refused["Message"], "No such program: vxp-ghost");
    // One unknown program refuses the assignment, and the earlier queue of two stays in place
    // instead of being emptied first.
    EXPECT_EQ(QueueOf("usr-1003").size(), 2u);

    // Appending: the listed members, or with exclude=True everybody else.
    const std::string one = R"j({"ProgramSequence":[{"Id":"vxp-sprint","Program":"Sprint #2 (B)","Sequence":0}]})j";
    // The two listed members each get the program at the end, so usr-1003 goes from two to three
    // entries, while usr-1002 is not listed and keeps two. Ids are sent without blanks and stored
    // with them.
    Send("PUT", "/api/admin/AssignProgramToUsers?Users=usr-1003,usr-2002&exclude=False", one);
    EXPECT_EQ(QueueOf("usr-1003").back(), " vxp-sprint ");
    EXPECT_EQ(QueueOf("usr-2002").back(), " vxp-sprint ");
    EXPECT_EQ(QueueOf("usr-1002").size(), 2u);
    // With the exclusion on, the list names who is left out: usr-1003 stays at three and usr-1002,
    // passed over before, now gets the program.
    Send("PUT", "/api/admin/AssignProgramToUsers?Users=usr-1003&exclude=True", one);
    EXPECT_EQ(QueueOf("usr-1003").size(), 3u);
    EXPECT_EQ(QueueOf("usr-1002").back(), " vxp-sprint ");

    // The counter moves on until the last program.
    for (int expected : {2, 3}) {
        EXPECT_EQ(Send("PUT", "/api/admin/UpdateProgramCounter?user=usr-1003")["Result"], "Success");
        // Called only for the position. It started at one in a queue of three, so two moves reach
        // the last program and a further one is refused.
        QueueOf("usr-1003", &current);
        EXPECT_EQ(current, expected);
    }
    EXPECT_EQ(Send("PUT", "/api/admin/UpdateProgramCounter?user=usr-1003")["Result"], "Fail");
}

TEST_F(DemoQueuesTest, ASelectAllAppendReachesTheOrganisationsMatchingMembers)
{
    // With the organisation: the filters of the request say whom select-all covers, pages never
    // fetched included; members without a queue here get one.
    auto organisation = std::make_shared<DemoOrganization>(0, "2025-03-10");
    // SetUp installed the programs without an organisation; installing again on the running
    // service gives them one. The queue lengths below are read after this, so they belong to the
    // state that the appends change.
    ASSERT_TRUE(DemoPrograms::Install(service, kCatalogue, organisation).Ok());
    // The raw string needs its own delimiter, j, because the program's name contains a closing
    // bracket followed by a quote, which would end a plain raw string early.
    const std::string one = R"j({"ProgramSequence":[{"Id":"vxp-sprint","Program":"Sprint #2 (B)","Sequence":0}]})j";
    const size_t alex = QueueOf("usr-1001").size(), jonas = QueueOf("usr-1003").size(), mia = QueueOf("usr-1004").size();
    // The evening group holds usr-1003 and usr-1004, and the second is excluded, so only usr-1003
    // may grow. usr-1001 matches everything except the group and shows that the filter is applied.
    EXPECT_EQ(Send("PUT", "/api/admin/AssignProgramToUsers?Users=usr-1004&exclude=True&Groups=grp-evening&ShowPending=0",
                   one)["Result"],
              "Success");
    EXPECT_EQ(QueueOf("usr-1003").size(), jonas + 1);  // in the group
    EXPECT_EQ(QueueOf("usr-1004").size(), mia);        // left out
    EXPECT_EQ(QueueOf("usr-1001").size(), alex);       // another group
    const size_t olivia = QueueOf("usr-2001").size();
    EXPECT_EQ(QueueOf("usr-2002").size(), 2u);
    // Trainers listed: the trainers' list.
    Send("PUT", "/api/admin/AssignProgramToUsers?Users=usr-2003&exclude=True&CurStatus=0&ShowPending=0", one);
    // The excluded id belongs to a trainer, so "everybody else" is the other trainers: usr-2001
    // and usr-2002 grow by one each, while usr-1001, active but not a trainer, is not reached.
    EXPECT_EQ(QueueOf("usr-2001").size(), olivia + 1);
    EXPECT_EQ(QueueOf("usr-2002").size(), 3u);
    EXPECT_EQ(QueueOf("usr-1001").size(), alex);
}
}  // namespace

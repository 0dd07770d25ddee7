// The demo's program catalogue over HTTP: archive refused while a queue holds the program,
// archive, restore and rename changing the catalogue for the rest of the run.
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"
#include "tools/fakeservice/DemoPrograms.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>

namespace {
using Json = nlohmann::ordered_json;
const std::string kCatalogue = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo/org-programs.json";

class DemoProgramsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DemoPrograms::Install(service, kCatalogue).Ok());
        ASSERT_NE(service.Start(), 0);
    }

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

    Json Program(const std::string& instance)
    {
        const Json catalogue = Send("GET", "/api/Programs/GetOrgPrograms");
        for (const Json& program : catalogue["Data"]["VXp"])
            if (program["Instance"] == instance) return program;
        return {};
    }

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
        archived += program["bDeleted"].get<bool>();
        defaults += program["IsDefault"].get<bool>();
    }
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
    ASSERT_EQ(reply["Data"]["Users"].size(), 2u);
    EXPECT_EQ(reply["Data"]["Users"][0]["FullName"], "Alex Martin");
    EXPECT_FALSE(Program("vxp-foundations")["bDeleted"].get<bool>());
}

TEST_F(DemoProgramsTest, ArchiveAndRestoreLastForTheRun)
{
    const Json archived = Send("DELETE", "/api/programs/ArchiveProgram?instance=vxp-lab");
    EXPECT_EQ(archived["Result"], "Success");
    EXPECT_TRUE(Program("vxp-lab")["bDeleted"].get<bool>());
    EXPECT_FALSE(ModeUsedBy("vxe-org-sprint", "vxp-lab"));

    const Json restored = Send("PUT", "/api/programs/RestoreProgram?instance=vxp-lab");
    EXPECT_EQ(restored["Result"], "Success");
    EXPECT_EQ(restored["Data"]["VXe"], (Json{"vxe-org-sprint", "vxe-core-4"}));
    EXPECT_EQ(restored["Data"]["EAD"], (Json{"ead-org-wellbeing"}));
    EXPECT_FALSE(Program("vxp-lab")["bDeleted"].get<bool>());
    EXPECT_TRUE(ModeUsedBy("vxe-org-sprint", "vxp-lab"));

    EXPECT_EQ(Send("DELETE", "/api/programs/ArchiveProgram?instance=vxp-none")["Result"], "Fail");
    EXPECT_EQ(Send("PUT", "/api/programs/RestoreProgram?instance=vxp-none")["Result"], "Fail");
}

TEST_F(DemoProgramsTest, RenameRefusesAnotherProgramsNameAndTakesAFreeOne)
{
    const Json taken = Send("PUT", "/api/Programs/EditVXpProperties?instance=vxp-lab",
                            R"({"name":"  FOUNDATIONS ","description":"d"})");
    EXPECT_EQ(taken["Result"], "Fail");
    EXPECT_EQ(Program("vxp-lab")["sTitle"], "Core lab");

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
    EXPECT_EQ(Program("vxp-lab")["sTitle"], "Core lab");
}
}  // namespace

/*
 * Covers the organisation record and the paged lists of its members, trainers and groups. The
 * program tests edit the optional OrgPrograms list through RemoveProgram and AddOrEditProgram,
 * then compare the ids that remain and their order. The other tests parse replies as the service
 * would send them, checking which missing parts are accepted, which stay absent and which types
 * are refused. Field order matters in the written form, so some tests compare whole texts or key
 * lists.
 */
#include "RecordTestSupport.h"
#include "records/OrgRecords.h"

#include <gtest/gtest.h>

namespace {
OrgInfoProgram P(const char* instance, const char* title = "") { return OrgInfoProgram{instance, title, "core"}; }

// An absent list and an empty one both give an empty result here, so tests that care about the
// difference check has_value() themselves.
std::vector<QString> Instances(const OrgInfoData& org)
{
    std::vector<QString> out;
    if (org.OrgPrograms)
        for (const auto& p : *org.OrgPrograms) out.push_back(p.Instance);
    return out;
}
}

TEST(OrgInfoData, RemoveProgramMatchesTheIdExactlyAndIgnoresBlankIds)
{
    struct Case {
        const char* name;
        std::vector<OrgInfoProgram> programs;
        QString id;
        std::vector<QString> left;
    };
    // The first case shows that removal goes on past the first match: a, b, a without "a" leaves
    // only b. The blank cases hold entries whose Instance is itself blank, so they show that a
    // blank id is ignored before any matching.
    const Case cases[] = {
        {"removes every entry with the id", {P("a"), P("b"), P("a")}, "a", {"b"}},
        {"an empty id changes nothing, even with an empty Instance", {P(""), P("a")}, "", {"", "a"}},
        {"a blank id changes nothing", {P(" "), P("a")}, "  ", {" ", "a"}},
        {"a null id changes nothing", {P("a")}, QString(), {"a"}},
        {"letter case counts", {P("Prog1")}, "prog1", {"Prog1"}},
        {"no trimming", {P("a ")}, "a", {"a "}},
    };
    for (const Case& c : cases) {
        OrgInfoData org;
        org.OrgPrograms = c.programs;
        org.RemoveProgram(c.id);
        EXPECT_EQ(Instances(org), c.left) << c.name;
    }

    OrgInfoData absent;
    // Removing from an absent list must leave it absent, not turn it into an empty one.
    absent.RemoveProgram("a");
    EXPECT_FALSE(absent.OrgPrograms.has_value());
}

TEST(OrgInfoData, AddOrEditProgramLeavesOneEntryAtTheEnd)
{
    OrgInfoData org;
    // The list starts absent, so the first add has to create it.
    org.AddOrEditProgram(P("a", "First"));
    ASSERT_TRUE(org.OrgPrograms.has_value());
    EXPECT_EQ(Instances(org), (std::vector<QString>{"a"}));

    // The id stands at positions 1 and 3. Both entries go and the new one is appended, so x, a, y,
    // a becomes x, y, a; an edited program therefore moves to the end instead of keeping its
    // place.
    org.OrgPrograms = {P("x"), P("a"), P("y"), P("a")};
    org.AddOrEditProgram(P("a", "Renamed"));
    EXPECT_EQ(Instances(org), (std::vector<QString>{"x", "y", "a"}));
    EXPECT_EQ(org.OrgPrograms->back().sTitle, "Renamed");
}

TEST(OrgInfoData, AbsentProgramListIsToldApartFromAnEmptyOne)
{
    auto absent = FromJsonText<OrgInfoDataResult>(std::string(R"({"Data":{"OrgGroups":[]},"Result":"Success"})"));
    ASSERT_TRUE(absent.Ok());
    // Data is present with only OrgGroups in it, so the missing members must read as none without
    // failing the record.
    EXPECT_FALSE(absent->Data->OrgPrograms.has_value());
    EXPECT_FALSE(absent->Data->OrgDetails.has_value());

    auto empty = FromJsonText<OrgInfoData>(std::string(R"({"OrgPrograms":[]})"));
    ASSERT_TRUE(empty.Ok());
    ASSERT_TRUE(empty->OrgPrograms.has_value());
    EXPECT_TRUE(empty->OrgPrograms->empty());
}

TEST(OrgInfoData, RoundTripOfTheWholeRecord)
{
    const std::string text =
        R"({"OrgDetails":{"OrgName":"Org","ReferralId":"R1","IconPath":null,"DefaultVXpInstance":"P1",)"
        R"("DefaultGroupId":"G1","DefaultGroupName":"Default","DefaultTarget":3,"DefaultThreshold":1.5,)"
        R"("DefaultTrialDuration":8,"NumUsers":12,"NumInvites":1,"NumGroups":2,"NumAdmins":3,"NumPrograms":4,)"
        R"("IsLocal":true,"IsOptInLeaderboard":false},)"
        R"("OrgGroups":[{"Instance":"G1","GroupName":"Default","Owner":"Bob"}],)"
        R"("OrgAdmins":[{"Instance":"A1","FirstName":"Bob","LastName":"Ray","CurStatus":"0"}],)"
        R"("OrgPrograms":[{"Instance":"P1","sTitle":"Core","Category":"core"}]})";
    // The comparison is by exact text, so the input has to use the writer's own member order,
    // spacing and number format. IconPath is null to show that a null text is written as null
    // again.
    EXPECT_EQ(Rewritten<OrgInfoData>(text), text);
}

TEST(OrgLists, TrainerRowsCarryTheMemberFieldsFirstThenTheirOwn)
{
    auto keys = WrittenKeys(OrgAdmin{});
    const auto memberKeys = WrittenKeys(OrgUser{});
    // These sizes are asserted, not just expected, because the steps below use iterators up to
    // position 20 of keys. The trainer's 23 keys are the member's 20 plus three of its own.
    ASSERT_EQ(memberKeys.size(), 20u);
    ASSERT_EQ(keys.size(), 23u);
    EXPECT_TRUE(std::equal(memberKeys.begin(), memberKeys.end(), keys.begin()));
    EXPECT_EQ((std::vector<std::string>(keys.begin() + 20, keys.end())),
              (std::vector<std::string>{"NumGroups", "NumUsers", "IsAbleToAddEndusers"}));

    // Trainers arrive under "Users", with their counts as decimal text.
    auto page = FromJsonText<OrgAdminsDataResult>(std::string(
        R"({"Data":{"Pagination":{"NumRows":10,"NumPages":1,"PageNum":1,"Total":1},)"
        R"("Users":[{"Instance":"A1","FirstName":"Bob","NumGroups":"2","NumUsers":"14","IsAbleToAddEndusers":true}]},)"
        R"("Result":"Success"})"));
    ASSERT_TRUE(page.Ok()) << page.Error().toStdString();
    ASSERT_EQ(page->Data.Users.size(), 1u);
    EXPECT_EQ(page->Data.Users[0].NumUsers, "14");
    EXPECT_EQ(page->Data.Users[0].FirstName, "Bob");
    EXPECT_TRUE(page->Data.Users[0].IsAbleToAddEndusers);

    // NumUsers is text in this record, so a JSON number is refused instead of converted, and the
    // failure reaches the whole reply.
    EXPECT_FALSE(FromJsonText<OrgAdminsDataResult>(std::string(R"({"Data":{"Users":[{"NumUsers":14}]}})")).Ok());
}

TEST(OrgLists, MissingPartsOfAPageReadAsEmpty)
{
    struct Case {
        const char* name;
        const char* json;
    };
    // Three shapes of an empty page must give the same result: zero counts and no users. In the
    // last one the counts are sent as zero; in the others they come from the defaults.
    for (Case c : {Case{"no Pagination, no Users", R"({"Data":{},"Result":"Success"})"},
                   Case{"no Data", R"({"Result":"Success"})"},
                   Case{"nothing matches", R"({"Data":{"Pagination":{"NumRows":10,"NumPages":0,"PageNum":1,)"
                                           R"("Total":0},"Users":[]},"Result":"Success"})"}}) {
        auto r = FromJsonText<OrgUsersDataResult>(std::string(c.json));
        ASSERT_TRUE(r.Ok()) << c.name;
        EXPECT_EQ(r->Data.Pagination.NumPages, 0) << c.name;
        EXPECT_EQ(r->Data.Pagination.Total, 0) << c.name;
        EXPECT_TRUE(r->Data.Users.empty()) << c.name;
    }
    auto groups = FromJsonText<OrgGroupsDataResult>(std::string(R"({"Data":{"Groups":[{"Instance":"G1",)"
                                                                R"("GroupName":"A","NumUsers":4}]}})"));
    ASSERT_TRUE(groups.Ok());
    EXPECT_EQ(groups->Data.Groups.at(0).NumUsers, 4);
    // The text has no Result, so the reply parses but doesn't count as a success.
    EXPECT_FALSE(groups->IsSuccess());
}

TEST(OrgLists, AnInvitationRowMayHaveNoNames)
{
    auto r = FromJsonText<OrgUser>(
        std::string(R"({"Instance":"INV-9","Email":"new@example.org","IsInvite":true,"CurStatus":"2"})"));
    ASSERT_TRUE(r.Ok());
    EXPECT_TRUE(r->IsInvite);
    EXPECT_EQ(r->Instance, "INV-9");
    EXPECT_TRUE(r->FirstName.isEmpty());
    // Target isn't in the row either, and a missing number reads as 0.
    EXPECT_EQ(r->Target, 0);
}

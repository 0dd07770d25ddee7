/*
 * Covers the user profile record: reading it from JSON, writing it back and copying it.
 * kUserInfoText is the full profile that the round trip compares against and that SampleUser
 * parses for the copy tests. The parsing tests separate three kinds of input: a missing or null
 * member leaves the default, an unknown member is ignored, and a member of the wrong type fails
 * the whole parse. The copy tests compare records by their written JSON and then edit one side to
 * show that the two share nothing.
 */
#include "RecordTestSupport.h"
#include "records/UserInfo.h"

#include <gtest/gtest.h>

namespace {
// Every key of the profile in the service's order, hand-written.
const char* const kUserInfoText =
    R"({"Instance":"U-1","sEmail":"ann@example.org","bCurStatus":"0","sOrgId":"bexalo-7","sOrgName":"Org",)"
    R"("OrgLogoUrl":"","sFirstName":"Ann","sLastName":"Lee","GroupId":"G1","GroupName":"Group 1",)"
    R"("CreatedOn":"2023-01-02 10:00:00.000 +00:00","FirstLoginDate":"2023-01-03 10:00:00.000 +00:00",)"
    R"("VXPs":[{"InstTemplatePropValueId":"t1","CreatedOn":"c","ParentInstanceId":"pi","ParentInstance":"p",)"
    R"("VXp":" P-1 ","Seq":"1","sTitle":"Core"}],"sLang":"fr","fInitialBaseline":1.25,"fCurrentBaseline":1.58,)"
    R"("iTemplateSequence":3,"Gender":"F","Purpose":"Sport","DOB":"1990-05-06 00:00:00.000 +00:00",)"
    R"("EmailPreferenceURL":"https://example.org/prefs","iCurVXp":"1","bAcceptedTerms":true,)"
    R"("IsAbleToAddEndusers":false,"ForceChangePassword":true,"IsB2C":true,"IsExternal":false,)"
    R"("AnaglyphPreset":"RedCyan","LeaderboardState":"show_collapse","IsOptInLeaderboard":true,)"
    R"("SupportEmail":"help@example.org","UserGuideURL":"{\"tiles\":[]}","IsolatedMediaURL":null,)"
    R"("UserGuideName":"Guide","CoachReferralLink":"https://example.org/r/1","BexaloBusinessSiteAddress":"",)"
    R"("WeeklyGoalStreak":2,"WeeklyGoalCurrent":3,"WeeklyGoalTotal":5,"HasCompletedAcademyCourse":false,)"
    R"("SubAccountInfo":{"UnassignedAccounts":2,"SubAccountReminderCount":1,)"
    R"("Active":[{"Email":"kid@example.org"}],"Pending":[]},"AdvancedAdmin":true,"OrgIsAdvanced":false})";

// Builds the record by parsing, so a failure in reading shows up in the copy tests too. EXPECT is
// used because ASSERT needs a function that returns void.
UserInfo SampleUser()
{
    auto parsed = FromJsonText<UserInfo>(std::string(kUserInfoText));
    EXPECT_TRUE(parsed.Ok()) << parsed.Error().toStdString();
    return parsed.Value();
}
}

TEST(UserInfo, RoundTripKeepsEveryKeyAndValueInOrder)
{
    // Equality of the whole text also fixes the small differences: IsolatedMediaURL stays null
    // while OrgLogoUrl stays empty, " P-1 " keeps its blanks, and UserGuideURL stays a string
    // although it holds JSON.
    EXPECT_EQ(Rewritten<UserInfo>(kUserInfoText), kUserInfoText);
    const std::vector<std::string> head = {"Instance", "sEmail", "bCurStatus", "sOrgId", "sOrgName"};
    const auto keys = WrittenKeys(UserInfo{});
    // An ASSERT, because the two checks below read into keys and would run past the end of a
    // shorter list.
    ASSERT_EQ(keys.size(), 43u);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), keys.begin()));
    // Index 40 is the 41st key; just AdvancedAdmin and OrgIsAdvanced come after it.
    EXPECT_EQ(keys[40], "SubAccountInfo");
}

TEST(UserInfo, MissingKeysReadAsTheirDefaults)
{
    // The reply leaves out Message as well, so the envelope tolerates missing keys just as the
    // profile does.
    auto r = FromJsonText<AllUserInfo>(
        std::string(R"({"Data":{"Instance":"U-1","WeeklyGoalCurrent":3,"Unknown":[1]},"Result":"Success"})"));
    ASSERT_TRUE(r.Ok()) << r.Error().toStdString();
    ASSERT_TRUE(r->Data.has_value());
    const UserInfo& u = *r->Data;
    EXPECT_EQ(u.WeeklyGoalStreak, 0);
    EXPECT_EQ(u.WeeklyGoalCurrent, 3);
    // A missing text stays null here, unlike the session row, where a null text is read as an
    // empty one.
    EXPECT_TRUE(u.sLang.isNull());
    EXPECT_TRUE(u.VXPs.empty());
    EXPECT_FALSE(u.SubAccountInfo.has_value());
    EXPECT_FALSE(u.bAcceptedTerms);
    EXPECT_EQ(u.fInitialBaseline, 0.0f);
}

TEST(UserInfo, NullMembersKeepTheirDefaults)
{
    auto r = FromJsonText<UserInfo>(
        std::string(R"({"WeeklyGoalStreak":null,"VXPs":null,"SubAccountInfo":null,"sEmail":null})"));
    // Null is accepted for a number, a list, a nested record and a text alike, with the same
    // outcome as leaving the key out.
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r->WeeklyGoalStreak, 0);
    EXPECT_TRUE(r->VXPs.empty());
    EXPECT_FALSE(r->SubAccountInfo.has_value());
    EXPECT_TRUE(r->sEmail.isNull());
}

TEST(UserInfo, AWrongTypedMemberFailsTheWholeParse)
{
    struct Case {
        const char* name;
        const char* json;
    };
    // Nothing is converted: "2" is not taken as 2, 1 is not taken as true, and 2.5 is not cut to
    // 2. The nested cases show that an error inside a list entry or a sub-record is passed up
    // instead of dropping that entry.
    const Case cases[] = {
        {"number as text", R"({"WeeklyGoalStreak":"2"})"},
        {"text as number", R"({"sEmail":5})"},
        {"flag as number", R"({"IsB2C":1})"},
        {"list as object", R"({"VXPs":{}})"},
        {"wrong member of a queue entry", R"({"VXPs":[{"VXp":7}]})"},
        {"wrong member two levels down", R"({"SubAccountInfo":{"Active":[{"Email":false}]}})"},
        {"fraction for a whole number", R"({"iTemplateSequence":2.5})"},
        {"nested record as list", R"({"SubAccountInfo":[]})"},
    };
    for (const Case& c : cases) {
        auto r = FromJsonText<UserInfo>(std::string(c.json));
        EXPECT_FALSE(r.Ok()) << c.name;
        EXPECT_FALSE(r.Error().isEmpty()) << c.name;
        // The same fault one level deeper, under Data: the envelope must fail too and not come
        // back with Data left empty.
        auto wrapped = FromJsonText<AllUserInfo>("{\"Data\":" + std::string(c.json) + ",\"Result\":\"Success\"}");
        EXPECT_FALSE(wrapped.Ok()) << c.name;
    }
}

TEST(UserInfo, CopyTakesEveryFieldAndStaysApart)
{
    const UserInfo source = SampleUser();
    UserInfo copy;
    copy.Copy(source);
    // Comparing the written JSON covers each key the record writes, so a field forgotten in Copy
    // shows up if its sample value differs from the default.
    EXPECT_EQ(ToJsonText(copy), ToJsonText(source));

    UserInfo constructed(source);
    EXPECT_EQ(ToJsonText(constructed), ToJsonText(source));

    // A text changed on the copy leaves the source as it was.
    copy.sFirstName = "Changed";
    EXPECT_EQ(source.sFirstName, "Ann");

    // Lists and nested records are copied too: a form's kept copy stays unchanged while the
    // live record is edited, and the reverse.
    copy.VXPs.push_back(OrgVXP{});
    copy.SubAccountInfo->Active.clear();
    EXPECT_EQ(source.VXPs.size(), 1u);
    EXPECT_EQ(source.SubAccountInfo->Active.size(), 1u);

    // Copying over a record that had more replaces it completely.
    UserInfo target = SampleUser();
    // Grows the list from one entry to four, so that a Copy which merged or appended would leave
    // entries behind.
    target.VXPs.resize(4);
    target.WeeklyGoalStreak = 9;
    target.Copy(UserInfo{});
    EXPECT_TRUE(target.VXPs.empty());
    EXPECT_EQ(target.WeeklyGoalStreak, 0);
    EXPECT_FALSE(target.SubAccountInfo.has_value());
    EXPECT_TRUE(target.Instance.isNull());
}

TEST(UserInfo, CopyOfItselfChangesNothing)
{
    UserInfo u = SampleUser();
    const std::string before = ToJsonText(u);
    // A Copy that cleared its own lists before reading the source would lose them here, as both
    // are the same object.
    u.Copy(u);
    EXPECT_EQ(ToJsonText(u), before);
}

TEST(UserInfo, SubAccountListsStartEmptyWhenTheReplyLacksThem)
{
    auto r = FromJsonText<UserInfo>(std::string(R"({"SubAccountInfo":{"UnassignedAccounts":3}})"));
    ASSERT_TRUE(r.Ok());
    // One known member is enough for the sub-record to exist; the members the reply lacks take
    // their defaults.
    ASSERT_TRUE(r->SubAccountInfo.has_value());
    EXPECT_EQ(r->SubAccountInfo->UnassignedAccounts, 3);
    EXPECT_EQ(r->SubAccountInfo->SubAccountReminderCount, 0);
    EXPECT_TRUE(r->SubAccountInfo->Active.empty());
    EXPECT_TRUE(r->SubAccountInfo->Pending.empty());
}

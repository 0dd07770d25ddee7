/*
 * Pins the JSON form of the program catalogue, from a single session mode to the full reply with
 * its nested lists. One test writes a default record, one takes a whole catalogue through parse
 * and write, and one reads sparse input. Together they fix the member order, the default of each
 * session mode field, and the rule that missing texts become empty instead of null.
 */
#include "RecordTestSupport.h"
#include "records/ProgramCatalogue.h"

#include <gtest/gtest.h>

TEST(ProgramCatalogue, AnEmptySessionModeSlotWritesItsSeventeenMembersAtEmptyValues)
{
    // The defaults show the field types: fTrialDuration, iTargets, iTrials and bDeleted are texts
    // despite their prefixes, while the last three durations and speeds are numbers written with a
    // decimal.
    EXPECT_EQ(ToJsonText(GetOrgProgramsResponseVXe{}),
              R"({"Instance":"","CreatedOn":"","sTitle":"","sLDesc":"","fTrialDuration":"","iTargets":"",)"
              R"("iTrials":"","VXeTemplate":"","sTrialMode":"","IsDefault":false,"bOpticFlow":false,"bDeleted":"",)"
              R"("IsHiddenInBuilder":false,"fAnswerDuration":0.0,"fIndexDuration":0.0,"fSpeedOverride":0.0,)"
              R"("UsedInVXp":[]})");
}

TEST(ProgramCatalogue, RoundTripOfTheCatalogue)
{
    // bDeleted is a boolean in the EAD and VXp entries but the text "0" in the VXe entry, and each
    // must come back in its own type. Title and Desc may be null and stay null.
    const std::string text =
        R"({"Data":{"NewVXpInstance":"",)"
        R"("EAD":[{"Instance":"Q1","CreatedOn":"2024-01-01 00:00:00.000 +00:00","IsDefault":false,"bDeleted":false,)"
        R"("Title":{"en":"Mood","fr":"Humeur","ja":null},"Preitems":[{"Instance":"pg1","Title":null,"Desc":null,)"
        R"("Type":"QA","IsMandatory":true,"Items":[]}],"Postitems":[],"UsedInVXp":["P1"]}],)"
        R"("EADPreset":[],)"
        R"("VXe":[{"Instance":"E1","CreatedOn":"c","sTitle":"Core 3","sLDesc":"","fTrialDuration":"8",)"
        R"("iTargets":"3","iTrials":"20","VXeTemplate":"Core","sTrialMode":"FixedAdaptive","IsDefault":false,)"
        R"("bOpticFlow":false,"bDeleted":"0","IsHiddenInBuilder":false,"fAnswerDuration":1.5,"fIndexDuration":2.0,)"
        R"("fSpeedOverride":1.58,"UsedInVXp":[]}],"VXePreset":[],)"
        R"("VXPPh":[{"Instance":"PH1","sTitle":"Start","sLDesc":"","sEADId":"","SessionGroups":[{"Seq":1,)"
        R"("NumSessions":4,"sEADId":"Q1","Option1":"E1","Option2":"","Option3":""}]}],"VXPPhPreset":[],)"
        R"("VXp":[{"Instance":"P1","sTitle":"Focus","sLDesc":"","CreatedOn":"","sEADId":"","Purpose":"Other text",)"
        R"("VXPPh":["PH1"],"IsDefault":false,"bDeleted":true,"AdminName":"Bob","Category":"core"}],)"
        R"("Purposes":[{"Instance":"pu1","Title":"Sport","Desc":""}]},"Result":"Success","Message":""})";
    EXPECT_EQ(Rewritten<GetOrgProgramsResponse>(text), text);

    auto parsed = FromJsonText<GetOrgProgramsResponse>(text);
    ASSERT_TRUE(parsed.Ok());
    EXPECT_TRUE(parsed->IsSuccess());
    // Option1 holds the Instance of the VXe entry above.
    EXPECT_EQ(parsed->Data->VXPPh.at(0).SessionGroups.at(0).Option1, "E1");
}

TEST(ProgramCatalogue, MissingTextsReadAsEmptyTexts)
{
    auto r = FromJsonText<GetOrgProgramsResponseVXe>(std::string(R"({"Instance":"E1"})"));
    ASSERT_TRUE(r.Ok());
    // isEmpty() is also true for a null text, so the null check is needed to tell the two apart.
    EXPECT_FALSE(r->sTitle.isNull());
    EXPECT_TRUE(r->sTitle.isEmpty());
    EXPECT_TRUE(r->UsedInVXp.empty());
    // A null from the service keeps the empty text too.
    auto n = FromJsonText<GetOrgProgramsResponseVXe>(std::string(R"({"sTitle":null})"));
    ASSERT_TRUE(n.Ok());
    EXPECT_FALSE(n->sTitle.isNull());
}

/*
 * Reads the reply to a posted session at three depths: complete, with Data but no tip, and with no
 * Data at all. Data, Tip and the tip's Description are optional, so each is checked before it is
 * dereferenced.
 */
#include "records/PostSessionData.h"

#include <gtest/gtest.h>

TEST(PostSessionData, ReadsAchievementsBaselineAndTip)
{
    auto r = FromJsonText<PostSessionData>(std::string(
        R"({"Data":{"Achievements":[{"Name":"Streak","Description":"5 in a row","Icon":"fire","IsNear":true}],)"
        R"("fFinalBaseline":1.75,"Tip":{"Type":"speed","Description":{"en":"Relax","fr":null}}},)"
        R"("Result":"Success","Message":""})"));
    ASSERT_TRUE(r.Ok()) << r.Error().toStdString();
    ASSERT_TRUE(r->Data.has_value());
    ASSERT_EQ(r->Data->Achievements.size(), 1u);
    EXPECT_TRUE(r->Data->Achievements[0].IsNear);
    EXPECT_FLOAT_EQ(r->Data->fFinalBaseline, 1.75f);
    // Both levels are asserted together, because the lines below dereference Tip and then its
    // Description.
    ASSERT_TRUE(r->Data->Tip && r->Data->Tip->Description);
    EXPECT_EQ(r->Data->Tip->Description->en, "Relax");
    EXPECT_TRUE(r->Data->Tip->Description->fr.isNull());
}

TEST(PostSessionData, AReplyWithoutTipOrDataLeavesThemNone)
{
    // The baseline is sent as the integer 1, which the float field must accept.
    auto r = FromJsonText<PostSessionData>(std::string(R"({"Data":{"fFinalBaseline":1},"Result":"Fail"})"));
    ASSERT_TRUE(r.Ok());
    // Data is kept even though the Result is "Fail"; its presence depends on the text alone.
    ASSERT_TRUE(r->Data.has_value());
    EXPECT_FALSE(r->Data->Tip.has_value());
    EXPECT_TRUE(r->Data->Achievements.empty());

    auto bare = FromJsonText<PostSessionData>(std::string(R"({"Result":"Fail","Message":"x"})"));
    ASSERT_TRUE(bare.Ok());
    EXPECT_FALSE(bare->Data.has_value());
}

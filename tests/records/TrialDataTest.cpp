/*
 * Pins the JSON text of a trial record in both directions. kTrialText serves as the expected
 * output for SampleTrial and as the input for the read-back test, so a change to the record's
 * fields has to be made in the text and, for a value that is not a default, in the sample too. The
 * remaining tests cover a record with nothing set and a trial without choices.
 */
#include "records/ItemsList.h"
#include "records/Json.h"
#include "records/TrialData.h"
#include "records/UserInputData.h"

#include <gtest/gtest.h>

namespace {
// Hand-written from the service's field list, in its order.
const char* const kTrialText =
    R"({"SessionID":"S-1","sVXP":"P1","sVXPPh":"PH1","sVXe":"E1-3","sRenderingMode":"2D","iObjects":8,)"
    R"("sTrialMode":"FixedAdaptive","fResponseTime":2.5,"fAverageResponseTime":0.0,"iTargets":4,"iTrials":20,)"
    R"("bDynamic":true,"bSelective":false,"bDistribute":false,"bOpticFlow":false,"fOpticFlowSpeed":0.0,)"
    R"("fTrialDuration":8.0,"fSelectDuration":0,"sVXTA_InstID":"","fScore":0.0,"fCorePlusDuration":0.0,)"
    R"("iLastRun":0,"iCorePlusTrials":0,"iNumberOfCorrectSelections":3,"iNumberOfTotalSelections":0,)"
    R"("bIsSuccess":false,"fInitialSpeed":0.0,"fDifficultySpeed":1.58,"fNormAt1":0.0,"fNormAt2":0.0,)"
    R"("fNormAt3":0.0,"fNormAt4":0.0,"dDateRun":"2024-03-05 14:07:09.042 +01:00","sDateRunTimezone":"CET",)"
    R"("sComment":"","bOpenTraining":false,"sDualTask":"","fIndexTime":0.0,"fFeedbackTime":0.0,)"
    R"("IsAssessment":false,"fOverloadScore":0.0,"fRunningSpeedThreshold":0.0,)"
    R"("UserInput":"{\"Items\":[{\"sTargetId\":3,\"sInputType\":\"mouse\"}]}"})";
}

// Sets just the fields whose value in kTrialText is not zero, false or empty. The others come from
// the record's defaults, so the comparison checks those defaults as well.
TrialData SampleTrial()
{
    TrialData t;
    t.SessionID = "S-1";
    t.sVXP = "P1";
    t.sVXPPh = "PH1";
    t.sVXe = "E1-3";
    t.sRenderingMode = "2D";
    t.iObjects = 8;
    t.sTrialMode = "FixedAdaptive";
    t.fResponseTime = 2.5f;
    t.iTargets = 4;
    t.iTrials = 20;
    t.bDynamic = true;
    t.fTrialDuration = 8;
    t.iNumberOfCorrectSelections = 3;
    t.fDifficultySpeed = 1.58f;  // a float speed widened on its way
    t.dDateRun = "2024-03-05 14:07:09.042 +01:00";
    t.sDateRunTimezone = "CET";
    // The choices travel as JSON text inside a string, not as a nested object, which is why their
    // quotes are escaped in kTrialText.
    t.UserInput = ToItemsText(std::vector<UserInputData>{{3, "mouse"}});
    return t;
}

// Comparing text instead of parsed values makes key order and number format count: fTrialDuration
// is written as 8.0, but fSelectDuration as 0.
TEST(TrialData, WritesTheServiceFieldsInWireOrder) { EXPECT_EQ(ToJsonText(SampleTrial()), kTrialText); }

TEST(TrialData, ReadsBackWhatItWrites)
{
    auto r = FromJsonText<TrialData>(std::string(kTrialText));
    ASSERT_TRUE(r.Ok()) << r.Error().toStdString();
    EXPECT_EQ(ToJsonText(r.Value()), kTrialText);
    EXPECT_FLOAT_EQ(static_cast<float>(r->fDifficultySpeed), 1.58f);
}

TEST(TrialData, UnsetTextsStillCarryEveryKeyAsEmptyStrings)
{
    const Json j = ToJsonValue(TrialData{});
    // The same number of keys as in kTrialText: an unset field is written, not left out.
    EXPECT_EQ(j.size(), 43u);
    for (const char* key : {"SessionID", "sVXP", "sVXPPh", "sVXe", "sRenderingMode", "sTrialMode", "sVXTA_InstID",
                            "dDateRun", "sDateRunTimezone", "sComment", "sDualTask", "UserInput"}) {
        // Stops before the next line would index the constant j with a key it lacks.
        ASSERT_TRUE(j.contains(key)) << key;
        EXPECT_EQ(j[key], "") << key;
    }
}

TEST(TrialData, ATrialWithoutChoicesHasAnEmptyItemsList)
{
    EXPECT_EQ(ToItemsText(std::vector<UserInputData>{}), R"({"Items":[]})");
}

/*
 * Pins the exact JSON text that a captured-data record is written as, once filled with one trial
 * and one pause and once freshly built. Both tests compare the whole string, so a field that is
 * renamed, moved, added or dropped fails them. The pauses go through ToItemsText first and sit in
 * the record as text, not as a nested array.
 */
#include "records/CapturedData.h"
#include "records/ItemsList.h"
#include "records/PauseData.h"

#include <gtest/gtest.h>

TEST(CapturedData, WritesTrialsThenSessionTimesWithPausesAsItemsText)
{
    CapturedData c;
    TrialData last;
    last.iLastRun = 1;
    last.fScore = 1.25;
    c.Sessions = {last};
    c.VXeTemplate = "Core";
    c.fTotalTime = 95.5f;
    // As a double, 1.2f is about 1.20000005; the expected 1.2 shows that a float is written in its
    // short form.
    c.fInitialSpeed = 1.2f;
    c.fFeedbackTime = 1.5f;
    c.fIndexTime = 2;
    // The items text has quotes of its own, and the record writer escapes them once more, hence
    // the backslashes in the expected Pauses.
    c.Pauses = ToItemsText(std::vector<PauseData>{{12.5f, 20.25f}});

    // fSelectDuration is written as 0 and not 0.0: it is a whole number in spite of its prefix.
    const std::string trial =
        R"({"SessionID":"","sVXP":"","sVXPPh":"","sVXe":"","sRenderingMode":"","iObjects":0,"sTrialMode":"",)"
        R"("fResponseTime":0.0,"fAverageResponseTime":0.0,"iTargets":0,"iTrials":0,"bDynamic":false,)"
        R"("bSelective":false,"bDistribute":false,"bOpticFlow":false,"fOpticFlowSpeed":0.0,"fTrialDuration":0.0,)"
        R"("fSelectDuration":0,"sVXTA_InstID":"","fScore":1.25,"fCorePlusDuration":0.0,"iLastRun":1,)"
        R"("iCorePlusTrials":0,"iNumberOfCorrectSelections":0,"iNumberOfTotalSelections":0,"bIsSuccess":false,)"
        R"("fInitialSpeed":0.0,"fDifficultySpeed":0.0,"fNormAt1":0.0,"fNormAt2":0.0,"fNormAt3":0.0,)"
        R"("fNormAt4":0.0,"dDateRun":"","sDateRunTimezone":"","sComment":"","bOpenTraining":false,)"
        R"("sDualTask":"","fIndexTime":0.0,"fFeedbackTime":0.0,"IsAssessment":false,"fOverloadScore":0.0,)"
        R"("fRunningSpeedThreshold":0.0,"UserInput":""})";
    EXPECT_EQ(ToJsonText(c), R"({"Sessions":[)" + trial +
                                 R"(],"VXeTemplate":"Core","fTotalTime":95.5,"fInitialSpeed":1.2,)"
                                 R"("fFeedbackTime":1.5,"fIndexTime":2.0,)"
                                 R"("Pauses":"{\"Items\":[{\"fPauseTime\":12.5,\"fResumeTime\":20.25}]}"})");
}

TEST(CapturedData, AFreshRecordHasNoTrialsAndEmptyTexts)
{
    EXPECT_EQ(ToJsonText(CapturedData{}),
              R"({"Sessions":[],"VXeTemplate":"","fTotalTime":0.0,"fInitialSpeed":0.0,"fFeedbackTime":0.0,)"
              R"("fIndexTime":0.0,"Pauses":""})");
}

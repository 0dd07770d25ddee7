/*
 * Checks how RecordedData turns its live values into recorded trials. Each test fills a
 * RecordedData, then either calls SubmitTrial, which adds a TrialData to recordedTrialsList, or
 * calls SetTrialData on a TrialData of its own. SubmitTrial also clears the per-trial values, so a
 * test that records several trials sets them again before each call. The last test carries a
 * recorded trial on to ToJsonValue, where a null QString has to come out as an empty JSON string.
 */
#include "training/recording/RecordedData.h"

#include "records/Json.h"

#include <gtest/gtest.h>

TEST(RecordedData, SubmitTrialRecordsTheTrialAndClearsThePerTrialValues)
{
    RecordedData d;
    d.SessionID = "S-9";
    d.sVXe = "E1";
    d.iTargets = 3;
    d.fResponseTime = 1.5f;
    d.iNumberOfCorrectSelections = 2;
    d.bIsSuccess = true;
    d.fDifficultySpeed = 1.58f;
    d.UserInput = R"({"Items":[]})";
    d.SubmitTrial();

    ASSERT_EQ(d.recordedTrialsList->size(), 1u);
    const TrialData& t = d.recordedTrialsList->front();
    EXPECT_EQ(t.SessionID, "S-9");
    EXPECT_EQ(t.iTargets, 3);
    EXPECT_EQ(t.iNumberOfCorrectSelections, 2);
    EXPECT_TRUE(t.bIsSuccess);
    // The trial holds this speed as a double, so the expected value is the widened float. The
    // literal 1.58 would differ from it in the later digits.
    EXPECT_DOUBLE_EQ(t.fDifficultySpeed, static_cast<double>(1.58f));
    EXPECT_EQ(t.UserInput, R"({"Items":[]})");
    // The count of 2 is added to this list before SubmitTrial sets the live counter back to 0.
    EXPECT_EQ(*d.CorrectSelectionList, std::vector<int>{2});

    EXPECT_EQ(d.iNumberOfCorrectSelections, 0);
    EXPECT_FALSE(d.bIsSuccess);
    EXPECT_EQ(d.fDifficultySpeed, 0);
    EXPECT_EQ(d.fResponseTime, 0);
    EXPECT_EQ(d.SessionID, "S-9");  // the header stays
}

TEST(RecordedData, SetTrialDataLeavesTheSessionOnlyFieldsAlone)
{
    RecordedData d;
    d.fInitialSpeed = 2.0f;
    d.fIndexTime = 3;
    d.sComment = "ignored here";
    TrialData t;
    t.fInitialSpeed = 1.25;
    t.sComment = "kept";
    t.sDualTask = "kept too";
    d.SetTrialData(t);
    EXPECT_DOUBLE_EQ(t.fInitialSpeed, 1.25);
    EXPECT_EQ(t.sComment, "kept");
    EXPECT_EQ(t.sDualTask, "kept too");
    EXPECT_EQ(t.fIndexTime, 0);
}

TEST(RecordedData, AverageResponseTimeOfTheRecordedTrials)
{
    RecordedData d;
    // With no trial recorded the average is 0, not the result of dividing by a count of zero.
    EXPECT_EQ(d.GetAverageResponseTime(), 0);
    for (float r : {1.0f, 2.0f, 4.5f}) {
        d.fResponseTime = r;
        d.SubmitTrial();
    }
    // (1.0 + 2.0 + 4.5) / 3 = 2.5.
    EXPECT_FLOAT_EQ(d.GetAverageResponseTime(), 2.5f);
}

TEST(RecordedData, TextsTheStoreNeverHadGoOutAsEmptyTextsNotNull)
{
    // A session without program, phase or session mode: the store answers with no text.
    RecordedData d;
    d.SessionID = QString();
    d.sVXP = QString();
    d.sVXPPh = QString();
    d.sVXe = QString();
    d.sRenderingMode = QString();
    d.sTrialMode = QString();
    d.sVXTA_InstID = QString();
    d.dDateRun = QString();
    d.sDateRunTimezone = QString();
    d.UserInput = QString();
    d.SubmitTrial();
    const Json j = ToJsonValue(d.recordedTrialsList->front());
    for (const char* key : {"SessionID", "sVXP", "sVXPPh", "sVXe", "sRenderingMode", "sTrialMode", "sVXTA_InstID",
                            "dDateRun", "sDateRunTimezone", "sComment", "sDualTask", "UserInput"}) {
        // An assertion, because reading a key that a const JSON object lacks is undefined.
        ASSERT_TRUE(j.contains(key)) << key;
        EXPECT_TRUE(j[key].is_string()) << key;
        EXPECT_EQ(j[key], "") << key;
    }
}

/*
 * Takes two session records through JSON and back. Each test fills a record in memory, writes it,
 * and parses the text again, so the writer and the reader are held to one form.
 */
#include "records/Json.h"
#include "records/LocalSessionData.h"
#include "records/PostEncryptedSessionData.h"

#include <gtest/gtest.h>

TEST(LocalSessionData, LevelsWithoutQuestionnaireAreWrittenAsNullAndReadBackAsNone)
{
    LocalSessionData local;
    local.UserId = "u1";
    local.OrgId = "o1";
    local.PhaseEAD = EADResults{};
    local.PhaseEAD->Instance = "ead-7";
    local.PhaseEAD->DataType = 1;

    const Json j = ToJsonValue(local);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    // The whole key list is compared, so a level that was never set must still be written, and in
    // this position.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"UserId", "OrgId", "CapturedData", "ProgramEAD", "PhaseEAD", "ExerciseEAD"}));
    EXPECT_TRUE(j["ProgramEAD"].is_null());
    // Answers was never filled, yet inside a present level it is written as empty text, not null.
    EXPECT_EQ(j["PhaseEAD"]["Answers"], "");

    auto back = FromJsonText<LocalSessionData>(j.dump());
    ASSERT_TRUE(back.Ok()) << back.Error().toStdString();
    EXPECT_FALSE(back->ProgramEAD.has_value());
    ASSERT_TRUE(back->PhaseEAD.has_value());
    EXPECT_EQ(back->PhaseEAD->Instance, "ead-7");
    EXPECT_EQ(back->PhaseEAD->DataType, 1);
}

TEST(PostEncryptedSessionData, CarriesTheStoreTextUnchanged)
{
    PostEncryptedSessionData body;
    // The line break and the quotes must be escaped in JSON, so equality after the round trip
    // shows that escaping is undone exactly.
    body.EncryptedSessionData = "ab+/=\n\"q\"";
    auto back = FromJsonText<PostEncryptedSessionData>(ToJsonText(body));
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back->EncryptedSessionData, body.EncryptedSessionData);
    EXPECT_EQ(ToJsonText(PostEncryptedSessionData{}), R"({"EncryptedSessionData":""})");
}

// The direct reader against truncated and corrupted replies: it never crashes, and wherever
// the document reader takes a text, the direct reader gives the same record.
#include "records/DashboardRecords.h"
#include "records/Json.h"
#include "records/UserInfo.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// Builds a valid list of twelve sessions with an assessment, the starting text for the corruption
// below.
std::string SessionsText()
{
    AllSessionsData data;
    for (int i = 0; i < 12; ++i) {
        SessionData s;
        s.SessionNumber = i + 1;
        // Quotes, a backslash and a letter beyond ASCII give the corruption escapes and multi-byte
        // characters to break.
        s.SessionID = QString("s-%1 \"quoted\" \\ é").arg(i);
        s.dDateRun = "2024-02-29 17:45:12.345 +01:00";
        s.iTargets = 4;
        s.fScore = 1.0f + static_cast<float>(i) / 10.0f;
        s.fDifficultySpeed = 1.5;
        s.bIsSuccess = i % 2 == 0;
        data.Sessions.push_back(s);
    }
    data.Assessment = AssessmentData{1.4f, 4, 8.0f};
    return ToJsonText(data);
}

std::string UserText()
{
    AllUserInfo reply;
    reply.Data = UserInfo{};
    reply.Data->sEmail = "trainee@example.org";
    reply.Data->WeeklyGoalTotal = 3;
    reply.Data->IsB2C = true;
    reply.Data->fCurrentBaseline = 1.75f;
    reply.Result = "Success";
    return ToJsonText(reply);
}

// The document reader: parse to a tree, then map.
template <class T>
Result<T> ThroughDocument(const std::string& text)
{
    // The last argument turns exceptions off, so bad text comes back as a discarded value that the
    // next line tests for.
    const JsonIn j = JsonIn::parse(text, nullptr, false);
    if (j.is_discarded()) return Result<T>::Fail("malformed JSON");
    return FromJsonValue<T>(j);
}

template <class T>
void Fuzz(const std::string& valid, unsigned seed)
{
    // A fixed seed makes the same build produce the same texts on each run, so a reported round
    // can be repeated.
    std::mt19937 random(seed);
    // Structure marks, digits, the letters of true, false and null, a control character and two
    // bytes that break UTF-8 when misplaced: characters likely to hit a decision of the reader.
    const std::string alphabet = "{}[]\":,0123456789.-+eE truefalsn\\u\x01\xff\xc3";
    int agreed = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = valid;
        switch (random() % 4) {
        // The new length runs from 0 to one less than the full size, so this cuts off at least one
        // byte and may leave nothing.
        case 0: text.resize(random() % text.size()); break;  // truncated
        case 1:                                              // a few bytes replaced
            for (int k = 0, n = 1 + random() % 3; k < n; ++k)
                text[random() % text.size()] = alphabet[random() % alphabet.size()];
            break;
        // Asks for 1 to 8 bytes; erase stops at the end of the text if fewer are left.
        case 2: text.erase(random() % text.size(), 1 + random() % 8); break;  // a piece cut out
        case 3: text.insert(random() % text.size(), 1, alphabet[random() % alphabet.size()]); break;
        }
        const Result<T> direct = FromJsonText<T>(text);
        const Result<T> document = ThroughDocument<T>(text);
        // The comparison runs one way: what the document reader takes, the direct reader must take
        // too. If only the direct reader takes a text, nothing is checked.
        if (document.Ok()) {
            ASSERT_TRUE(direct.Ok()) << "round " << round << ": " << direct.Error().toStdString() << "\n" << text;
            // Comparing the written texts covers each written field without needing an equality
            // operator on the records.
            EXPECT_EQ(ToJsonText(direct.Value()), ToJsonText(document.Value())) << "round " << round;
            ++agreed;
        } else if (!direct.Ok()) {
            EXPECT_FALSE(direct.Error().isEmpty());
        }
    }
    // Without this, a run in which no text parsed would pass with no records compared.
    EXPECT_GT(agreed, 0) << "some corrupted texts still parse (a changed digit or letter)";
}
}

TEST(JsonReadFuzz, TruncatedAndCorruptedSessionListsNeverCrash) { Fuzz<AllSessionsData>(SessionsText(), 12); }

TEST(JsonReadFuzz, TruncatedAndCorruptedProfileRepliesNeverCrash) { Fuzz<AllUserInfo>(UserText(), 34); }

TEST(JsonReadFuzz, EveryPrefixOfAReplyFailsCleanly)
{
    const std::string valid = SessionsText();
    // Starts with the empty text and stops one byte short of the whole. The closing brace is the
    // last byte, so no prefix is complete, and each must be reported as malformed and not as a
    // wrong type.
    for (std::size_t n = 0; n < valid.size(); ++n) {
        const Result<AllSessionsData> r = FromJsonText<AllSessionsData>(valid.substr(0, n));
        ASSERT_FALSE(r.Ok()) << n;
        EXPECT_EQ(r.Error(), "malformed JSON") << n;
    }
    EXPECT_TRUE(FromJsonText<AllSessionsData>(valid).Ok());
}

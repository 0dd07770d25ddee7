/*
 * Checks how service replies are read into typed envelopes, and how the token, configuration and
 * error records keep their fields. Each test hands JSON text to FromJsonText and asserts Ok()
 * before it reaches for the value; where field order matters, the record is written back and the
 * whole text compared. Parsing and success are separate questions: a reply can parse without error
 * and still report a failure.
 */
#include "RecordTestSupport.h"
#include "records/AuthData.h"
#include "records/ConfigData.h"
#include "records/Envelopes.h"
#include "records/ExerciseRecords.h"
#include "records/UserInfo.h"

#include <gtest/gtest.h>

namespace {
struct ResultCase {
    const char* name;
    const char* json;
    bool success;
};
// Every row parses, even the one with a null Result and the one with no Result at all; the flag is
// about IsSuccess() alone. A looser comparison, such as one that ignores case or trims blanks,
// would turn rows two to four into successes.
const ResultCase kResultCases[] = {
    {"exact Success", R"({"Result":"Success"})", true},
    {"lower-case success is a failure", R"({"Result":"success"})", false},
    {"capitals are a failure", R"({"Result":"SUCCESS"})", false},
    {"trailing blank is a failure", R"({"Result":"Success "})", false},
    {"Fail", R"({"Result":"Fail","Message":"No"})", false},
    {"null Result", R"({"Result":null})", false},
    {"no Result", R"({})", false},
};
}

TEST(Envelopes, OnlyTheExactTextSuccessIsASuccess)
{
    for (const ResultCase& c : kResultCases) {
        auto generic = FromJsonText<GenericResponse>(std::string(c.json));
        ASSERT_TRUE(generic.Ok()) << c.name;
        EXPECT_EQ(generic->IsSuccess(), c.success) << c.name;
        // Typed envelopes share the rule.
        auto typed = FromJsonText<NextSessionInfo>(std::string(c.json));
        ASSERT_TRUE(typed.Ok()) << c.name;
        EXPECT_EQ(typed->IsSuccess(), c.success) << c.name;
        // The free function gets the same Result text, so it and the two IsSuccess() methods
        // cannot drift apart.
        EXPECT_EQ(IsSuccessResult(generic->Result), c.success) << c.name;
    }
}

TEST(Envelopes, DataTakesTheTypeOfItsEnvelope)
{
    auto i = FromJsonText<GenericIntResponse>(std::string(R"({"Data":42,"Result":"Success","Message":""})"));
    ASSERT_TRUE(i.Ok());
    EXPECT_EQ(i->Data, 42);
    auto b = FromJsonText<GenericBoolResponse>(std::string(R"({"Data":true,"Result":"Success"})"));
    ASSERT_TRUE(b.Ok());
    EXPECT_TRUE(b->Data);
    auto t = FromJsonText<GenericResponse>(std::string(R"({"Data":"https://x/y","Result":"Success"})"));
    ASSERT_TRUE(t.Ok());
    EXPECT_EQ(t->Data, "https://x/y");

    // Holds just the outcome of a read, since the four calls below return results of different
    // types and could not share one list otherwise.
    struct Bad {
        const char* name;
        bool ok;
    };
    // The reader does not convert between JSON types: the text "42" is no int, the number 1 is no
    // bool, and an object is no text.
    for (Bad c : {Bad{"int Data as text", FromJsonText<GenericIntResponse>(std::string(R"({"Data":"42"})")).Ok()},
                  Bad{"bool Data as number", FromJsonText<GenericBoolResponse>(std::string(R"({"Data":1})")).Ok()},
                  Bad{"text Data as object", FromJsonText<GenericResponse>(std::string(R"({"Data":{}})")).Ok()},
                  Bad{"record Data as text", FromJsonText<AllUserInfo>(std::string(R"({"Data":"x"})")).Ok()}})
        EXPECT_FALSE(c.ok) << c.name;
}

TEST(Envelopes, AFreshEnvelopeWritesDataResultAndMessageAsNone)
{
    EXPECT_EQ(ToJsonText(GenericResponse{}), R"({"Data":null,"Result":null,"Message":null})");
    EXPECT_EQ(ToJsonText(AuthDataResponse{}), R"({"Data":null,"Result":null,"Message":null})");
    // An int has no unset state, so a fresh Data is written as 0 here, while an unset text or
    // record above is written as null.
    EXPECT_EQ(ToJsonText(GenericIntResponse{}), R"({"Data":0,"Result":null,"Message":null})");
}

TEST(Envelopes, ErrorBodyKeepsItsFourTextsInOrder)
{
    // ExceptionType is absent from this input and StackTrace comes first. The written text still
    // has the four keys in the record's own order, with the absent one as null.
    auto e = FromJsonText<HttpErrorHandler>(
        std::string(R"({"StackTrace":"at x","ExceptionMessage":"429 Too Many Requests","Message":"Error"})"));
    ASSERT_TRUE(e.Ok());
    EXPECT_EQ(e->ExceptionMessage, "429 Too Many Requests");
    EXPECT_TRUE(e->ExceptionType.isNull());
    EXPECT_EQ(ToJsonText(e.Value()),
              R"({"Message":"Error","ExceptionMessage":"429 Too Many Requests","ExceptionType":null,)"
              R"("StackTrace":"at x"})");
}

TEST(AuthData, RoundTripKeepsTheTokenRecordInWireOrder)
{
    const std::string text = R"({"access_token":"tok","token_type":"bearer","expires_in":86399,"refresh_token":"ref",)"
                             R"("session_id":"s1","user_id":"u1","org_key":"o1","role":"END_USER",)"
                             R"("issued":"2024-03-05 14:07:09.042 +01:00","expires":"2024-03-06 14:07:09.042 +01:00",)"
                             R"("last_login":"2024-03-01 08:00:00.000 +01:00","last_impersonated_date":null})";
    // Comparing the whole text also shows that a null last_impersonated_date comes back as null
    // and not as "".
    EXPECT_EQ(Rewritten<AuthData>(text), text);

    // A deep link's record reaches the client as UTF-8 JSON inside Base64; the same mapping reads it.
    auto reply = FromJsonText<AuthDataResponse>("{\"Data\":" + text + ",\"Result\":\"Success\"}");
    ASSERT_TRUE(reply.Ok());
    ASSERT_TRUE(reply->Data.has_value());
    EXPECT_EQ(reply->Data->expires_in, 86399);
    EXPECT_TRUE(reply->Data->last_impersonated_date.isNull());
}

TEST(ConfigData, ReadsAnEnvironmentFileAndWritesItsFiveTextsInOrder)
{
    const std::string text = R"({"WebserviceURL":"https://api.example.org","BaseRequest":"/api/v1/",)"
                             R"("RenderingMode":"2D","LoginURL":"https://web.example.org/",)"
                             R"("PartnerReferralDomain":"partners.example.org"})";
    EXPECT_EQ(Rewritten<ConfigData>(text), text);
    // Extra belongs to no field and is skipped, and the absent keys leave null texts, so a partial
    // file still reads.
    auto partial = FromJsonText<ConfigData>(std::string(R"({"RenderingMode":"Active 3D","Extra":1})"));
    ASSERT_TRUE(partial.Ok());
    EXPECT_EQ(partial->RenderingMode, "Active 3D");
    EXPECT_TRUE(partial->LoginURL.isNull());
    // The braces fill the members by position: reordering them in the record would put the digest
    // under UserName.
    EXPECT_EQ(ToJsonText(PostAuthenticate{"ann", "digest"}), R"({"UserName":"ann","Password":"digest"})");
}

/*
 * Checks what is hidden before requests, replies and addresses are written to the log. MaskJson
 * works on bodies by member name and also looks into texts that hold JSON or name=value pairs;
 * MaskUrl does the same for queries. MaskReply and MaskRequest add rules that depend on the
 * endpoint, for members whose names give no hint of a secret. Most cases compare the whole result,
 * so they also prove that the text around a secret is unchanged.
 */
#include "core/net/LogMasking.h"

#include <gtest/gtest.h>

namespace {
struct MaskRow {
    const char* name;
    const char* text;
    const char* masked;
};

// The mask is a quoted text whatever it replaces: the number 12345, true and a whole object each
// become "********", which keeps the JSON well formed. Null is left, since it gives nothing away.
// In the cut-off row the secret has no closing quote, yet the result has one, because the mask
// brings its own.
const MaskRow kRows[] = {
    {"token members", R"({"access_token":"abc","token_type":"bearer","expires_in":3600,"refresh_token":"def"})",
     R"({"access_token":"********","token_type":"********","expires_in":3600,"refresh_token":"********"})"},
    {"password in any letter case, spacing kept", R"({ "UserName" : "u", "sPassWord" : "p@ss" })",
     R"({ "UserName" : "u", "sPassWord" : "********" })"},
    {"nested members and numbers", R"({"Data":{"NewPassword":12345,"x":[{"Token":true}]}})",
     R"({"Data":{"NewPassword":"********","x":[{"Token":"********"}]}})"},
    {"an object value is masked whole", R"({"token":{"a":"b"},"k":1})", R"({"token":"********","k":1})"},
    {"null stays null", R"({"access_token":null})", R"({"access_token":null})"},
    {"escaped quotes inside a secret", R"({"password":"a\"b","n":"x"})", R"({"password":"********","n":"x"})"},
    {"a value that merely says token is kept", R"({"Message":"token expired"})", R"({"Message":"token expired"})"},
    {"JSON held in a text member", R"({"Data":"{\"access_token\":\"abc\"}"})",
     R"({"Data":"{\"access_token\":\"********\"}"})"},
    {"cut-off JSON is masked as far as it goes", R"({"user":"a","password":"secr)",
     R"({"user":"a","password":"********")"},
    {"plain text untouched", "pong", "pong"},
};
}

TEST(LogMaskingTest, MasksSecretMembersOnly)
{
    for (const MaskRow& row : kRows) EXPECT_EQ(LogMasking::MaskJson(row.text), row.masked) << row.name;
}

TEST(LogMaskingTest, RepliesThatCarrySecretsInDataAreMasked)
{
    // The endpoint is matched without its query. What these replies carry sits in a member called
    // plainly Data, so the member's name alone would not hide it.
    const struct {
        const char* endPoint;
        bool secret;
    } rows[] = {
        {"Admin/GenerateOTP?userid=5", true}, {"EndUser/GetS3File?path=a.png", true},
        {"admin/ExportUsers?Order=x", true},  {"Admin/GeneratePDFInvoice?invoiceId=1", true},
        {"Coach/PAPSSOLoginAsync", true},     {"admin/GetOrgUsers?page=1", false},
        {"Account/GetUserInfo", false},
    };
    const QString reply = R"({"Data":"c2VjcmV0","Result":"Success","Message":null})";
    for (const auto& row : rows) {
        const QString masked = LogMasking::MaskReply(row.endPoint, reply);
        // The two sides differ exactly when masking goes wrong: Data's text must be gone for a
        // secret endpoint and still there for the others.
        EXPECT_EQ(masked.contains("c2VjcmV0"), !row.secret) << row.endPoint;
        EXPECT_TRUE(masked.contains(R"("Result":"Success")")) << row.endPoint;
    }
    // Only the envelope's own Data, not a nested one of that name.
    EXPECT_EQ(LogMasking::MaskReply("Admin/GenerateOTP", R"({"x":{"Data":"keep"},"Data":"otp"})"),
              R"({"x":{"Data":"keep"},"Data":"********"})");
}

TEST(LogMaskingTest, MasksSecretQueryValues)
{
    EXPECT_EQ(LogMasking::MaskUrl("https://s/a?refresh_token=abc&x=1"), "https://s/a?refresh_token=********&x=1");
    EXPECT_EQ(LogMasking::MaskUrl("https://s/a?x=1&Password=p#f"), "https://s/a?x=1&Password=********#f");
    EXPECT_EQ(LogMasking::MaskUrl("https://s/a?version="), "https://s/a?version=");
}

TEST(LogMaskingTest, NamesWrittenWithEscapesAreStillSecret)
{
    EXPECT_EQ(LogMasking::MaskJson(R"({"pass\u0077ord":"p1","n":1})"), R"({"pass\u0077ord":"********","n":1})");
    EXPECT_EQ(LogMasking::MaskJson(R"({"Data":"{\"refresh_\\u0074oken\":\"r1\"}"})"),
              R"({"Data":"{\"refresh_\\u0074oken\":\"********\"}"})");
}

TEST(LogMaskingTest, FormFieldsAndQueryValuesInsideTextsAreMasked)
{
    // A body that is a form throughout has its UserName masked too. In grant_type=password the
    // word is a value, not a name, so it stays.
    const QString form = LogMasking::MaskJson("UserName=u%40x.org&Password=5baa61e4&grant_type=password");
    EXPECT_EQ(form, "UserName=********&Password=********&grant_type=password") << "an address is masked too";

    // Within a member's text the user name is kept, unlike in a whole form. The masked value must
    // end at the closing quote, or the member n after it would be lost.
    const QString inMember = LogMasking::MaskJson(R"({"Message":"sent UserName=u&Password=d1g3st","n":2})");
    EXPECT_FALSE(inMember.contains("d1g3st")) << inMember.toStdString();
    EXPECT_TRUE(inMember.contains("UserName=u")) << inMember.toStdString();
    EXPECT_TRUE(inMember.contains(R"("n":2)")) << inMember.toStdString();

    // JSON may write a slash as \/, so the token's value is AT-9\/z and runs on to the next &.
    // Stopping at the backslash would leave its tail in the log.
    const QString link = LogMasking::MaskJson(R"({"Url":"https:\/\/h\/x?a=1&access_token=AT-9\/z&b=2"})");
    EXPECT_FALSE(link.contains("AT-9")) << link.toStdString();
    EXPECT_FALSE(link.contains("\\/z")) << link.toStdString();
    EXPECT_TRUE(link.contains("a=1")) << link.toStdString();
    EXPECT_TRUE(link.contains("b=2")) << link.toStdString();

    // Texts that only talk about tokens stay as they are.
    EXPECT_EQ(LogMasking::MaskJson(R"({"Message":"token expired, x = 1"})"), R"({"Message":"token expired, x = 1"})");
}

TEST(LogMaskingTest, EmailAddressesInQueriesAreMaskedLikeSecrets)
{
    const struct {
        const char* url;
        const char* masked;
    } rows[] = {
        {"Register/ResetPassword?email=ann%40example.org", "Register/ResetPassword?email=********"},
        {"https://s/api/Register/ResetPassword?email=ann%40example.org",
         "https://s/api/Register/ResetPassword?email=********"},
        {"x/Find?sEmail=ann&page=2", "x/Find?sEmail=********&page=2"},
        {"x/Find?EMAIL=&page=2", "x/Find?EMAIL=&page=2"},
        {"x/Find?search=ann@example.org&page=2", "x/Find?search=********&page=2"},
        {"x/Find?search=ann%40example.org#top", "x/Find?search=********#top"},
        {"x/Find?search=ann%2540x&page=2", "x/Find?search=ann%2540x&page=2"},
        {"x/Find?search=ann&page=2", "x/Find?search=ann&page=2"},
        {"Error transferring https://s/a?email=a%40b.c - server replied: Not Found",
         "Error transferring https://s/a?email=******** - server replied: Not Found"},
    };
    for (const auto& row : rows) EXPECT_EQ(LogMasking::MaskUrl(row.url), row.masked) << row.url;
    // Inside a text member too, once bodies are logged.
    const QString inMember = LogMasking::MaskJson(R"({"Message":"sent to email=ann%40example.org"})");
    EXPECT_FALSE(inMember.contains("example.org")) << inMember.toStdString();
    // An address outside a query pair is the body's business (bodies are off by default).
    EXPECT_EQ(LogMasking::MaskJson(R"({"sEmail":"ann@example.org"})"), R"({"sEmail":"ann@example.org"})");
}

TEST(LogMaskingTest, AddressesHideEncodedNamesAndUserPasswords)
{
    // %77 is the letter w, so this name is decoded for the comparison but written back encoded.
    EXPECT_EQ(LogMasking::MaskUrl("https://s/a?pass%77ord=p&x=1"), "https://s/a?pass%77ord=********&x=1");
    // Of the login part before the host just the password is hidden; the user name helps to tell
    // whose call it was.
    EXPECT_EQ(LogMasking::MaskUrl("https://user:pw9@s/a?x=1"), "https://user:********@s/a?x=1");
    // A transport error text quotes the address: the value ends at the blank.
    EXPECT_EQ(LogMasking::MaskUrl("Error transferring https://s/a?token=T1 - server replied: Forbidden"),
              "Error transferring https://s/a?token=******** - server replied: Forbidden");
    EXPECT_EQ(LogMasking::MaskUrl("admin/CreateUser&orgId=9"), "admin/CreateUser&orgId=9");
}

// The import's body is the whole file (names and, for creations, initial passwords): only
// that call hides it, and a nested member of the same name elsewhere is left alone.
TEST(LogMaskingTest, TheImportsFileTextIsMaskedWhole)
{
    // In this raw string \n is two characters, JSON's escape for a line break, so the whole file
    // is one text value.
    const QString body = R"({"Content":"First Name,Last Name,Password,Status\nMia,Chen,Xy12!ab1,Active\n"})";
    // A null text stands for the body above. The second row shows that parameters after & do not
    // keep the endpoint from being recognised, and the third that another call keeps its Content
    // but still loses its Password.
    const struct {
        const char* endPoint;
        const char* text;
        const char* masked;
    } rows[] = {
        {"admin/ImportUsers", nullptr, R"({"Content":"********"})"},
        {"admin/ImportUsers&inviteTrainers=true", nullptr, R"({"Content":"********"})"},
        {"admin/CreateGroup", R"({"Content":"text","Password":"p"})", R"({"Content":"text","Password":"********"})"},
        {"admin/ImportUsers", R"({"Data":{"Content":"kept"}})", R"({"Data":{"Content":"kept"}})"},
    };
    for (const auto& row : rows) {
        const QString text = row.text ? QString(row.text) : body;
        EXPECT_EQ(LogMasking::MaskRequest(row.endPoint, text), row.masked) << row.endPoint;
    }
}

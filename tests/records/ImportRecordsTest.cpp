/*
 * Checks both directions of a member import: the request body as it is written, and the replies as
 * they are read. The reply cases share one table that covers replies with and without data; the
 * first of them is then read again to check the texts of its row.
 */
#include "RecordTestSupport.h"
#include "records/ImportRecords.h"

#include <gtest/gtest.h>

// The import body carries the file as one text; a quote or a line break of the file stays
// inside that text.
TEST(ImportRecords, BodyCarriesTheFileAsOneText)
{
    PostImportUsers body;
    // The string holds a real carriage return, line feeds and quotes; the raw string below expects
    // each as its two-character JSON escape.
    body.Content = "First Name,Last Name,Password,Status\r\nMia,\"Chen\",Xy12!ab1,Active\n";
    EXPECT_EQ(ToJsonText(body),
              R"({"Content":"First Name,Last Name,Password,Status\r\nMia,\"Chen\",Xy12!ab1,Active\n"})");
}

TEST(ImportRecords, RepliesReadByTypeWithTheirRows)
{
    struct Case {
        const char* name;
        const char* json;
        // When this is false, the three values after it are not looked at.
        bool hasData;
        const char* type;
        size_t rows;
        int notAdded;
    };
    // The second reply has no CSVOutput, which reads as an empty list next to a count of 3. A null
    // Data and a missing Data both leave the optional without a value.
    const Case cases[] = {
        {"created members",
         R"({"Data":{"Type":"CreateUsers","CSVOutput":[{"FirstName":"Mia","LastName":"Chen",)"
         R"("UserId":"u-7","Password":"Xy12!ab","DownloadUrl":"https://dl.example/a"}],)"
         R"("NbOfUsersNotAdded":0},"Result":"Success","Message":""})",
         true, "CreateUsers", 1, 0},
        {"invitations with rows not taken",
         R"({"Data":{"Type":"InviteUsers","NbOfUsersNotAdded":3},"Result":"Success"})", true, "InviteUsers", 0, 3},
        {"a refusal without data", R"({"Data":null,"Result":"Fail","Message":"Bad file"})", false, "", 0, 0},
        {"no fields at all", R"({})", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        auto reply = FromJsonText<ImportUsersResponse>(std::string(c.json));
        ASSERT_TRUE(reply.Ok()) << c.name;
        ASSERT_EQ(reply->Data.has_value(), c.hasData) << c.name;
        // Going on without data would dereference an empty optional.
        if (!c.hasData) continue;
        EXPECT_EQ(reply->Data->Type, c.type) << c.name;
        EXPECT_EQ(reply->Data->CSVOutput.size(), c.rows) << c.name;
        EXPECT_EQ(reply->Data->NbOfUsersNotAdded, c.notAdded) << c.name;
    }
    // Depends on the created-members case staying first: it is the one with a row, and front()
    // needs one.
    auto created = FromJsonText<ImportUsersResponse>(std::string(cases[0].json));
    const ImportUsersCSV& row = created->Data->CSVOutput.front();
    EXPECT_EQ(row.UserId, "u-7");
    EXPECT_EQ(row.Password, "Xy12!ab");
    EXPECT_EQ(row.DownloadUrl, "https://dl.example/a");
}

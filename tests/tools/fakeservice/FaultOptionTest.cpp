/*
 * Checks the parser that turns the text of a --fault option, "VERB PATH=KIND", into a route key
 * and a fault. Good options are compared field by field with a table, the kind that answers a
 * file's bytes has a test of its own, and bad options must fail with an error that quotes the
 * option and gives the reason. No service is started; only the parser runs.
 */
#include "tools/fakeservice/FaultOption.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {
// One option text and what it must parse to. Rows that leave out the last fields expect no delay
// and status 500.
struct Good {
    std::string text;
    FaultKind kind;
    std::string verb;
    std::string path;
    MatchKind match;
    int delayMs = 0;
    int status = 500;
};

TEST(FaultOption, ReadsEveryKind)
{
    const std::vector<Good> rows = {
        {"POST /authenticate=delay:5000", FaultKind::Delay, "POST", "/authenticate", MatchKind::Exact, 5000},
        {"POST /authenticate=no-reply", FaultKind::NoReply, "POST", "/authenticate", MatchKind::Exact},
        {"PUT /api/admin/UpdateGroupInfo=drop", FaultKind::Drop, "PUT", "/api/admin/UpdateGroupInfo", MatchKind::Exact},
        {"GET /api/Account/GetUserInfo=status:500", FaultKind::HttpStatus, "GET", "/api/Account/GetUserInfo",
         MatchKind::Exact},
        {"* /api/*=status:503", FaultKind::HttpStatus, "*", "/api/", MatchKind::Prefix, 0, 503},
        {"GET /api/Account/GetUserPrograms=malformed", FaultKind::Malformed, "GET", "/api/Account/GetUserPrograms",
         MatchKind::Exact},
        {"DELETE /api/x=delay:0", FaultKind::Delay, "DELETE", "/api/x", MatchKind::Exact, 0},
    };
    for (const Good& row : rows) {
        SCOPED_TRACE(row.text);
        const auto option = ParseFaultOption(row.text);
        ASSERT_TRUE(option) << qPrintable(option.Error());
        EXPECT_EQ(option->fault.kind, row.kind);
        EXPECT_EQ(option->key.verb, row.verb);
        EXPECT_EQ(option->key.path, row.path);
        EXPECT_EQ(option->key.match, row.match);
        // Compared for every kind, so a fault that is not a delay must carry 0.
        EXPECT_EQ(option->fault.delayMs, row.delayMs);
        // The status has a meaning only for this kind, so the other rows do not pin it.
        if (row.kind == FaultKind::HttpStatus) {
            EXPECT_EQ(option->fault.status, row.status);
        }
    }
}

TEST(FaultOption, BodyKindAnswersTheFilesBytes)
{
    const std::string path = ::testing::TempDir() + "fault-body.json";
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the option is parsed. The JSON breaks off in the middle, which shows that the body is
    // taken as it is and not checked.
    std::ofstream(path, std::ios::binary) << R"({"Result":"Success","Data":{"Na)";
    const auto option = ParseFaultOption("GET /api/Account/GetUserInfo=body:" + path);
    // Removed before the checks: the body must have been read while parsing, and the file is gone
    // even if the ASSERT below leaves the test.
    std::remove(path.c_str());
    ASSERT_TRUE(option) << qPrintable(option.Error());
    // "body:" gives no kind of its own but a status fault with 200 and the file's bytes.
    EXPECT_EQ(option->fault.kind, FaultKind::HttpStatus);
    EXPECT_EQ(option->fault.status, 200);
    EXPECT_EQ(option->fault.body, R"({"Result":"Success","Data":{"Na)");
}

TEST(FaultOption, RefusesWhatItCannotRead)
{
    // Each option is paired with a part of the reason expected. "drop:3" gets the unknown-kind
    // answer, because drop takes no value, and the lower-case "post" shows that verbs are matched
    // by case.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"POST /authenticate", "expected \"VERB PATH=KIND\""},
        {"/authenticate=drop", "expected \"VERB PATH=KIND\""},
        {"post /authenticate=drop", "the verb is one of"},
        {"POST authenticate=drop", "the path starts with \"/\""},
        {"POST /authenticate=delay", "delay takes milliseconds"},
        {"POST /authenticate=delay:soon", "delay takes milliseconds"},
        {"POST /authenticate=delay:-1", "delay takes milliseconds"},
        {"POST /authenticate=status:5000", "status takes an HTTP status"},
        {"POST /authenticate=body:/no/such/file", "cannot read the body file \"/no/such/file\""},
        {"POST /authenticate=drop:3", "the kind is one of"},
        {"POST /authenticate=explode", "the kind is one of"},
    };
    for (const auto& [text, why] : rows) {
        SCOPED_TRACE(text);
        const auto option = ParseFaultOption(text);
        ASSERT_FALSE(option);
        // The whole option is quoted first, as in --fault "POST /authenticate=delay": and the
        // reason follows.
        EXPECT_TRUE(option.Error().startsWith(QString::fromStdString("--fault \"" + text + "\": ")))
            << qPrintable(option.Error());
        EXPECT_TRUE(option.Error().contains(QString::fromStdString(why))) << qPrintable(option.Error());
    }
}
}  // namespace

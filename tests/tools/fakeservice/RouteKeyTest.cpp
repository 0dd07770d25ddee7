/*
 * Checks which requests a RouteKey covers and which handler a RouteTable picks when several keys
 * fit, without starting a service. MatchRank returns a negative number for no match, and the
 * parameterised rows look only at that sign. The table tests register handlers that return their
 * own label, so the text of the reply tells which key won.
 */
#include "tools/fakeservice/RouteTable.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
struct MatchCase {
    const char* name;
    RouteKey key;
    std::string verb;
    std::string path;
    bool matches;
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class RouteKeyMatch : public ::testing::TestWithParam<MatchCase> {};

FakeReply Named(const std::string& name) { return FakeReply::Text(name); }
// Find gives an empty handler when no key fits, which is reported as "none". A blank request is
// enough because the handlers registered here ignore their argument.
std::string Answer(const RouteTable& table, const std::string& verb, const std::string& path)
{
    const RouteHandler handler = table.Find(verb, path);
    return handler ? handler(RecordedRequest{}).body : "none";
}
}

TEST_P(RouteKeyMatch, CoversTheRightRequests)
{
    const MatchCase& c = GetParam();
    // Rank 0 already counts as a match; how ranks compare with each other is left to the table
    // tests.
    EXPECT_EQ(c.key.MatchRank(c.verb, c.path) >= 0, c.matches);
}

// A pattern has to cover the whole path: "/api" does not match "/api/x", although a prefix key
// would. An invalid expression such as "([" matches nothing, not even the same text, and must not
// throw.
INSTANTIATE_TEST_SUITE_P(
    Rows, RouteKeyMatch,
    ::testing::Values(
        MatchCase{"ExactSamePath", RouteKey::Exact("GET", "/api/Account/GetUserInfo"), "GET",
                  "/api/Account/GetUserInfo", true},
        MatchCase{"ExactIgnoresLetterCase", RouteKey::Exact("GET", "/api/Account/GetEAD"), "GET", "/api/account/GetEAD",
                  true},
        MatchCase{"ExactLongerPath", RouteKey::Exact("GET", "/api/Account"), "GET", "/api/Account/X", false},
        MatchCase{"OtherVerb", RouteKey::Exact("POST", "/a"), "GET", "/a", false},
        MatchCase{"AnyVerb", RouteKey::Exact("*", "/a"), "DELETE", "/a", true},
        MatchCase{"HeadCountsAsGet", RouteKey::Exact("GET", "/a"), "HEAD", "/a", true},
        MatchCase{"PrefixCovers", RouteKey::Prefix("GET", "/api/Stats/"), "GET", "/api/Stats/Daily", true},
        MatchCase{"PrefixOtherFolder", RouteKey::Prefix("GET", "/api/Stats/"), "GET", "/api/Coach/x", false},
        MatchCase{"Pattern", RouteKey::Pattern("GET", "/api/[a-z]+/Get.*"), "GET", "/api/EndUser/GetS3File", true},
        MatchCase{"PatternWholePath", RouteKey::Pattern("GET", "/api"), "GET", "/api/x", false},
        MatchCase{"BadPatternMatchesNothing", RouteKey::Pattern("GET", "(["), "GET", "([", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RouteTable, ExactBeatsLongestPrefixBeatsPattern)
{
    RouteTable table;
    // The weakest key goes in first, so a table that took the first match would answer "pattern"
    // to all three /api requests.
    table.Set(RouteKey::Pattern("GET", "/api/.*"), [](const RecordedRequest&) { return Named("pattern"); });
    table.Set(RouteKey::Prefix("GET", "/api/"), [](const RecordedRequest&) { return Named("short"); });
    table.Set(RouteKey::Prefix("GET", "/api/Account/"), [](const RecordedRequest&) { return Named("long"); });
    table.Set(RouteKey::Exact("GET", "/api/Account/Get"), [](const RecordedRequest&) { return Named("exact"); });
    EXPECT_EQ(Answer(table, "GET", "/api/Account/Get"), "exact");
    // Both prefixes and the pattern fit this path; the 13-character prefix wins over the
    // 5-character one.
    EXPECT_EQ(Answer(table, "GET", "/api/Account/Other"), "long");
    EXPECT_EQ(Answer(table, "GET", "/api/Stats/x"), "short");
    EXPECT_EQ(Answer(table, "GET", "/elsewhere"), "none");
}

TEST(RouteTable, SettingTheSameKeyReplaces)
{
    RouteTable table;
    table.Set(RouteKey::Exact("GET", "/a"), [](const RecordedRequest&) { return Named("first"); });
    // Verb and path differ from the first key only in letter case, so this counts as the same key.
    table.Set(RouteKey::Exact("get", "/A"), [](const RecordedRequest&) { return Named("second"); });
    EXPECT_EQ(Answer(table, "GET", "/a"), "second");
    // One removal must leave nothing. Had the second Set been stored beside the first, "first"
    // would answer again.
    EXPECT_TRUE(table.Remove(RouteKey::Exact("GET", "/a")));
    EXPECT_EQ(Answer(table, "GET", "/a"), "none");
}

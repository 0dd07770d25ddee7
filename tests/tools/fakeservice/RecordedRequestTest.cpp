/*
 * Checks the decoding of URL text as plain function calls, with no service running. DecodeUrlPairs
 * splits the text into name and value pairs and decodes both percent codes and plus signs, while
 * PercentDecode takes a flag that decides whether a plus becomes a space.
 */
#include "tools/fakeservice/RecordedRequest.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
struct DecodeCase {
    const char* name;
    std::string text;
    // The comparison covers order and repeats, so a result that sorted or merged the keys would
    // fail.
    TextPairs pairs;
};
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
class DecodeUrlPairsTest : public ::testing::TestWithParam<DecodeCase> {};
}

TEST_P(DecodeUrlPairsTest, DecodesInOrder) { EXPECT_EQ(DecodeUrlPairs(GetParam().text), GetParam().pairs); }

// In PercentAndPlus, "+" becomes a space but "%2B" ends as a real plus, so plus signs must not be
// replaced after percent decoding.
INSTANTIATE_TEST_SUITE_P(Rows, DecodeUrlPairsTest,
                         ::testing::Values(DecodeCase{"Empty", "", {}},
                                           DecodeCase{"OrderKept", "z=1&a=2&m=3", {{"z", "1"}, {"a", "2"}, {"m", "3"}}},
                                           DecodeCase{"PercentAndPlus", "q=a%20b+c%2B", {{"q", "a b c+"}}},
                                           DecodeCase{"Utf8", "n=J%C3%B6", {{"n", "J\xC3\xB6"}}},
                                           DecodeCase{"NoEquals", "flag&x=", {{"flag", ""}, {"x", ""}}},
                                           DecodeCase{"RepeatedKeys", "id=1&id=2", {{"id", "1"}, {"id", "2"}}},
                                           DecodeCase{"EmptyItems", "&&a=1&", {{"a", "1"}}},
                                           // a stray "%" stays rather than failing the request
                                           DecodeCase{"StrayPercent", "a=%ZZ&b=%4", {{"a", "%ZZ"}, {"b", "%4"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PercentDecode, PlusStaysInPaths) { EXPECT_EQ(PercentDecode("/a+b%2Fc", false), "/a+b/c"); }

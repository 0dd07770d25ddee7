/*
 * A table of date texts goes through DateTextParser::Parse, and each row states whether a result
 * is expected and, if so, its date, clock time and offset. The rows run without a locale argument,
 * where English month names are read. A separate test then alternates those calls with calls that
 * pass a German locale, to show that the month names of one never answer for the other.
 */
#include "engine/platform/DateTextParser.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
struct LenientCase {
    const char* name;
    const char* text;
    bool ok;
    QDate date;
    QTime time;
    // Seconds east of UTC, so "-05:30" is -(5 * 3600 + 30 * 60) = -19800. An empty optional means
    // the text named no offset, which differs from the 0 that "Z" and "GMT" give.
    std::optional<int> offset;
};

class LenientParsing : public ::testing::TestWithParam<LenientCase> {};

TEST_P(LenientParsing, Invariant)
{
    const LenientCase& c = GetParam();
    const auto parsed = DateTextParser::Parse(QString::fromUtf8(c.text));
    // This must be an ASSERT: if a row expected to parse gave nothing, going on would dereference
    // an empty optional. Rows expected to fail stop at the return below, so their null date and
    // time are never compared.
    ASSERT_EQ(parsed.has_value(), c.ok) << c.name;
    if (!c.ok) return;
    EXPECT_EQ(parsed->date, c.date) << c.name;
    EXPECT_EQ(parsed->time, c.time) << c.name;
    EXPECT_EQ(parsed->offsetSeconds, c.offset) << c.name;
}

const QDate k5Mar(2024, 3, 5);
// Digits beyond the milliseconds are cut: ".1234567" gives 123 ms. A missing clock reads as
// midnight, and numeric dates with slashes are month first, so "03/05/2024" is 5 March.
INSTANTIATE_TEST_SUITE_P(
    Table, LenientParsing,
    ::testing::Values(
        LenientCase{"service text", "2024-03-05 14:07:09.042 +01:00", true, k5Mar, QTime(14, 7, 9, 42), 3600},
        LenientCase{"service text west", "2024-03-05 14:07:09.042 -05:30", true, k5Mar, QTime(14, 7, 9, 42), -19800},
        LenientCase{"iso with Z", "2024-03-05T14:07:09Z", true, k5Mar, QTime(14, 7, 9), 0},
        LenientCase{"iso with long fraction", "2024-03-05T14:07:09.1234567+0100", true, k5Mar, QTime(14, 7, 9, 123),
                    3600},
        LenientCase{"iso without offset", "2024-03-05T14:07", true, k5Mar, QTime(14, 7), std::nullopt},
        LenientCase{"date only", "2024-03-05", true, k5Mar, QTime(0, 0), std::nullopt},
        LenientCase{"month day year", "03/05/2024", true, k5Mar, QTime(0, 0), std::nullopt},
        LenientCase{"month day year with clock", "3/5/2024 2:07:09 PM", true, k5Mar, QTime(14, 7, 9), std::nullopt},
        LenientCase{"two-digit year", "3/5/24", true, k5Mar, QTime(0, 0), std::nullopt},
        LenientCase{"month name", "05-Mar-2024", true, k5Mar, QTime(0, 0), std::nullopt},
        LenientCase{"written out", "March 5, 2024", true, k5Mar, QTime(0, 0), std::nullopt},
        LenientCase{"day first with name", "5 March 2024 14:07", true, k5Mar, QTime(14, 7), std::nullopt},
        LenientCase{"rfc 1123", "Tue, 05 Mar 2024 14:07:09 GMT", true, k5Mar, QTime(14, 7, 9), 0},
        LenientCase{"blanks around", "  2024-03-05  ", true, k5Mar, QTime(0, 0), std::nullopt},
        LenientCase{"no date", "not a date", false, {}, {}, std::nullopt},
        LenientCase{"empty", "", false, {}, {}, std::nullopt},
        LenientCase{"day 30 of February", "2024-02-30", false, {}, {}, std::nullopt},
        LenientCase{"hour 25", "2024-03-05 25:00", false, {}, {}, std::nullopt},
        LenientCase{"offset out of range", "2024-03-05 10:00 +15:00", false, {}, {}, std::nullopt},
        LenientCase{"trailing junk", "2024-03-05 10:00 tomorrow", false, {}, {}, std::nullopt}));
}  // namespace

namespace {
// The names are kept per culture: a parse in one culture never reads another's names.
TEST(DateTextParserCultures, EachParseReadsItsOwnCulturesNames)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // The month name comes from Qt's own locale data, so the test holds no spelling that could
    // differ from what the locale reports.
    const QString germanText = german.monthName(3, QLocale::LongFormat) + QStringLiteral(" 5, 2024");
    // In the second round both cultures have already been used, so names kept from the first round
    // and read under the wrong culture would show here.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(DateTextParser::Parse(QStringLiteral("March 5, 2024"))->date, k5Mar) << round;
        EXPECT_FALSE(DateTextParser::Parse(QStringLiteral("March 5, 2024"), german)) << round;
        ASSERT_TRUE(DateTextParser::Parse(germanText, german)) << round;
        EXPECT_EQ(DateTextParser::Parse(germanText, german)->date, k5Mar) << round;
        EXPECT_FALSE(DateTextParser::Parse(germanText)) << round;
    }
}
}  // namespace

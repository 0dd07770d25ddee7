/*
 * Checks formatting and strict parsing of dates with .NET-style patterns. Two tables carry most of
 * the work: one formats a fixed moment under the invariant and the French locale, the other parses
 * text that must fit its pattern exactly. The remaining tests cover offsets, twelve-hour edge
 * cases, and a local midnight that the time zone skips. That last one changes the TZ variable of
 * the whole process and has to put it back.
 */
#include "engine/platform/DateFormat.h"

#include "engine/platform/CultureFormat.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {
const QLocale kEn(QLocale::English, QLocale::UnitedStates);
const QLocale kFr(QLocale::French, QLocale::France);
const QLocale kInv = CultureFormat::Invariant();

// Tuesday 5 March 2024, 14:07:09.042, two hours ahead of UTC.
const QDateTime kSample(QDate(2024, 3, 5), QTime(14, 7, 9, 42), Qt::OffsetFromUTC, 2 * 3600);

// Both expected texts come from the same moment and pattern, so a difference between them is due
// to the locale alone.
struct PatternCase {
    const char* format;
    const char* invariant;
    const char* french;
};

class DatePatterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DatePatterns, Format)
{
    const PatternCase& c = GetParam();
    EXPECT_EQ(DateFormat::Format(kSample, c.format, kInv), QString::fromUtf8(c.invariant)) << c.format;
    EXPECT_EQ(DateFormat::Format(kSample, c.format, kFr), QString::fromUtf8(c.french)) << c.format;
}

// Some rows look alike but test different rules. A single "d" is a standard format and gives the
// locale's short date, 03/05/2024 or 05/03/2024, while "%d" within a longer pattern gives the day,
// 5. Fractions are cut, not rounded: 42 ms gives 0, 04, 042 and 0420 for f to ffff, and FFFF drops
// the trailing zero to give 042. Quoted or backslashed letters are copied as text.
INSTANTIATE_TEST_SUITE_P(
    Table, DatePatterns,
    ::testing::Values(
        PatternCase{"yyyy-MM-dd HH:mm:ss.fff zzz", "2024-03-05 14:07:09.042 +02:00", "2024-03-05 14:07:09.042 +02:00"},
        PatternCase{"MM/dd/yyyy", "03/05/2024", "03/05/2024"},
        PatternCase{"MM'/'dd'/'yyyy", "03/05/2024", "03/05/2024"},
        PatternCase{"dd-MMM-yyyy", "05-Mar-2024", "05-mars-2024"},
        PatternCase{"MMMM dd, yyyy", "March 05, 2024", "mars 05, 2024"},
        PatternCase{"MMM dd, yyyy", "Mar 05, 2024", "mars 05, 2024"},
        PatternCase{"d MMMM yyyy", "5 March 2024", "5 mars 2024"}, PatternCase{"h:mm tt", "2:07 PM", "2:07 PM"},
        PatternCase{"hh:mm:ss", "02:07:09", "02:07:09"}, PatternCase{"ddd", "Tue", "mar."},
        PatternCase{"dddd", "Tuesday", "mardi"}, PatternCase{"MMM", "Mar", "mars"}, PatternCase{"dd", "05", "05"},
        PatternCase{"HH:mm", "14:07", "14:07"},
        PatternCase{"MM_dd_yyyy_HH_mm_ss", "03_05_2024_14_07_09", "03_05_2024_14_07_09"},
        PatternCase{"yyyy-MMMM-dd-HH-mm-ss", "2024-March-05-14-07-09", "2024-mars-05-14-07-09"},
        PatternCase{"MMM dd, yy", "Mar 05, 24", "mars 05, 24"},
        PatternCase{"y yy yyy yyyyy", "24 24 2024 02024", "24 24 2024 02024"},
        PatternCase{"d/M/yyyy h:mm:ss tt", "5/3/2024 2:07:09 PM", "5/3/2024 2:07:09 PM"},
        PatternCase{"z zz zzz", "+2 +02 +02:00", "+2 +02 +02:00"},
        PatternCase{"f ff fff ffff FFFF", "0 04 042 0420 042", "0 04 042 0420 042"},
        PatternCase{"\\h\\H 'y' \"M\" %d", "hH y M 5", "hH y M 5"},
        PatternCase{"s", "2024-03-05T14:07:09", "2024-03-05T14:07:09"}, PatternCase{"d", "03/05/2024", "05/03/2024"}));

TEST(DateFormatTest, OffsetsOfUtcAndWholeSecondTimes)
{
    const QDateTime utc(QDate(2024, 7, 1), QTime(9, 30), Qt::UTC);
    EXPECT_EQ(DateFormat::Format(utc, "yyyy-MM-dd HH:mm:ss.fff zzz", kInv), "2024-07-01 09:30:00.000 +00:00");
    // K writes "Z" for UTC, where zzz writes +00:00 for the same moment.
    EXPECT_EQ(DateFormat::Format(utc, "K", kInv), "Z");
    // The minus covers hours and minutes together, 19800 seconds in all, so a half-hour zone shows
    // whether the sign is applied once: -05:30.
    const QDateTime west(QDate(2024, 7, 1), QTime(9, 30), Qt::OffsetFromUTC, -(5 * 3600 + 30 * 60));
    EXPECT_EQ(DateFormat::Format(west, "zzz", kInv), "-05:30");
    // Hour 0 is written as 12 on a twelve-hour clock, so five past midnight gives "12 AM".
    EXPECT_EQ(DateFormat::Format(QDateTime(QDate(2024, 7, 1), QTime(0, 5)), "h tt", kEn), "12 AM");
    EXPECT_EQ(DateFormat::Format(QDateTime(QDate(1, 1, 1), QTime(0, 0)), "MM/dd/yyyy", kInv), "01/01/0001");
}

// With ok set to false the date and time fields are not looked at; those rows fill them with
// zeros.
struct ExactCase {
    const char* name;
    const char* text;
    const char* pattern;
    bool ok;
    int year, month, day, hour, minute;
};

class ExactParsing : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactParsing, Invariant)
{
    const ExactCase& c = GetParam();
    const auto parsed = DateFormat::ParseExact(c.text, c.pattern, kInv);
    ASSERT_EQ(parsed.has_value(), c.ok) << c.name;
    // A refused text has no value, so the test must leave before the lines below look into it.
    if (!c.ok) return;
    EXPECT_EQ(parsed->date(), QDate(c.year, c.month, c.day)) << c.name;
    EXPECT_EQ(parsed->time(), QTime(c.hour, c.minute)) << c.name;
}

// The case names contain spaces and so serve as failure messages, not as test names; googletest
// numbers these tests. One-letter fields take one or two digits, doubled ones insist on two, and
// nothing may stand before or after the match. The twelve-hour rows check both directions of the
// conversion: 2:07 PM becomes 14:07 and 12:00 AM becomes 0:00.
INSTANTIATE_TEST_SUITE_P(
    Table, ExactParsing,
    ::testing::Values(ExactCase{"two-digit fields", "01/02/2020", "MM/dd/yyyy", true, 2020, 1, 2, 0, 0},
                      ExactCase{"one-digit fields take one digit", "1/2/2020", "M/d/yyyy", true, 2020, 1, 2, 0, 0},
                      ExactCase{"one-digit fields take two digits", "01/02/2020", "M/d/yyyy", true, 2020, 1, 2, 0, 0},
                      ExactCase{"doubled fields need two digits", "1/2/2020", "MM/dd/yyyy", false, 0, 0, 0, 0, 0},
                      ExactCase{"four-digit year only", "01/02/20", "MM/dd/yyyy", false, 0, 0, 0, 0, 0},
                      ExactCase{"no leading blank", " 01/02/2020", "MM/dd/yyyy", false, 0, 0, 0, 0, 0},
                      ExactCase{"no trailing text", "01/02/2020x", "MM/dd/yyyy", false, 0, 0, 0, 0, 0},
                      ExactCase{"separator must match", "01-02-2020", "MM/dd/yyyy", false, 0, 0, 0, 0, 0},
                      ExactCase{"day that does not exist", "02/30/1990", "MM/dd/yyyy", false, 0, 0, 0, 0, 0},
                      ExactCase{"month 13", "13/01/1990", "MM/dd/yyyy", false, 0, 0, 0, 0, 0},
                      ExactCase{"month names", "05-Mar-2024", "dd-MMM-yyyy", true, 2024, 3, 5, 0, 0},
                      ExactCase{"twelve-hour clock", "3/5/2024 2:07 PM", "M/d/yyyy h:mm tt", true, 2024, 3, 5, 14, 7},
                      ExactCase{"midnight in twelve hours", "3/5/2024 12:00 AM", "M/d/yyyy h:mm tt", true, 2024, 3, 5,
                                0, 0},
                      ExactCase{"empty text", "", "MM/dd/yyyy", false, 0, 0, 0, 0, 0}));
// Midnight does not exist in Santiago on the day daylight saving starts; a birth date of that
// day is still a date.
TEST(DateFormatTest, ExactParsingOfAClockTimeTheZoneSkipsIsStillADate)
{
    // An unset TZ and an empty one mean different things to the C library, so the test remembers
    // whether the variable existed as well as its value.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    const QByteArray oldZone = qgetenv("TZ");
    qputenv("TZ", "America/Santiago");
    // Makes the C library read TZ again; without it the old zone could stay in force for the calls
    // below.
    tzset();
    const auto parsed = DateFormat::ParseExact("09/08/2024", "MM/dd/yyyy", kInv);
    const auto local = DateFormat::LocalClock(QDate(2024, 9, 8), QTime(0, 0));
    const auto ordinary = DateFormat::LocalClock(QDate(2024, 9, 9), QTime(0, 0));
    // The zone is restored before the first ASSERT, because a failing ASSERT leaves the function
    // at once and later tests would then run on Santiago time.
    if (hadZone) qputenv("TZ", oldZone);
    else qunsetenv("TZ");
    tzset();

    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->isValid());
    EXPECT_EQ(parsed->date(), QDate(2024, 9, 8));
    EXPECT_EQ(parsed->time(), QTime(0, 0));
    EXPECT_TRUE(local.isValid());
    // For the skipped midnight the result carries a fixed offset of -4 hours instead of local
    // time. That keeps 00:00 on 8 September, where a local time would have to be moved or be
    // invalid.
    EXPECT_EQ(local.offsetFromUtc(), -4 * 3600);  // the zone's standard offset
    EXPECT_EQ(local.date(), QDate(2024, 9, 8));
    EXPECT_EQ(local.time(), QTime(0, 0));
    EXPECT_EQ(ordinary.timeSpec(), Qt::LocalTime);  // clock times that exist stay local
}

}  // namespace

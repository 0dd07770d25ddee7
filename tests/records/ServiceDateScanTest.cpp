/*
 * Exercises the scanner for the service's date form. A match yields a date, a time and an optional
 * offset in seconds; text in another form yields nothing, which tells the caller to use the
 * general reader. A match doesn't mean the values are valid.
 */
#include "records/ServiceDateScan.h"

#include <gtest/gtest.h>

TEST(ServiceDateScan, ReadsTheServiceFormAndItsIsoCousins)
{
    struct Case {
        const char* text;
        QDate date;
        QTime time;
        std::optional<int> offset;
    };
    const QDate day(2024, 3, 5);
    // Offsets are signed seconds: -05:30 is -(5 * 3600 + 30 * 60) = -19800. A fraction is cut to
    // milliseconds, so .5 is 500 and .0421234 is 42. Z gives 0, but no offset gives none, so UTC
    // and unknown stay apart.
    for (const Case& c : {
             Case{"2024-03-05 14:07:09.042 +01:00", day, QTime(14, 7, 9, 42), 3600},
             Case{"2024-03-05T14:07:09Z", day, QTime(14, 7, 9), 0},
             Case{"2024-03-05 14:07:09.5+0100", day, QTime(14, 7, 9, 500), 3600},
             Case{"2024-03-05 14:07:09.0421234 -05:30", day, QTime(14, 7, 9, 42), -19800},
             Case{"2024-3-5 4:07 -03", day, QTime(4, 7), -10800},
             Case{"2024-03-05+01:00", day, QTime(0, 0), 3600},
             Case{"2024-03-05 14:07:09", day, QTime(14, 7, 9), std::nullopt},
             Case{"2024-03-05", day, QTime(0, 0), std::nullopt},
         }) {
        const auto scanned = ScanServiceDate(QString::fromLatin1(c.text));
        ASSERT_TRUE(scanned) << c.text;
        EXPECT_EQ(scanned->date, c.date) << c.text;
        EXPECT_EQ(scanned->time, c.time) << c.text;
        EXPECT_EQ(scanned->offsetSeconds, c.offset) << c.text;
    }
}

TEST(ServiceDateScan, OutOfRangeFieldsScanAsInvalidDatesAndTimes)
{
    // Month 13 fits the form, so the scan succeeds and only the date is invalid.
    const auto date = ScanServiceDate(u"2024-13-40 10:00:00");
    ASSERT_TRUE(date);
    EXPECT_FALSE(date->date.isValid());
    const auto time = ScanServiceDate(u"2024-03-05 25:00:00");
    ASSERT_TRUE(time);
    EXPECT_FALSE(time->time.isValid());
}

// Everything else goes to the general reader, which knows the other forms and the culture's.
TEST(ServiceDateScan, LeavesOtherFormsToTheGeneralReader)
{
    // Near misses count as other forms: a one-digit offset, a trailing colon or point, an hour
    // without minutes, a digit too many.
    for (const char* text : {"03/05/2024 2:07:09 PM", "2024-03-05 10:00:00 +5", "2024-03-05 10:00:00 +01:", "12024-03-05",
                             "2024-03-051", "2024-03-05T", "2024-03-05 14", "2024-03-05 14:07:09.", "yesterday", ""})
        EXPECT_FALSE(ScanServiceDate(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(ScanServiceDate(u"2024-03-05\t14:07:09"));  // other white space
    // These are full-width digits, which Unicode also classes as decimal digits, so only ASCII
    // ones may match.
    EXPECT_FALSE(ScanServiceDate(u"２０２４-03-05"));           // digits of other scripts
}

// Milestone sentences and relative dates, shared by the coach table and the organisation home.
#include "core/tables/MilestoneText.h"

#include <gtest/gtest.h>

namespace {
TEST(MilestoneTextTest, Sentences)
{
    struct Case {
        const char *id, *value, *user, *text;
    };
    // A given name takes "has" and "their"; an empty or blank one becomes "users" with "have".
    // Inactivity values are split at the comma into a count and a unit, so "2,month" gives "2
    // months". Only a count of 1 is singular: an unreadable number becomes 0 and reads "0
    // sessions". The single first session has its own wording with a name, "their 1st session",
    // and "baseline" is a word accepted in place of a number. An unknown id gives an empty
    // sentence.
    const Case cases[] = {
        {"complete_session", "25", "", "users have achieved 25 sessions"},
        {"complete_session", "1", "Tester", "Tester has completed their 1st session"},
        {"complete_session", "5", "", "users have achieved 5 sessions"},
        {"complete_session", "baseline", "", "users have completed their initial baseline"},
        {"session_inactivity", "1,month", "Ana Lee", "Ana Lee has been inactive for 1 month"},
        {"session_inactivity", "2,month", "", "users have been inactive for 2 months"},
        {"session_inactivity", "1,day", "Tester", "Tester has been inactive for 1 day"},
        {"session_inactivity", "3", "", "users have been inactive for 3 months"},  // no unit: months
        {"session_inactivity", "3,day", "", "users have been inactive for 3 days"},
        {"weekly_session_streak", "1", "", "users have completed 1 session in 1 week"},
        {"weekly_session_streak", "x", "Bo", "Bo has completed 0 sessions in 1 week"},
        {"improvement_rate", "12.5", "", "users have achieved an improvement rate of 12.5%"},
        {"improvement_rate", "n/a", "Bo", "Bo has achieved an improvement rate of 0%"},
        {"new_signup", "", "  ", "users have signed up using your referral link!"},  // blank name: several
        {"new_signup_baseline", "", "Bo", "Bo has signed up for a free attention test using your referral link!"},
        {"new_signup_baseline", "", "Kim", "Kim has signed up for a free attention test using your referral link!"},
        {"b2b2c_user_decline", "", "", "users have not accepted the invitation to join your organization."},
        {"b2b2c_upgrade", "", "<b>Bo</b>", "<b>Bo</b> has upgraded to a paid account!"},
        {"something_else", "1", "Bo", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MilestoneText::FormatMilestoneText(c.id, c.value, c.user), QString::fromUtf8(c.text))
            << c.id << " " << c.value;
}

TEST(MilestoneTextTest, RelativeDates)
{
    // Whole calendar days are counted and the time of day is ignored: 23:30 yesterday is
    // Yesterday, and 00:01 seven days back is still "7 days ago". From the eighth day on the date
    // itself is shown, so 10 March less 8 days gives "Mar 02, 2026".
    const QDate today(2026, 3, 10);
    const QTime evening(23, 30);
    EXPECT_EQ(MilestoneText::FormatDate(QDateTime(today, evening), today), "Today");
    EXPECT_EQ(MilestoneText::FormatDate(QDateTime(today.addDays(3), evening), today), "Today") << "the future";
    EXPECT_EQ(MilestoneText::FormatDate(QDateTime(today.addDays(-1), evening), today), "Yesterday");
    EXPECT_EQ(MilestoneText::FormatDate(QDateTime(today.addDays(-2), evening), today), "2 days ago");
    EXPECT_EQ(MilestoneText::FormatDate(QDateTime(today.addDays(-7), QTime(0, 1)), today), "7 days ago");
    EXPECT_EQ(MilestoneText::FormatDate(QDateTime(today.addDays(-8), evening), today), "Mar 02, 2026");
}

// Service dates are read with the invariant culture whatever the device's; unreadable ones are
// the minimum date, which shows as a date long past.
TEST(MilestoneTextTest, DatesAreReadInvariant)
{
    const QLocale before;
    // The German default is in force only while the text is parsed. It is put back before the
    // checks, because it applies to the whole process.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime read = MilestoneText::ParseDate("2026-03-09T10:00:00");
    QLocale::setDefault(before);
    EXPECT_EQ(read.date(), QDate(2026, 3, 9));
    const QDateTime broken = MilestoneText::ParseDate("09.03.2026 kaputt");
    // A failed read still gives a usable date in year 1 and not an invalid one, so FormatDate
    // needs no special case and takes its branch for dates older than a week.
    EXPECT_EQ(broken.date().year(), 1);
    EXPECT_EQ(MilestoneText::FormatDate(broken, QDate(2026, 3, 10)), "Jan 01, 0001");
}
}

/*
 * Checks the weekly reset of a user's goal counters against a fixed "now", so the result does not
 * depend on the day the tests run. Each row gives the counters and two activity dates, and Apply
 * changes the user in place and returns whether it reset anything.
 */
#include "core/data/WeeklyGoalRollover.h"

#include <gtest/gtest.h>

namespace {
// Wednesday 11 March 2026, 10:00 local; the week began on Monday 9 March, 00:00.
const QDateTime kNow(QDate(2026, 3, 11), QTime(10, 0));

// Writes a local time with its UTC offset, so the text names the intended instant in whatever time
// zone the tests run. An offset of 19800 seconds is 330 minutes and gives "+05:30"; -12600 gives
// "-03:30".
QString LocalServiceDate(const QDate& date, const QTime& time)
{
    const QDateTime local(date, time);
    // Taken from the date itself and not from the present, since the clocks may change between two
    // of the dates used here.
    const int offset = local.offsetFromUtc();
    const QString sign = offset < 0 ? "-" : "+";
    const int minutes = std::abs(offset) / 60;
    return local.toString("yyyy-MM-dd HH:mm:ss.zzz ") + sign +
           QString("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

const QString kLastWeek = LocalServiceDate(QDate(2026, 3, 6), QTime(9, 0));
// This and the next constant lie one second apart, on either side of the start of the week.
const QString kJustBeforeMonday = LocalServiceDate(QDate(2026, 3, 8), QTime(23, 59, 59));
const QString kMondayMidnight = LocalServiceDate(QDate(2026, 3, 9), QTime(0, 0));
const QString kThisWeek = LocalServiceDate(QDate(2026, 3, 10), QTime(18, 0));

struct Row {
    const char* name;
    int streak, current, total;
    QString lastLogin, lastImpersonated;
    bool reset;
    int streakAfter, currentAfter;
};

class WeeklyGoalRolloverTable : public ::testing::TestWithParam<Row> {};

TEST_P(WeeklyGoalRolloverTable, AppliesTheRollover)
{
    const Row& row = GetParam();
    UserInfo user;
    user.WeeklyGoalStreak = row.streak;
    user.WeeklyGoalCurrent = row.current;
    user.WeeklyGoalTotal = row.total;
    AuthData auth;
    auth.last_login = row.lastLogin;
    auth.last_impersonated_date = row.lastImpersonated;
    EXPECT_EQ(WeeklyGoalRollover::Apply(user, &auth, kNow), row.reset);
    EXPECT_EQ(user.WeeklyGoalStreak, row.streakAfter);
    EXPECT_EQ(user.WeeklyGoalCurrent, row.currentAfter);
    // The weekly target must come through unchanged, whether or not there was a reset.
    EXPECT_EQ(user.WeeklyGoalTotal, row.total);
}

// A reset needs a readable last activity before Monday and a counter above zero. Current then
// becomes 0, and the streak survives only if the goal was reached: 5 of 5 keeps streak 2, 3 of 5
// drops it to 0. Either date falling in this week prevents the reset, and a date that cannot be
// parsed is ignored.
INSTANTIATE_TEST_SUITE_P(
    WeeklyGoal, WeeklyGoalRolloverTable,
    ::testing::Values(Row{"MissedGoalLastWeekBreaksTheStreak", 2, 3, 5, kLastWeek, "", true, 0, 0},
                      Row{"ReachedGoalLastWeekKeepsTheStreak", 2, 5, 5, kLastWeek, "", true, 2, 0},
                      Row{"ActivityThisWeekChangesNothing", 2, 3, 5, kThisWeek, "", false, 2, 3},
                      Row{"MondayMidnightIsThisWeek", 2, 3, 5, kMondayMidnight, "", false, 2, 3},
                      Row{"OneSecondBeforeMondayIsLastWeek", 1, 1, 5, kJustBeforeMonday, "", true, 0, 0},
                      Row{"NothingToResetIsSkipped", 0, 0, 5, kLastWeek, "", false, 0, 0},
                      Row{"StreakAloneStillRollsOver", 3, 0, 5, kLastWeek, "", true, 0, 0},
                      Row{"NeitherDateParsesNoReset", 2, 3, 5, "yesterday", "", false, 2, 3},
                      Row{"ImpersonationThisWeekCountsAsActivity", 2, 3, 5, kLastWeek, kThisWeek, false, 2, 3},
                      Row{"OnlyImpersonationParsesAndIsOld", 2, 3, 5, "garbage", kLastWeek, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeeklyGoalRollover, WithoutATokenRecordNothingIsReset)
{
    UserInfo user;
    user.WeeklyGoalStreak = 2;
    user.WeeklyGoalCurrent = 3;
    EXPECT_FALSE(WeeklyGoalRollover::Apply(user, nullptr, kNow));
    EXPECT_EQ(user.WeeklyGoalCurrent, 3);
}
}  // namespace

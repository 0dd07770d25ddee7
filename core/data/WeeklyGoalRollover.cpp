/*
 * Compares the last activity with the start of the current week and changes the caller's record
 * when a new week has begun. Apply asks LastActivity, which reads both dates through Parse.
 */
#include "core/data/WeeklyGoalRollover.h"

#include "core/Extensions.h"

namespace {
// A service date as local time, or nothing when it does not parse.
std::optional<QDateTime> Parse(const QString& text)
{
    const QDateTime date = Extensions::ToDateTimeAPI(text, true);
    if (!date.isValid() || date == Extensions::MinDate()) return std::nullopt;
    return date;
}

QDateTime MaxDate() { return QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)); }
}

QDateTime WeeklyGoalRollover::LastActivity(const AuthData* auth)
{
    if (!auth) return MaxDate();
    const std::optional<QDateTime> login = Parse(auth->last_login);
    const std::optional<QDateTime> impersonated = Parse(auth->last_impersonated_date);
    if (login && impersonated) return std::max(*login, *impersonated);
    if (login) return *login;
    if (impersonated) return *impersonated;
    return MaxDate();
}

bool WeeklyGoalRollover::Apply(UserInfo& user, const AuthData* auth, const QDateTime& now)
{
    if (user.WeeklyGoalCurrent == 0 && user.WeeklyGoalStreak == 0) return false;
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so a Wednesday goes back 2 days and a Monday
    // 0.
    const QDateTime weekStart(now.date().addDays(1 - now.date().dayOfWeek()), QTime(0, 0));
    if (!(LastActivity(auth) < weekStart)) return false;
    // Needs the old count, so it has to come before the clearing below.
    if (user.WeeklyGoalCurrent < user.WeeklyGoalTotal) user.WeeklyGoalStreak = 0;
    user.WeeklyGoalCurrent = 0;
    return true;
}

#pragma once
// The weekly-goal rollover of a freshly fetched profile: when the user's last activity lies
// before this week's Monday 00:00, the week's count restarts (and the streak breaks when the
// goal was missed). The reset write itself is the caller's.
#include "records/AuthData.h"
#include "records/UserInfo.h"

#include <QDateTime>

class WeeklyGoalRollover {
public:
    // The later of last_login and last_impersonated_date that parse (as local times); the
    // maximum date when neither parses, so that an unknown activity never resets the goal.
    static QDateTime LastActivity(const AuthData* auth);
    // Applies the rollover to `user` as of `now` (local time). Returns whether the weekly goal
    // must be reset on the service.
    static bool Apply(UserInfo& user, const AuthData* auth, const QDateTime& now);
};

#pragma once
// The leaderboard's reply: the organisation's trainees ranked by the service for one measure
// and period, shown in the order received.
#include "records/Envelopes.h"
#include "records/JsonMapping.h"

#include <optional>

#include <vector>

struct LeaderboardDataValue {
    bool IsSelf = false;
    QString Name;
    QString Value;     // the measure, a number written as text
    QString Targets;   // performance only
    QString Duration;  // performance only
    QString sVXe;
    QString dDateRun;
    QString sDateRunUTCOffset;
    QString sDateRunTimezone;
    APP_FIELDS(IsSelf, Name, Value, Targets, Duration, sVXe, dDateRun, sDateRunUTCOffset, sDateRunTimezone)
};

struct LeaderboardData {
    std::vector<LeaderboardDataValue> Values;
    APP_FIELDS(Values)
};

// A "Fail" may come without data.
struct LeaderboardInfo : ServiceReply<std::optional<LeaderboardData>> {};

APP_JSON_DECLARE(LeaderboardDataValue, LeaderboardData, LeaderboardInfo)

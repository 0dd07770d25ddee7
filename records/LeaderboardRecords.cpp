/*
 * Defines the JSON mapping for the leaderboard reply and its rows.
 */
#include "records/LeaderboardRecords.h"

APP_JSON_DEFINE(LeaderboardDataValue, LeaderboardData, LeaderboardInfo)

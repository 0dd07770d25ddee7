#pragma once
// The demo organisation's leaderboard replies.
#include <string>

namespace DemoLeaderboard {
// The "Enduser/GetLeaderboard" reply for a measure ("performance", "improvement",
// "frequency"), a period ("week", "month", "all") and a number of rows asked for.
std::string Reply(const std::string& type, const std::string& period, int limit);
}

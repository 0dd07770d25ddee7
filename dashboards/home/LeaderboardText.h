#pragma once
// The leaderboard rows' texts: the score of each measure, the difficulty of a performance and
// the date of the session that gave the measure.
#include "records/LeaderboardRecords.h"

#include <QString>

namespace LeaderboardText {
inline const QString Performance = QStringLiteral("performance");
inline const QString Improvement = QStringLiteral("improvement");
inline const QString Frequency = QStringLiteral("frequency");

// The measure as a number, read the same way in every language; 0 when it does not read.
double ParseValue(const QString& value);
// At most two decimals, trailing zeros dropped ("{0:0.##}").
QString TwoDecimals(double value);
QString Score(const LeaderboardDataValue& value, const QString& type);
// "4T / 8S" for a performance; empty for the other measures.
QString Difficulty(const LeaderboardDataValue& value, const QString& type);
// "•  " and the service date in local time as "MMM dd, yyyy"; empty for a blank date.
QString Date(const QString& serviceDate);
}

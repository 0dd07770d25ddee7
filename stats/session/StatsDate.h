#pragma once
// The one reading of a service date text for every statistics view: the text is read with the
// invariant culture; a text with an offset keeps its instant, one without is universal time.
// The result is in universal time; an unreadable text gives the minimum date (0001-01-01 00:00
// UTC). The device's zone never enters, so the graph, its tooltips and the session page agree.
#include <QDateTime>
#include <QString>

#include <optional>

namespace StatsDate {
QDateTime Read(const QString& text);
QDateTime Minimum();
bool IsMinimum(const QDateTime& date);
// A time span read with the invariant culture: "[+|-][d.]hh:mm[:ss[.fffffff]]" or a whole
// number of days; blanks around it allowed. Seconds, or nothing.
std::optional<qint64> ReadSpan(const QString& text);
// The clock of a run in its own offset: the instant read from `dateText`, its universal clock
// moved by the span `offsetText` (unreadable: unmoved); none when the date does not read.
std::optional<QDateTime> OwnClock(const QString& dateText, const QString& offsetText);
}

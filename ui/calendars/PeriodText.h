#pragma once
// Shared pieces of the period dropdowns: the custom period's caption, week starts and the
// ends of the date range.
#include <QDateTime>
#include <QString>

namespace PeriodText {
// "MMM dd", with ", yy" for a year other than the current one, upper-cased in the current
// culture; the earlier date first: "MAR 02 - MAR 15", "DEC 30, 24 - JAN 05".
QString Caption(const QDateTime& from, const QDateTime& to);
// Midnight of the latest day on or before date that falls on firstDay.
QDateTime StartOfWeek(const QDate& date, Qt::DayOfWeek firstDay);
QDateTime Midnight(const QDate& date);
QDateTime MinimumDate();  // 0001-01-01 00:00
QDateTime MaximumDate();  // 9999-12-31 23:59:59.999
// The entry appended while a custom period is in use.
inline const char* CustomEntry() { return "SELECT CUSTOM TIME PERIOD"; }
}

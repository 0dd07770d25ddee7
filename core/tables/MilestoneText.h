#pragma once
// The sentences and relative dates of milestones, shared by the coach's users table and the
// organisation home's milestone list. Pure functions.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace MilestoneText {
// The sentence of a milestone; a blank userName stands for several users. userName may carry
// rich-text tags, which pass through unchanged (callers escape outside names first).
QString FormatMilestoneText(const QString& id, const QString& value, const QString& userName);
// "Today" (also for a future date), "Yesterday", "N days ago" up to 7, else "MMM dd, yyyy"
// (invariant). The date is taken as it is, not converted.
QString FormatDate(const QDateTime& date, const QDate& today = QDate::currentDate());
// A service date text read with the invariant culture, an offset converted to local time;
// the minimum date when it does not parse.
QDateTime ParseDate(const QString& text);
}

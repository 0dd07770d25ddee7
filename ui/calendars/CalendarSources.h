#pragma once
// What the calendars need from the data store, which sits above the toolkit: "now" (the
// store's clock, so tests and the week rollover agree) and the trainee's past sessions' run
// dates. app/ installs the real ones (CalendarSourcesPort::Install); the defaults are the
// device clock and no sessions.
#include "engine/core/Port.h"
#include "ui/calendars/SessionRunDates.h"

#include <QDateTime>
#include <memory>

class CalendarSources {
public:
    virtual ~CalendarSources() = default;
    virtual QDateTime Now() const { return QDateTime::currentDateTime(); }
    // The run dates of the sessions the store holds now (empty when it holds none).
    virtual std::shared_ptr<const SessionRunDates> Sessions() const;
};

using CalendarSourcesPort = Port<CalendarSources>;

namespace CalendarDates {
// The dates a calendar can show.
inline QDate Minimum() { return QDate(1, 1, 1); }
inline QDate Maximum() { return QDate(9999, 12, 31); }
inline QDate Today() { return CalendarSourcesPort::Get().Now().date(); }
// Sunday 0 .. Saturday 6.
inline int SundayIndex(QDate date) { return date.dayOfWeek() % 7; }
// "MMMM yyyy" in the current culture.
QString MonthTitle(QDate date);
}

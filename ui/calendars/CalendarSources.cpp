/*
 * Provides the default empty session set and the month title text.
 */
#include "ui/calendars/CalendarSources.h"

#include "engine/platform/DateFormat.h"

#include <QLocale>

std::shared_ptr<const SessionRunDates> CalendarSources::Sessions() const
{
    // One shared empty set, so callers get a non-null pointer.
    static const auto none = std::make_shared<const SessionRunDates>();
    return none;
}

QString CalendarDates::MonthTitle(QDate date)
{
    return DateFormat::Format(QDateTime(date, QTime(0, 0)), QStringLiteral("MMMM yyyy"), QLocale());
}

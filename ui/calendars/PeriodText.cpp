/*
 * Turns a period's two ends into caption text and works out the moments at which weeks and days
 * begin, keeping no state of its own.
 */
#include "ui/calendars/PeriodText.h"

#include "engine/platform/DateFormat.h"
#include "ui/calendars/CalendarSources.h"

#include <QLocale>

namespace {
QString Part(const QDateTime& date, int currentYear)
{
    const QString pattern = date.date().year() == currentYear ? QStringLiteral("MMM dd")
                                                              : QStringLiteral("MMM dd") + QStringLiteral(", yy");
    const QLocale culture;
    return culture.toUpper(DateFormat::Format(date, pattern, culture));
}
}

QString PeriodText::Caption(const QDateTime& from, const QDateTime& to)
{
    // The ends may come in either order.
    const QDateTime& a = from <= to ? from : to;
    const QDateTime& b = from <= to ? to : from;
    const int year = CalendarDates::Today().year();
    return Part(a, year) + QStringLiteral(" - ") + Part(b, year);
}

QDateTime PeriodText::StartOfWeek(const QDate& date, Qt::DayOfWeek firstDay)
{
    // Modulo 7 makes Sunday 0, and the added 7 keeps the result from going negative. A Sunday in a
    // week that starts on Monday gives (7 + 0 - 1) % 7 = 6 days back; a Monday gives 0.
    const int diff = (7 + (date.dayOfWeek() % 7 - int(firstDay) % 7)) % 7;
    return Midnight(date.addDays(-diff));
}

QDateTime PeriodText::Midnight(const QDate& date) { return QDateTime(date, QTime(0, 0)); }

QDateTime PeriodText::MinimumDate() { return Midnight(CalendarDates::Minimum()); }

QDateTime PeriodText::MaximumDate() { return QDateTime(CalendarDates::Maximum(), QTime(23, 59, 59, 999)); }

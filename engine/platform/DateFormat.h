#pragma once
// .NET-style date format strings over a QLocale: the custom specifiers d..dddd, M..MMMM,
// y..yyyyy, h hh H HH m mm s ss, f..fffffff, F..FFFFFFF, t tt, z zz zzz, K, ':' and '/',
// quoted literals, backslash escapes and "%c"; and the one-letter standard formats
// (d D t T f F g G M Y s u O R).
// The offset of "zzz" is the one the value carries: a local time gets the real UTC offset of
// that instant (daylight saving included), a UTC value +00:00, a fixed-offset value its own.
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

class DateFormat {
public:
    static QString Format(const QDateTime& value, const QString& format, const QLocale& culture);

    // Exact parsing: the whole text must fit the pattern, no blanks around it; a one-letter
    // numeric field (d, M, H, h, m, s) takes one or two digits, a doubled one exactly two,
    // "yyyy" exactly four. The result is a local clock time (an offset read by "zzz" is
    // converted to the local clock), or nothing.
    static std::optional<QDateTime> ParseExact(const QString& text, const QString& format, const QLocale& culture);

    // The culture's date separator (what '/' prints).
    static QString DateSeparator(const QLocale& culture);

    // The device's local clock time `date` `time`, always a valid value. A clock time that
    // the device's zone skips (the hour lost when daylight saving starts, in some zones
    // midnight itself) keeps its clock fields at the zone's standard offset, as a value with
    // that fixed offset, instead of becoming an invalid date.
    static QDateTime LocalClock(QDate date, QTime time);
};

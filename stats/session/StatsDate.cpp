/*
 * Parses service date and offset texts into universal times and second counts. Read never fails
 * outright but falls back to Minimum, which IsMinimum recognises; ReadSpan reports failure as an
 * empty optional. OwnClock combines them to get the wall clock of a run.
 */
#include "stats/session/StatsDate.h"

#include "engine/platform/DateTextParser.h"

#include <QRegularExpression>

QDateTime StatsDate::Minimum() { return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC); }

bool StatsDate::IsMinimum(const QDateTime& date) { return !date.isValid() || date <= Minimum(); }

QDateTime StatsDate::Read(const QString& text)
{
    const std::optional<ParsedDateText> parsed = DateTextParser::Parse(text, QLocale::c());
    if (!parsed || !parsed->date.isValid()) return Minimum();
    const QTime time = parsed->time.isValid() ? parsed->time : QTime(0, 0);
    // An offset text keeps its instant: 10:00 at +02:00 becomes 08:00 UTC.
    if (parsed->offsetSeconds)
        return QDateTime(parsed->date, time, Qt::OffsetFromUTC, *parsed->offsetSeconds).toUTC();
    return QDateTime(parsed->date, time, Qt::UTC);
}

std::optional<qint64> StatsDate::ReadSpan(const QString& text)
{
    // The service writes offsets as "+05:30" or "-05:00"; a leading "+" is read as well.
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*([+-]?)(?:(\d+)\.)?(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,7}))?)?\s*$)"));
    static const QRegularExpression days(QStringLiteral(R"(^\s*([+-]?)(\d{1,8})\s*$)"));
    // A bare number counts days, so "2" gives 172800 seconds. The other pattern needs a colon, so
    // no text matches both.
    const QRegularExpressionMatch d = days.match(text);
    if (d.hasMatch()) {
        const qint64 s = d.captured(2).toLongLong() * 86400;
        return d.captured(1) == QLatin1String("-") ? -s : s;
    }
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const qint64 day = m.captured(2).isEmpty() ? 0 : m.captured(2).toLongLong();
    const int h = m.captured(3).toInt(), min = m.captured(4).toInt();
    const int sec = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    // The pattern admits any two digits, so the ranges are checked here: "24:00" is refused, while
    // "1.00:00" gives 86400.
    if (h > 23 || min > 59 || sec > 59) return std::nullopt;
    // The sign applies to the whole sum: "-05:30" gives 18000 + 1800, negated to -19800. A
    // fraction of a second is accepted by the pattern but dropped.
    const qint64 s = day * 86400 + h * 3600 + min * 60 + sec;
    return m.captured(1) == QLatin1String("-") ? -s : s;
}

std::optional<QDateTime> StatsDate::OwnClock(const QString& dateText, const QString& offsetText)
{
    const QDateTime read = Read(dateText);
    if (IsMinimum(read)) return std::nullopt;
    const QDateTime utc = read.toUTC();
    const std::optional<qint64> span = ReadSpan(offsetText);
    const QDateTime moved = span ? utc.addSecs(*span) : utc;
    // A shift beyond the range QDateTime can hold gives an invalid value, so the unmoved clock is
    // returned.
    return moved.isValid() ? moved : utc;
}

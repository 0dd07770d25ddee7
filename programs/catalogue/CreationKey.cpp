/*
 * Turns a creation date text into UTC milliseconds since 1970, so that dates compare as plain
 * numbers. The fixed 30-character form is read directly and other text goes to DateTextParser.
 * Text without a usable date, or with one in year 1, gets the lowest qint64 and sorts before the
 * rest.
 */
#include "programs/catalogue/CreationKey.h"

#include "engine/platform/DateTextParser.h"

#include <QDateTime>

#include <limits>
#include <optional>

namespace {
// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's days_from_civil).
qint64 DaysFromCivil(int y, int m, int d)
{
    // The year is counted from March, which puts the leap day last. For 1970-01-01 y becomes 1969,
    // era 4, yoe 369, doy 306 and doe 135080, and the result is 0.
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = int(y - era * 400);
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The service's own form "yyyy-MM-dd HH:mm:ss.fff zzz" read straight to an instant, without
// building dates and times; nothing for any other text, which the lenient parser reads.
std::optional<qint64> ServiceTextInstant(const QString& t)
{
    if (t.size() != 30) return std::nullopt;
    const QChar* c = t.constData();
    const auto num = [c](int at, int digits) {
        int value = 0;
        for (int i = at; i < at + digits; ++i) {
            const char16_t u = c[i].unicode();
            // -1 marks a character that is not a digit; no real field can be negative.
            if (u < u'0' || u > u'9') return -1;
            value = value * 10 + (u - u'0');
        }
        return value;
    };
    if (c[4] != u'-' || c[7] != u'-' || c[10] != u' ' || c[13] != u':' || c[16] != u':' || c[19] != u'.' ||
        c[23] != u' ' || (c[24] != u'+' && c[24] != u'-') || c[27] != u':')
        return std::nullopt;
    const int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), s = num(17, 2),
              ms = num(20, 3), oh = num(25, 2), om = num(28, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0 || ms < 0 || oh < 0 || om < 0) return std::nullopt;
    if (!QDate::isValid(y, mo, d) || h > 23 || mi > 59 || s > 59 || oh > 23 || om > 59) return std::nullopt;
    // The offset is subtracted to reach UTC: 1970-01-01 02:00:00.000 +02:00 gives 7200 - 7200, so
    // 0.
    const qint64 offset = (oh * 3600 + om * 60) * (c[24] == u'-' ? -1 : 1);
    return ((DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s - offset) * 1000) + ms;
}
}  // namespace

qint64 CreationKey(const QString& text)
{
    constexpr qint64 earliest = std::numeric_limits<qint64>::min();
    // Has to come before the direct reading, which would give year 1 an ordinary negative number
    // instead of the shared lowest key.
    if (text.size() == 30 && text.startsWith(QLatin1String("0001-"))) return earliest;
    if (const std::optional<qint64> instant = ServiceTextInstant(text)) return *instant;
    const auto parsed = DateTextParser::Parse(text);
    if (!parsed || !parsed->date.isValid() || parsed->date.year() <= 1) return earliest;
    const QDateTime at = parsed->offsetSeconds
                             ? QDateTime(parsed->date, parsed->time, Qt::OffsetFromUTC, *parsed->offsetSeconds)
                             : QDateTime(parsed->date, parsed->time, Qt::UTC);  // no offset: written in UTC
    return at.isValid() ? at.toMSecsSinceEpoch() : earliest;
}

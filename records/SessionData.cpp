/*
 * Turns a session's date text into local time and keeps the result in the session. DateRunLocal
 * asks ParseServiceDate, which uses the installed parser or, without one, the built-in reader.
 * That reader tries the hand scanner, the year-first pattern, the month-first pattern and then the
 * device's locale; a text that fits one of the first three forms but gives no valid date ends the
 * search. A parser has to be installed before dates are read, because dates already kept are not
 * parsed anew.
 */
#include "records/SessionData.h"

#include "records/ServiceDateScan.h"

#include <QLocale>
#include <QRegularExpression>

namespace {
// Shared by all sessions; null selects BuiltInParse.
SessionData::DateParser g_parser = nullptr;

// Offsets are "Z", "+01:00", "+0100" or "+01".
std::optional<int> ParseOffset(const QString& text)
{
    if (text.isEmpty()) return std::nullopt;
    if (text == QLatin1String("Z") || text == QLatin1String("z")) return 0;
    static const QRegularExpression re(QStringLiteral("^([+-])(\\d{2}):?(\\d{2})?$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    // Missing minutes are captured as empty text, which toInt turns into 0, so "+01" gives 3600.
    const int seconds = m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60;
    return m.captured(1) == QLatin1String("-") ? -seconds : seconds;
}

QDateTime ToLocal(QDate date, QTime time, std::optional<int> offsetSeconds)
{
    // Out-of-range parts become an invalid QDateTime, which BuiltInParse tests for.
    if (!date.isValid() || !time.isValid()) return {};
    if (!offsetSeconds) return QDateTime(date, time, Qt::LocalTime);  // clock time as written
    // 14:07 at +01:00 is the instant 13:07 UTC, then expressed in the device's zone.
    return QDateTime(date, time, Qt::OffsetFromUTC, *offsetSeconds).toLocalTime();
}

QDateTime ToLocal(QDate date, QTime time, const QString& offsetText)
{
    // No offset text means a plain clock time, whereas an unreadable offset makes the whole date
    // invalid.
    if (offsetText.isEmpty()) return ToLocal(date, time, std::nullopt);
    const auto offset = ParseOffset(offsetText);
    if (!offset) return {};
    return ToLocal(date, time, offset);
}

QTime ClockTime(const QString& h, const QString& m, const QString& s, const QString& fraction)
{
    // A date written without a clock part counts as midnight.
    if (h.isEmpty()) return QTime(0, 0);
    // Fractions beyond milliseconds are dropped; "5" means 500 ms.
    const int ms = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
    return QTime(h.toInt(), m.toInt(), s.isEmpty() ? 0 : s.toInt(), ms);
}

std::optional<QDateTime> BuiltInParse(const QString& raw)
{
    const QString text = raw.trimmed();
    if (text.isEmpty()) return std::nullopt;

    // The service's own form, read without the patterns below.
    if (const auto scanned = ScanServiceDate(text)) {
        const QDateTime dt = ToLocal(scanned->date, scanned->time, scanned->offsetSeconds);
        if (dt.isValid()) return dt;
        // The form was recognised, so an impossible date such as "2024-02-30" is not offered to
        // the later readers.
        return std::nullopt;
    }

    // Year first: the service text "2024-03-05 14:07:09.042 +01:00" and ISO 8601.
    static const QRegularExpression ymd(
        QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,7}))?)?)?"
                       "\\s*(Z|z|[+-]\\d{2}(?::?\\d{2})?)?$"));
    // Groups 1 to 3 are the date, 4 to 7 the clock and 8 the offset; groups that took no part are
    // empty.
    if (const auto m = ymd.match(text); m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QDateTime dt =
            ToLocal(date, ClockTime(m.captured(4), m.captured(5), m.captured(6), m.captured(7)), m.captured(8));
        if (dt.isValid()) return dt;
        return std::nullopt;
    }

    // Month first, as the invariant culture writes it: "03/05/2024 2:07:09 PM".
    static const QRegularExpression mdy(QStringLiteral(
        "^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,7}))?)?\\s*([AaPp][Mm])?)?"
        "\\s*(Z|z|[+-]\\d{2}(?::?\\d{2})?)?$"));
    if (const auto m = mdy.match(text); m.hasMatch()) {
        QString hours = m.captured(4);
        const QString meridiem = m.captured(8).toUpper();
        if (!meridiem.isEmpty()) {
            int h = hours.toInt();
            if (h < 1 || h > 12) return std::nullopt;
            // The remainder maps 12 to 0 first: 12 AM becomes 0, 12 PM becomes 12 and 2 PM becomes
            // 14. Without AM or PM the hour is used as written.
            h = (h % 12) + (meridiem == QLatin1String("PM") ? 12 : 0);
            hours = QString::number(h);
        }
        // The captures are month, day, year, while QDate takes year, month, day.
        const QDate date(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
        const QDateTime dt =
            ToLocal(date, ClockTime(hours, m.captured(5), m.captured(6), m.captured(7)), m.captured(9));
        if (dt.isValid()) return dt;
        return std::nullopt;
    }

    // Finally the device culture's own short and long forms.
    const QLocale culture;
    for (auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QDateTime dt = culture.toDateTime(text, format);
        if (dt.isValid()) return dt;
    }
    return std::nullopt;
}
}  // namespace

void SessionData::SetDateParser(DateParser parser) { g_parser = parser; }

std::optional<QDateTime> SessionData::ParseServiceDate(const QString& text)
{
    // An installed parser replaces the built-in reader entirely; its failure does not fall back to
    // it.
    return g_parser ? g_parser(text) : BuiltInParse(text);
}

QDateTime SessionData::MinimumDate() { return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::LocalTime); }

QDateTime SessionData::DateRunLocal() const
{
    // The kept date is not tied to dDateRun: changing the text after the first read leaves the
    // earlier result in place.
    if (!_dateRunLocal) {
        // Stored before parsing, so a failed parse also fills the cache.
        _dateRunLocal = MinimumDate();
        if (auto parsed = ParseServiceDate(dDateRun); parsed && parsed->isValid()) _dateRunLocal = *parsed;
    }
    return *_dateRunLocal;
}

APP_JSON_DEFINE(SessionData)

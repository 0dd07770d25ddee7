/*
 * Converts dates, numbers and lists to text and back. The date readers share one parser and differ
 * in the clock they apply: an offset in the text wins, otherwise the method picks UTC or the local
 * clock. MinDate() stands in for unreadable input, so the formatters still have a valid date to
 * print. Week and month steps count calendar days and finish in Midnight, which keeps the input's
 * kind of time.
 */
#include "core/Extensions.h"

#include "engine/platform/CultureFormat.h"
#include "engine/platform/DateFormat.h"
#include "engine/platform/DateTextParser.h"
#include "engine/platform/NumberFormat.h"

#include <QTimeZone>
#include <nlohmann/json.hpp>

#include <string>

namespace {
const QString kServicePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss.fff zzz");

// Midnight of `day` in the same kind of time as `like`.
QDateTime Midnight(QDate day, const QDateTime& like)
{
    // startOfDay gives the first moment that exists on that day, which is later than 00:00 where a
    // clock change skips midnight.
    switch (like.timeSpec()) {
    case Qt::UTC: return day.startOfDay(Qt::UTC);
    case Qt::OffsetFromUTC: return day.startOfDay(Qt::OffsetFromUTC, like.offsetFromUtc());
    case Qt::TimeZone: return day.startOfDay(like.timeZone());
    default: return day.startOfDay();
    }
}

QString JsonString(const QString& text)
{
    // The replace handler turns malformed UTF-8 into U+FFFD; the default handler would throw.
    return QString::fromStdString(
        nlohmann::json(text.toStdString()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

QString ValueText(const QVariant& value)
{
    // Numbers and dates take the invariant culture, so a device that writes decimal commas still
    // sends the same text.
    if (!value.isValid() || value.isNull()) return QStringLiteral("");
    switch (value.metaType().id()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double: return NumberFormat::Format(value.toDouble(), QString(), CultureFormat::Invariant());
    case QMetaType::Float: return NumberFormat::Format(value.toFloat(), QString(), CultureFormat::Invariant());
    case QMetaType::QDateTime: return Extensions::ToStringAPI(value.toDateTime());
    default: return value.toString();
    }
}
}  // namespace

// This is a local-clock value, also when ToUTCTime returns it, so detect a failed read by
// comparing with MinDate() and not by the time spec.
QDateTime Extensions::MinDate() { return QDateTime(QDate(1, 1, 1), QTime(0, 0)); }

QString Extensions::ToStringAPI(const QDateTime& date)
{
    // MinDate() is formatted as it stands, without the offset step below.
    if (!date.isValid()) return DateFormat::Format(MinDate(), kServicePattern, CultureFormat::Invariant());
    QDateTime value = date;
    if (date.timeSpec() == Qt::LocalTime) {
        // The offset of that very instant in the device's zone, not today's.
        const int offset = QTimeZone::systemTimeZone().offsetFromUtc(date);
        // The clock reading stays the same and only the offset becomes explicit: 12:00 in a zone
        // two hours ahead stays 12:00 and carries +02:00.
        value = QDateTime(date.date(), date.time(), Qt::OffsetFromUTC, offset);
    }
    return DateFormat::Format(value, kServicePattern, CultureFormat::Invariant());
}

QDateTime Extensions::ToDateTimeAPI(const QString& text, bool convertToLocalTime)
{
    const auto parsed = DateTextParser::Parse(text, CultureFormat::Invariant());
    if (!parsed) return MinDate();
    QDateTime out;
    // An offset in the text decides the instant whatever convertToLocalTime says: 10:00 +02:00 is
    // 08:00 UTC, then shown on the local clock.
    if (parsed->offsetSeconds)
        out = QDateTime(parsed->date, parsed->time, Qt::OffsetFromUTC, *parsed->offsetSeconds).toLocalTime();
    else if (convertToLocalTime)
        out = QDateTime(parsed->date, parsed->time, Qt::UTC).toLocalTime();  // no offset: written in UTC
    else out = DateFormat::LocalClock(parsed->date, parsed->time);           // as written, even in a DST gap
    return out.isValid() ? out : MinDate();
}

bool Extensions::TryToDateTime(const QString& text, QDateTime& date)
{
    const auto parsed = DateTextParser::Parse(text, CultureFormat::Invariant());
    // Set before any return, so on failure the caller holds MinDate() and not its earlier value.
    // The bool tells a failure from a text that really reads 0001-01-01.
    date = MinDate();
    if (!parsed) return false;
    const QDateTime out =
        parsed->offsetSeconds
            ? QDateTime(parsed->date, parsed->time, Qt::OffsetFromUTC, *parsed->offsetSeconds).toLocalTime()
            : DateFormat::LocalClock(parsed->date, parsed->time);
    if (!out.isValid()) return false;
    date = out;
    return true;
}

QDateTime Extensions::ToUTCTime(const QString& text)
{
    const auto parsed = DateTextParser::Parse(text, CultureFormat::Invariant());
    if (!parsed) return MinDate();
    // 12:00 +02:00 becomes 10:00 UTC; without an offset the result depends on the device's zone.
    const QDateTime out =
        parsed->offsetSeconds
            ? QDateTime(parsed->date, parsed->time, Qt::OffsetFromUTC, *parsed->offsetSeconds).toUTC()
            : DateFormat::LocalClock(parsed->date, parsed->time).toUTC();  // no offset: local clock time
    return out.isValid() ? out : MinDate();
}

QString Extensions::ToDateStringPretty(const QString& text, const QString& format)
{
    // Passing true reads a text without offset as UTC and shows it in local time. An unreadable
    // text prints as the formatted MinDate().
    return DateFormat::Format(ToDateTimeAPI(text, true), format, CultureFormat::Invariant());
}

QString Extensions::ToDateStringPretty(const QDateTime& date, const QString& format)
{
    return DateFormat::Format(date.isValid() ? date : MinDate(), format, CultureFormat::Invariant());
}

QDateTime Extensions::StartOfWeek(const QDateTime& dt, Qt::DayOfWeek startOfWeek)
{
    // Sunday = 0 .. Saturday = 6.
    const int day = dt.date().dayOfWeek() % 7;
    // Qt numbers Sunday 7, and the remainder maps it to 0 as for `day`.
    const int start = static_cast<int>(startOfWeek) % 7;
    // Adding 7 keeps the difference from going negative: a Sunday (0) in a week starting on Monday
    // (1) gives (7 - 1) % 7 = 6 days back.
    const int diff = (7 + (day - start)) % 7;
    return Midnight(dt.date().addDays(-diff), dt);
}

QDateTime Extensions::EndOfWeek(const QDateTime& dt, Qt::DayOfWeek startOfWeek)
{
    const QDateTime start = StartOfWeek(dt, startOfWeek);
    // The end is exclusive, being the midnight that opens the next week: the week from Monday 1
    // January ends on Monday 8 January. Stepping by date rather than by 168 hours keeps it at
    // midnight across a clock change.
    return Midnight(start.date().addDays(7), dt);
}

QDateTime Extensions::GetDateFromTargetDay(const QDateTime& previousDate, int targetDayOfMonth, int monthsToAdd)
{
    QDate shifted = previousDate.date().addMonths(monthsToAdd);  // day lowered to the month's end
    if (targetDayOfMonth > 0) {
        // Passing the wanted day each time undoes an earlier shortening: 31 January plus one month
        // with target 31 gives 29 February in a leap year, and the next step gives 31 March. A
        // target of 0 or less keeps the day addMonths chose.
        const int day = qMin(targetDayOfMonth, shifted.daysInMonth());
        shifted = QDate(shifted.year(), shifted.month(), day);
    }
    return Midnight(shifted, previousDate);
}

QString Extensions::ToStringTime(qint64 seconds)
{
    // The sign is dropped, so -75 gives 0:01:15. Negating as unsigned also covers the lowest
    // qint64, whose positive value does not fit the signed type.
    const quint64 total = seconds < 0 ? 0 - static_cast<quint64>(seconds) : static_cast<quint64>(seconds);
    const quint64 hours = total / 3600;
    const quint64 minutes = (total / 60) % 60;
    const quint64 secs = total % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

QString Extensions::ToCurrency(float value, const QString& currency, const QLocale& culture)
{
    // Removing the culture's symbol wherever it stands; cutting the first character would
    // cut a digit or the sign in cultures that write "1 234,50 €" or "-$5.00".
    QString amount = NumberFormat::Format(static_cast<double>(value), QStringLiteral("C"), culture);
    const QString symbol = culture.currencySymbol();
    if (!symbol.isEmpty()) amount.remove(symbol);
    // The currency goes in front of any sign: "-$5.00" with "€" becomes "€-5.00". Trimming removes
    // the space that a detached symbol leaves behind.
    return currency + amount.trimmed();
}

QString Extensions::ToDecimalFormat(double value, int decimalPlaces, int padding, bool isShowZero,
                                    const QLocale& culture)
{
    return CultureFormat::Decimal(value, decimalPlaces, padding, isShowZero, culture);
}

QString Extensions::ToDecimalFormat(float value, int decimalPlaces, int padding, bool isShowZero,
                                    const QLocale& culture)
{
    // The cast selects the double overload; without it this method would call itself.
    return ToDecimalFormat(static_cast<double>(value), decimalPlaces, padding, isShowZero, culture);
}

// Counts the characters of the decimal text, so 0 gives 1 and a minus sign counts too: -15 gives
// 3.
int Extensions::GetNumberOfDigits(qint64 value) { return static_cast<int>(std::to_string(value).size()); }

float Extensions::GetMean(const std::vector<float>& values)
{
    if (values.empty()) return 0.0f;
    // Summing in double keeps small values from being lost beside a large running total.
    double sum = 0;
    for (float v : values) sum += v;
    return static_cast<float>(sum / static_cast<double>(values.size()));
}

bool Extensions::Contains(const QStringList& list, const QString& value, bool ignoreCase)
{
    if (!ignoreCase) return list.contains(value);
    for (const QString& item : list)
        if (item.compare(value, Qt::CaseInsensitive) == 0) return true;
    return false;
}

Result<QString> Extensions::FirstCharToUpper(const QString& text, const QLocale& culture)
{
    if (text.isEmpty()) return Result<QString>::Fail(QStringLiteral("Null string"));
    // A character outside the BMP is two UTF-16 units; keep them together.
    const qsizetype first = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
    // Only the first character changes, so "hELLO" gives "HELLO".
    return culture.toUpper(text.left(first)) + text.mid(first);
}

Result<QString> Extensions::GetStringBetween(const QString& text, const QString& from, const QString& to)
{
    const qsizetype at = text.indexOf(from);
    // Searching from the back makes the span as wide as possible: "a[b]c[d]e" with "[" and "]"
    // gives "b]c[d".
    const qsizetype end = text.lastIndexOf(to);
    if (at < 0 || end < 0) return Result<QString>::Fail(QStringLiteral("Index was out of range: delimiter not found"));
    const qsizetype start = at + from.size();
    // With the same delimiter on both sides, a single occurrence lands here: "|a" has end 0 and
    // start 1. Equal positions pass and give an empty text.
    if (end < start) return Result<QString>::Fail(QStringLiteral("Index was out of range: delimiters overlap"));
    return text.mid(start, end - start);
}

Result<QString> Extensions::GetStringBetween(const QString& text, QChar from, QChar to)
{
    return GetStringBetween(text, QString(from), QString(to));
}

QString Extensions::ToJson(const Dictionary& dictionary)
{
    if (dictionary.isEmpty()) return QStringLiteral("{}");
    QStringList members;
    members.reserve(dictionary.size());
    // Entries are joined as they come, so a repeated key appears twice. A number 1 and a true flag
    // give {"a": "1","b": "True"}.
    for (const auto& [key, value] : dictionary)
        members << JsonString(key) + QStringLiteral(": ") + JsonString(ValueText(value));
    return u'{' + members.join(u',') + u'}';
}

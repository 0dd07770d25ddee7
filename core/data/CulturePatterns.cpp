/*
 * Keeps one short-date and one long-time pattern for the whole process and formats dates through
 * them. A setter changes what later format calls print for every caller, until Reset puts the
 * invariant patterns back. The culture passed to a format call goes to DateFormat beside the
 * pattern; it does not select the pattern.
 */
#include "core/data/CulturePatterns.h"

#include "engine/platform/DateFormat.h"

namespace {
const QString kInvariantShortDate = QStringLiteral("MM/dd/yyyy");
const QString kInvariantLongTime = QStringLiteral("HH:mm:ss");
// Must stay below the two constants, since objects at file level are initialised in order of
// definition.
QString g_shortDate = kInvariantShortDate;
QString g_longTime = kInvariantLongTime;
}

QString CulturePatterns::ShortDatePattern() { return g_shortDate; }
QString CulturePatterns::LongTimePattern() { return g_longTime; }
void CulturePatterns::SetShortDatePattern(const QString& pattern) { g_shortDate = pattern; }
void CulturePatterns::SetLongTimePattern(const QString& pattern) { g_longTime = pattern; }

void CulturePatterns::Reset()
{
    g_shortDate = kInvariantShortDate;
    g_longTime = kInvariantLongTime;
}

QString CulturePatterns::FormatShortDate(const QDateTime& value, const QLocale& culture)
{
    return DateFormat::Format(value, g_shortDate, culture);
}

QString CulturePatterns::FormatLongTime(const QDateTime& value, const QLocale& culture)
{
    return DateFormat::Format(value, g_longTime, culture);
}

QString CulturePatterns::FormatGeneral(const QDateTime& value, const QLocale& culture)
{
    return FormatShortDate(value, culture) + ' ' + FormatLongTime(value, culture);
}

/*
 * Turns the service's text values into what a leaderboard row shows: a score as rich text, a
 * difficulty and a date. The measure picks the form of the score, a number of sessions, a
 * percentage or a plain number, and decides whether there is a difficulty at all.
 */
#include "dashboards/home/LeaderboardText.h"

#include "core/Extensions.h"
#include "engine/widgets/RichText.h"
#include "ui/theme/HomeWidgetPalette.h"

#include <cmath>

// Text that is no number counts as 0, and so do infinity and NaN, so the callers needn't check for
// failure.
double LeaderboardText::ParseValue(const QString& value)
{
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);  // C locale: a point, whatever the language
    return ok && std::isfinite(number) ? number : 0;
}

QString LeaderboardText::TwoDecimals(double value)
{
    // Halves away from zero, as the pattern rounds.
    const double rounded = std::round(value * 100) / 100;
    // Fixed notation always has a point here, which stops the loop: 12.50 becomes 12.5, and 100.00
    // becomes 100 with its own zeros kept.
    QString text = QString::number(rounded, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    // A small negative value such as -0.001 rounds to minus zero and would show its sign.
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

QString LeaderboardText::Score(const LeaderboardDataValue& value, const QString& type)
{
    const double number = ParseValue(value.Value);
    // The service's own text is shown; the parsed number only chooses between "Session" for 1 and
    // "Sessions" for the rest, 0 included.
    if (type == Frequency)
        return QStringLiteral("<b>") + (value.Value.contains(QLatin1Char('<')) ? RichText::Literal(value.Value) : value.Value) + QStringLiteral("</b>   <color=") +
               HomeWidgetPalette::RichTextNameWithAlpha(HomeWidgetPalette::LeaderboardUnit()) + QStringLiteral(">") +
               (number == 1 ? QStringLiteral("Session") : QStringLiteral("Sessions")) + QStringLiteral("</color>");
    // The value is a fraction: 0.256 shows as 25.6%.
    if (type == Improvement) return QStringLiteral("<b>") + TwoDecimals(number * 100) + QStringLiteral("%</b>");
    return QStringLiteral("<b>") + TwoDecimals(number) + QStringLiteral("</b>");
}

QString LeaderboardText::Difficulty(const LeaderboardDataValue& value, const QString& type)
{
    // Empty text makes LeaderboardRow::Init hide the label. Otherwise targets 3 and duration 8
    // give "3T / 8S".
    if (type == Frequency || type == Improvement) return {};
    return value.Targets + QStringLiteral("T / ") + value.Duration + QStringLiteral("S");
}

QString LeaderboardText::Date(const QString& serviceDate)
{
    // Without a date there is no bullet either.
    if (serviceDate.trimmed().isEmpty()) return {};
    return QStringLiteral("\u2022  ") + Extensions::ToDateStringPretty(serviceDate, QStringLiteral("MMM dd, yyyy"));
}

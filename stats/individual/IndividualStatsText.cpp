/*
 * Turns the figures of a session into the strings the page shows, and averages its response times.
 * The functions share no state, and the culture can be passed in by the caller.
 */
#include "stats/individual/IndividualStatsText.h"

#include "core/Extensions.h"
#include "engine/platform/DateFormat.h"
#include "stats/session/StatsDate.h"

namespace IndividualStatsText {
QString DateLine(const IndividualStatSessionInfo& info, const QLocale& culture)
{
    const std::optional<QDateTime> own = StatsDate::OwnClock(info.dDateRun, info.sDateRunUTCOffset);
    if (!own) return {};
    const QDateTime& clock = *own;
    // The date part keeps the C locale's month names while the time follows the culture; upper
    // case is applied to the time alone, so the zone text keeps its spelling.
    return DateFormat::Format(clock, QStringLiteral("MMM dd, yyyy"), QLocale::c()) + QLatin1Char(' ') +
           DateFormat::Format(clock, QStringLiteral("h:mm tt"), culture).toUpper() + QLatin1Char(' ') +
           info.sDateRunTimezone;
}

QString Duration(int seconds)
{
    return QString::number(seconds) + QStringLiteral(" second") + (seconds > 1 ? QStringLiteral("s") : QString());
}

QString Targets(int targets)
{
    return QString::number(targets) + QStringLiteral(" target") + (targets > 1 ? QStringLiteral("s") : QString());
}

QString AtMostTwoDecimals(double value, const QLocale& culture)
{
    return Extensions::ToDecimalFormat(value, 2, 0, false, culture);
}

QString WithMean(const QString& templateText, double mean, const QLocale& culture)
{
    QString text = templateText;
    return text.replace(QStringLiteral("0.00"), Extensions::ToDecimalFormat(mean, 2, 0, true, culture));
}

double Mean(const std::vector<float>& times, const std::vector<int>* positions)
{
    // An empty position list gives 0, unlike a null one. Times {1, 2, 6} with positions {0, 2, 9}
    // give (1 + 6) / 2 = 3.5, as 9 is neither summed nor counted.
    double sum = 0;
    int count = 0;
    if (!positions) {
        for (float t : times) sum += t;
        count = int(times.size());
    } else {
        for (int p : *positions)
            if (p >= 0 && p < int(times.size())) {
                sum += times[std::size_t(p)];
                ++count;
            }
    }
    return count > 0 ? sum / count : 0;
}
}

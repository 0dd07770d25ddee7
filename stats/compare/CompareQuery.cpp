/*
 * Joins the group, the period and the picked users into one query string, each pair starting with
 * its own "&". Null filters or users simply leave their part out.
 */
#include "stats/compare/CompareQuery.h"

#include "core/Extensions.h"
#include "engine/platform/DateFormat.h"
#include "stats/StatsFilters.h"
#include "stats/StatsUsers.h"
#include "ui/calendars/CalendarSources.h"

#include <QStringList>
#include <QUrl>

namespace {
QString Pair(const QString& key, const QString& value)
{
    return '&' + key + '=' + QString::fromLatin1(QUrl::toPercentEncoding(value, ","));
}
}

// Takes unencoded text, since a "%20" would become "%2520". Only the first "=" splits a pair:
// "k=a=b" gives "&k=a%3Db", while a pair without "=" passes unchanged.
QString CompareQuery::Encoded(const QString& part)
{
    QString out;
    for (const QString& pair : part.split('&', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf('=');
        out += eq < 0 ? '&' + pair : Pair(pair.left(eq), pair.mid(eq + 1));
    }
    return out;
}

QString CompareQuery::Build(const StatsFilters* filters, const StatsUsers* users, bool withPeriod)
{
    QString query;
    if (filters && filters->SelectedGroup) query += Pair(QStringLiteral("GroupAggregation"), filters->SelectedGroup->Instance);
    if (filters && withPeriod) {
        // The calendar's outermost days stand for "no limit", so a bound is sent only when it lies
        // inside them.
        const QDateTime first = DateFormat::LocalClock(CalendarDates::Minimum(), QTime(0, 0));
        const QDateTime last = DateFormat::LocalClock(CalendarDates::Maximum(), QTime(23, 59, 59, 999));
        if (filters->SelectedTimeMin > first)
            query += Pair(QStringLiteral("DateFrom"), Extensions::ToStringAPI(filters->SelectedTimeMin));
        if (filters->SelectedTimeMax < last)
            query += Pair(QStringLiteral("DateTo"), Extensions::ToStringAPI(filters->SelectedTimeMax));
    }
    if (users) query += Encoded(users->GetAppliedUsersForAPI());
    return query;
}

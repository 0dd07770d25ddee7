#pragma once
// The query of the three comparison calls, in one order: "&GroupAggregation=" with the chosen
// group, "&DateFrom=" and "&DateTo=" when the period is bounded (the progression graph only),
// then the users part of the user picker. Every value is percent-encoded, so a date's
// "+01:00" reaches the service as a plus and not as a blank.
#include <QString>

class StatsFilters;
class StatsUsers;

namespace CompareQuery {
QString Build(const StatsFilters* filters, const StatsUsers* users, bool withPeriod);
// "&Key=value&Other=a,b" with each value percent-encoded (the commas between ids kept).
QString Encoded(const QString& part);
}

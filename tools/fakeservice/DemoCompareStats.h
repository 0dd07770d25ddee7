#pragma once
// The demo organisation's comparison statistics: "Stats/CompareUsersSessions",
// "Stats/CompareUsersBaseline" and "Stats/CompareUsersImprovement" over the one table of
// trainees of demo/stats-users.json (initial and current baselines, a number of sessions
// whose scores run from the one to the other), honouring "&Users=", "&Groups=",
// "&GroupAggregation=" and the period ("&DateFrom=", "&DateTo=": a text that is no service
// date is refused with a 400, as a "+" that arrived as a blank is). The content host serves
// "NormativeData/normative_data.json" from demo/normative-data.json.
#include "engine/core/Result.h"

#include <string>

class FakeService;

namespace DemoCompareStats {
Status Install(FakeService& service, const std::string& usersFile, const std::string& normativeFile);
}

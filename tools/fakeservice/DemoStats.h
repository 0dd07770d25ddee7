#pragma once
// The demo organisation's statistics: "stats/GetUsersInGroup" for every trainee or one group's
// (&Group=), with their baselines as text, "Stats/GetTotalUsersWithBaselineInOrg", and the
// comparison calls with the normative file (DemoCompareStats).
#include "engine/core/Result.h"

#include <string>

class FakeService;

namespace DemoStats {
// `usersFile`: demo/stats-users.json.
Status Install(FakeService& service, const std::string& usersFile);
}

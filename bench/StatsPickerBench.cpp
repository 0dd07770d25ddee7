// The statistics user picker's model: a keystroke in the name search over 5,000 users (goal:
// under a quarter of a 60 Hz frame, 4.2 ms), and listing a group of 500 to 5,000 users sorted
// by baseline (goal: linear, 5,000 at most about 10 x 500 plus the sort's log factor). Each
// figure carries the machine's load average.
#include "bench/LoadAverage.h"
#include "stats/StatsUserSelection.h"

#include <benchmark/benchmark.h>

namespace {
std::vector<GetUsersInGroupUser> Users(int count)
{
    static const char* const first[] = {"Riley", "Noah", "Priya", "Jonas", "Émile", "Fanny", "Mia", "Omar"};
    static const char* const last[] = {"Fox", "Kim", "Nair", "Weber", "Laurent", "Dubois", "Santos", "Haddad"};
    std::vector<GetUsersInGroupUser> out;
    out.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        out.push_back({QStringLiteral("usr-%1").arg(i), QString::fromUtf8(first[i % 8]) + QString::number(i / 8),
                       QString::fromUtf8(last[(i * 3) % 8]),
                       QString::number(double((i * 7919) % 1300) / 100.0, 'f', 2)});
    return out;
}

void BM_SearchKeystroke(benchmark::State& state)
{
    StatsUserSelection selection;
    selection.SetAllUsers(Users(int(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(selection.Search(QStringLiteral("y f")));
    ReportGoal(state, "goal_us", 1e6 / 60 / 4);
}

void BM_ListGroupByBaseline(benchmark::State& state)
{
    const std::vector<GetUsersInGroupUser> users = Users(int(state.range(0)));
    StatsUserSelection selection;
    selection.OpenGroup(QStringLiteral("grp"), QStringLiteral("Group"));
    for (auto _ : state) {
        selection.List(users, QStringLiteral("HIGH TO LOW"));
        benchmark::DoNotOptimize(selection.AvailableUsersInGroup.size());
    }
    state.counters["load1"] = LoadAverage();
}
}  // namespace

BENCHMARK(BM_SearchKeystroke)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListGroupByBaseline)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

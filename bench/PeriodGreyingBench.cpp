// The period list's greying check when it opens: three windows tested against 5,000 sessions.
// Goal: under 2 % of a 60 Hz frame (333 us). Reading the run dates into the sorted index
// happens once per session list and is measured beside it.
#include "bench/LoadAverage.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Dropdown.h"
#include "ui/calendars/CalendarSources.h"
#include "ui/calendars/DropdownCalendarManager.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int kSessions = 5000;

std::vector<SessionData> Sessions()
{
    std::vector<SessionData> sessions(kSessions);
    const QDateTime first(QDate(2020, 1, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < kSessions; ++i)
        sessions[i].dDateRun =
            first.addSecs(qint64(i) * 7 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz +00:00"));
    return sessions;
}

struct BenchSources : CalendarSources {
    std::shared_ptr<const SessionRunDates> dates;
    QDateTime Now() const override { return QDateTime(QDate(2025, 3, 12), QTime(10, 30)); }
    std::shared_ptr<const SessionRunDates> Sessions() const override { return dates; }
};

void BM_GreyingCheck(benchmark::State& state)
{
    auto sources = std::make_shared<BenchSources>();
    sources->dates = std::make_shared<const SessionRunDates>(Sessions());
    CalendarSourcesPort::Install(sources);
    Dropdown dropdown;
    dropdown.AddOptions(QStringList{"All time", "This week", "Last 14 days", "Last 30 days", "Custom period"});
    auto* manager = Engine::AddComponent<DropdownCalendarManager>(&dropdown);
    manager->Dropdown = &dropdown;
    manager->DeactivateEmptySessionsFilters = true;
    for (auto _ : state) {
        manager->OnPointerClick();
        benchmark::DoNotOptimize(dropdown.IsOptionEnabled(3));
    }
    CalendarSourcesPort::Reset();
    ReportGoal(state, "goal_us", 333);
}
BENCHMARK(BM_GreyingCheck)->Unit(benchmark::kMicrosecond);

void BM_ReadRunDates(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<SessionData> sessions = Sessions();  // run dates not read yet
        state.ResumeTiming();
        SessionRunDates dates(sessions);
        benchmark::DoNotOptimize(dates.Count());
    }
    ReportGoal(state, "goal_ms", 10);
}
BENCHMARK(BM_ReadRunDates)->Unit(benchmark::kMillisecond);
}

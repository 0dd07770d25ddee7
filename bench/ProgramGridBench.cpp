// The program grid's refresh: filter, search and sort over 100, 1,000 and 5,000 programs,
// without its tiles and as the page runs it (its choices read from its controls, the pooled
// tiles filled and laid out), and the lookups' rebuild at 1,000 and 10,000 entries. Goals:
// 5,000 programs cost at most 6 x 1,000; a date sort at most 1.5 x the unsorted refresh; a
// rebuild at 10,000 at most 12 x 1,000. Each figure carries the machine's load average.
#include "bench/LoadAverage.h"
#include "programs/catalogue/CatalogueModel.h"
#include "programs/designer/ProgramCreationManager.h"
#include "programs/grid/ProgramGridQuery.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
std::vector<ProgramPtr> Programs(int count)
{
    static const char* const categories[] = {"core", "baseline", "custom", ""};
    std::vector<ProgramPtr> out;
    out.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        auto program = std::make_shared<GetOrgProgramsResponseVXP>();
        program->Instance = QStringLiteral("vxp-%1").arg(i);
        program->sTitle = QStringLiteral("Program %1 lab %2").arg((i * 7919) % count).arg(i % 13);
        program->Category = QString::fromLatin1(categories[i % 4]);
        program->bDeleted = i % 5 == 0;
        program->CreatedOn = QStringLiteral("2025-%1-%2 10:00:00.000 +00:00")
                                 .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                 .arg(1 + (i * 31) % 28, 2, 10, QLatin1Char('0'));
        out.push_back(std::move(program));
    }
    return out;
}

void Refresh(benchmark::State& state, int sort)
{
    const std::vector<ProgramPtr> programs = Programs(int(state.range(0)));
    const ProgramGridChoices choices{-1, 1, QStringLiteral("lab"), sort};
    for (auto _ : state) benchmark::DoNotOptimize(SelectPrograms(programs, choices, QLocale(QLocale::English)));
    state.counters["load1"] = LoadAverage();
    if (state.range(0) == 5000) state.counters["goal_vs_1000"] = 6;
    if (sort == 0) state.counters["goal_vs_unsorted"] = 1.5;
}

void BM_RefreshUnsorted(benchmark::State& state) { Refresh(state, 9); }
void BM_RefreshNewestFirst(benchmark::State& state) { Refresh(state, 0); }
void BM_RefreshTitleOrder(benchmark::State& state) { Refresh(state, 2); }

void BM_LookupRebuild(benchmark::State& state)
{
    GetOrgProgramsResponseData data;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        GetOrgProgramsResponseVXe mode;
        mode.Instance = QStringLiteral("vxe-%1").arg(i);
        (i % 2 ? data.VXePreset : data.VXe).push_back(mode);
    }
    CatalogueModel model;
    model.Load(data);
    for (auto _ : state) {
        model.RebuildSessionModes();
        benchmark::DoNotOptimize(model.OrgVXe.size());
    }
    state.counters["load1"] = LoadAverage();
    if (count == 10000) state.counters["goal_vs_1000"] = 12;
}

// The whole grid refresh as the page runs it: the choices read from its controls, filter,
// search, date sort, and the pooled tiles filled and laid out.
void BM_PageRefreshWithTiles(benchmark::State& state)
{
    QWidget window;
    window.resize(1100, 760);
    auto* host = new QWidget(&window);
    auto* layer = new QWidget(&window);
    ProgramCreationManager* page = ProgramCreationView::Create(host, layer);
    GetOrgProgramsResponseData data;
    for (const ProgramPtr& program : Programs(int(state.range(0)))) data.VXp.push_back(*program);
    page->catalogue.Load(std::move(data));
    page->view.ProgramSearch->SetTextWithoutNotify(QStringLiteral("lab"));
    window.show();
    page->RefreshProgramList();  // the tiles are made once; refreshes reuse them
    QApplication::processEvents();
    for (auto _ : state) {
        page->RefreshProgramList();
        QApplication::processEvents();  // the layout pass the next frame would run
    }
    state.counters["load1"] = LoadAverage();
    if (state.range(0) == 5000) state.counters["goal_vs_1000"] = 6;
}
}  // namespace

BENCHMARK(BM_RefreshUnsorted)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshNewestFirst)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshTitleOrder)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageRefreshWithTiles)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupRebuild)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

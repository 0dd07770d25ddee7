// The selection actions' rules as the members page runs them on every tick: the activation
// mode and the deletion's blocking over 500 and 5,000 selected rows read from the table
// (each over all rows: no early answer), and the move picker's left pane of 5,000 names
// (sorted, head line, rows filled). Goals (counters): "ratio" of the large to the small at
// most 12, each rule at most 0.5 ms ("ms_small", "ms_large"); the left pane at most 30 ms
// ("ms"). Each figure carries the machine's load average.
#include "admin/actions/ActivateOrgUserData.h"
#include "admin/actions/DeleteOrgData.h"
#include "admin/actions/UpdateOrgUserBase.h"
#include "bench/LoadAverage.h"
#include "core/tables/TableUsers.h"
#include "ui/popups/PopupDropdownSelect.h"

#include "engine/core/EngineObject.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

// A users table with `rows` ticked, all of one status.
struct Selected {
    Selected(int rows, const QString& status)
    {
        table = Engine::AddComponent<TableUsers>(&host);
        for (int i = 0; i < rows; ++i) {
            auto item = std::make_shared<TableItemUser>();
            item->ID = item->UserData.Instance = QStringLiteral("usr-%1").arg(i);
            item->UserData.FirstName = QStringLiteral("Member %1").arg((i * 7919) % rows);
            item->UserData.LastName = QStringLiteral("Last");
            item->UserData.CurStatus = status;
            table->selectedItems.Add(std::move(item));
        }
    }
    QWidget host;
    TableUsers* table = nullptr;
};

// Both rules as the two actions evaluate them on a selection change.
double RulesMs(const Selected& active, const Selected& inactive)
{
    const auto start = Clock::now();
    bool all = false;
    QString filters;
    // All active: activation finds no inactive row; all inactive: nothing blocks.
    benchmark::DoNotOptimize(ActivateOrgUserData::ActivationMode(active.table->GetSelectedItems(all, filters), false));
    benchmark::DoNotOptimize(DeleteOrgData::IsBlocked(inactive.table->GetSelectedItems(all, filters), false));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_RulesRatio(benchmark::State& state)
{
    const Selected smallActive(500, "0"), smallInactive(500, "1"), largeActive(5000, "0"), largeInactive(5000, "1");
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += RulesMs(smallActive, smallInactive);
        largeMs += RulesMs(largeActive, largeInactive);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_small"] = smallMs / n;
    state.counters["ms_large"] = largeMs / n;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 12);
}

void BM_LeftPane5000(benchmark::State& state)
{
    const Selected selection(5000, "0");
    QWidget window;
    window.resize(1280, 800);
    auto* layer = new QWidget(&window);
    layer->resize(1280, 800);
    PopupDropdownSelect* picker = PopupDropdownSelectView::Create(layer);
    window.show();
    bool all = false;
    QString filters;
    const std::vector<Table::ItemPtr>& items = selection.table->GetSelectedItems(all, filters);
    picker->PopulateLeftSide(UpdateOrgUserBase::LeftPane(items, true, false));  // rows are made once and pooled
    double ms = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        picker->PopulateLeftSide(UpdateOrgUserBase::LeftPane(items, true, false));
        QApplication::processEvents();
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    state.counters["ms"] = ms / static_cast<double>(state.iterations());
    ReportGoal(state, "goal_ms", 30);
}
}  // namespace

BENCHMARK(BM_RulesRatio)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LeftPane5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The member tables' own costs, apart from the service: a filter panel refilled from 100 and
// 1,000 groups while the table keeps 200 applied keys (goal: linear, 1,000 at most 12 times
// 100), and a 10-row page drawn with 5,000 rows left out of a select-all (goal: at most 1 ms,
// and at most 1.5 times the same page without exclusions). Each figure carries the machine's
// load average.
#include "bench/LoadAverage.h"
#include "core/tables/Table.h"
#include "core/tables/TableFilter.h"
#include "core/tables/TableFilterView.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {
using Clock = std::chrono::steady_clock;

// Draws each slot into a text, as a column would.
class BenchTable : public Table {
public:
    QStringList cells = QStringList(10);
    std::vector<bool> ticks = std::vector<bool>(10);

protected:
    void RenderRow(int index, int rowId, const ItemPtr& item) override
    {
        cells[index] = item ? QString::number(rowId) + item->ID : QString();
    }
    void SetRowToggleOn(int index, bool isOn) override { ticks[std::size_t(index)] = isOn; }
};

FilterContent Groups(int count)
{
    FilterContent content{{TableCodes::All, TableCodes::All}};
    for (int i = 0; i < count; ++i)
        content.emplace_back(QStringLiteral("grp-%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Group %1").arg(i));
    return content;
}

// Milliseconds of one refill of a shown panel with `count` groups.
double RefillMs(int count)
{
    auto window = std::make_unique<QWidget>();
    window->resize(800, 600);
    auto* root = new Canvas(window.get(), 0);
    auto* table = Engine::AddComponent<BenchTable>(window.get());
    QStringList applied;
    for (int i = 0; i < 200; ++i) applied << QStringLiteral("grp-%1").arg(i * 3, 5, 10, QLatin1Char('0'));
    table->Filters[TableCodes::FilterKey::Groups] = applied;
    TableFilter* filter = TableFilterView::Create(root, table, TableCodes::FilterKey::Groups);
    const FilterContent content = Groups(count);
    window->show();
    table->FillFilterContent(filter, content, TableCodes::FilterKey::Groups);
    filter->ToggleFilterPanel(true);
    QApplication::processEvents();
    const auto start = Clock::now();
    table->FillFilterContent(filter, content, TableCodes::FilterKey::Groups);
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_FillFilterContent(benchmark::State& state)
{
    double small = 0, large = 0;
    for (auto _ : state) {
        small += RefillMs(100);
        large += RefillMs(1000);
    }
    const double n = double(state.iterations());
    state.counters["ms_100"] = small / n;
    state.counters["ms_1000"] = large / n;
    state.counters["ratio"] = small > 0 ? large / small : 0;
    ReportGoal(state, "goal_ratio", 12);
}
BENCHMARK(BM_FillFilterContent)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Microseconds of drawing one page of 10 rows under select-all with `excluded` rows left out.
double PageUs(int excluded, int repeats)
{
    auto window = std::make_unique<QWidget>();
    auto* table = Engine::AddComponent<BenchTable>(window.get());
    table->totalItems = 10000;
    for (int i = 0; i < 10; ++i)
        table->pageItems.push_back(std::make_shared<TableItemUser>(QStringLiteral("usr-%1").arg(i * 7), OrgUser{}));
    std::vector<std::shared_ptr<TableItem>> left;
    for (int i = 0; i < excluded; ++i) left.push_back(std::make_shared<TableItemUser>(QStringLiteral("usr-%1").arg(i * 2 + 1), OrgUser{}));
    table->selectedItems = std::move(left);
    table->areAllSelected = true;
    const auto start = Clock::now();
    for (int i = 0; i < repeats; ++i) table->RenderItems(1);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / repeats;
}

void BM_PageWithExclusions(benchmark::State& state)
{
    double none = 0, many = 0;
    for (auto _ : state) {
        none += PageUs(0, 200);
        many += PageUs(5000, 200);
    }
    const double n = double(state.iterations());
    state.counters["us_page"] = none / n;
    state.counters["us_page_5000_excluded"] = many / n;
    state.counters["goal_us_page_5000_excluded"] = 1000;
    state.counters["ratio"] = none > 0 ? many / none : 0;
    ReportGoal(state, "goal_ratio", 1.5);
}
BENCHMARK(BM_PageWithExclusions)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
}

// Program assignment: opening the one-program chooser for many ticked members (their names
// sorted, the organisation's programs sorted by title, the panes filled) at 100 members and
// 200 programs against 1,000 and 2,000; matching a member's 200-entry queue against 50 and
// 5,000 organisation programs. Goals (counters "ratio"): the large chooser at most 15 x the
// small one; the queue against 5,000 programs at most 2 x against 50. Each figure carries
// the machine's load average.
#include "bench/LoadAverage.h"
#include "core/tables/TableUsers.h"
#include "programs/assign/QueueMatch.h"
#include "programs/assign/UpdateOrgUserPrograms.h"
#include "programs/designer/ProgramsStore.h"
#include "ui/popups/PopupDropdownSelect.h"

#include "engine/core/EngineObject.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {
using Clock = std::chrono::steady_clock;

class BenchStore : public ProgramsStore {
public:
    std::vector<OrgInfoProgram> OrgPrograms() const override { return programs; }
    std::vector<OrgInfoProgram> programs;
};

std::vector<OrgInfoProgram> Programs(int count)
{
    static const char* const categories[] = {"core", "baseline", "custom"};
    std::vector<OrgInfoProgram> out;
    for (int i = 0; i < count; ++i)
        out.push_back({QStringLiteral("vxp-%1").arg(i), QStringLiteral("Program %1").arg((i * 7919) % count),
                       QString::fromLatin1(categories[i % 3])});
    return out;
}

// A members table with `members` ticked, its assignment button and the chooser.
struct Chooser {
    explicit Chooser(int members, int programs)
    {
        window.resize(1280, 800);
        auto* layer = new QWidget(&window);
        layer->resize(1280, 800);
        auto* host = new QWidget(&window);
        table = Engine::AddComponent<TableUsers>(host);
        for (int i = 0; i < members; ++i) {
            auto item = std::make_shared<TableItemUser>();
            item->ID = item->UserData.Instance = QStringLiteral("usr-%1").arg(i);
            item->UserData.FirstName = QStringLiteral("Member %1").arg((i * 7919) % members);
            item->UserData.LastName = QStringLiteral("Last");
            item->UserData.HasCustomizableProgram = true;
            table->selectedItems.Add(std::move(item));
        }
        store = std::make_shared<BenchStore>();
        store->programs = Programs(programs);
        button = new Button(QStringLiteral("Assign programs"), host);
        assign = Engine::AddComponent<UpdateOrgUserPrograms>(button);
        assign->TableUsers = table;
        assign->PopupDropdown = PopupDropdownSelectView::Create(layer);
        window.show();
    }
    // One opening, from the press to the laid-out panes.
    double OpenMs()
    {
        ProgramsStorePort::Install(store);
        const auto start = Clock::now();
        assign->Submit();
        QApplication::processEvents();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        assign->PopupDropdown->HidePopup(true);
        return ms;
    }
    QWidget window;
    TableUsers* table = nullptr;
    Button* button = nullptr;
    UpdateOrgUserPrograms* assign = nullptr;
    std::shared_ptr<BenchStore> store;
};

void BM_ChooserOpenRatio(benchmark::State& state)
{
    Chooser small(100, 200), large(1000, 2000);
    small.OpenMs();  // rows are made once and pooled
    large.OpenMs();
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += small.OpenMs();
        largeMs += large.OpenMs();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_small"] = smallMs / n;
    state.counters["ms_large"] = largeMs / n;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 15);
    ProgramsStorePort::Reset();
}

std::vector<OrgVXP> Queue(int entries, int programs)
{
    std::vector<OrgVXP> queue(static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) queue[std::size_t(i)].VXp = QStringLiteral(" vxp-%1 ").arg((i * 37) % programs);
    return queue;
}

double MatchMs(const QueueMatch& match, const std::vector<OrgVXP>& queue)
{
    const auto start = Clock::now();
    benchmark::DoNotOptimize(match.Entries(queue).size());
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_QueueMatchRatio(benchmark::State& state)
{
    const QueueMatch few(Programs(50)), many(Programs(5000));
    const std::vector<OrgVXP> queueFew = Queue(200, 50), queueMany = Queue(200, 5000);
    double fewMs = 0, manyMs = 0;
    for (auto _ : state) {
        fewMs += MatchMs(few, queueFew);
        manyMs += MatchMs(many, queueMany);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["us_50"] = 1000 * fewMs / n;
    state.counters["us_5000"] = 1000 * manyMs / n;
    state.counters["ratio"] = fewMs > 0 ? manyMs / fewMs : 0;
    ReportGoal(state, "goal_ratio", 2);
}
}  // namespace

BENCHMARK(BM_ChooserOpenRatio)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_QueueMatchRatio)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The session-mode page's list rendering as a search is typed: each keystroke renders both
// lists (the kept modes narrowed by the text, in the chosen order, the windowed rows filled
// and laid out) over 100, 1,000 and 5,000 organisation modes, sorted by date and by title.
// Goals: 5,000 modes cost at most 6 x 1,000; 1,000 within a 60 Hz frame (16.7 ms). Each
// figure carries the machine's load average.
#include "bench/LoadAverage.h"
#include "engine/core/EngineObject.h"
#include "programs/designer/ProgramCreationManager.h"
#include "programs/sessionmodes/SessionList.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
GetOrgProgramsResponseData Catalogue(int count)
{
    static const char* const types[] = {"Core", "Sustain", "Overload", "Dynamic"};
    GetOrgProgramsResponseData data;
    for (int i = 0; i < count; ++i) {
        GetOrgProgramsResponseVXe mode;
        mode.Instance = QStringLiteral("vxe-%1").arg(i);
        mode.sTitle = QStringLiteral("Mode %1 drill %2").arg((i * 7919) % count).arg(i % 13);
        mode.VXeTemplate = QString::fromLatin1(types[i % 4]);
        mode.iTargets = QStringLiteral("4");
        mode.fTrialDuration = QStringLiteral("8");
        mode.bDeleted = i % 9 == 0 ? QStringLiteral("1") : QStringLiteral("0");
        mode.CreatedOn = QStringLiteral("2025-%1-%2 10:00:00.000 +00:00")
                             .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                             .arg(1 + (i * 31) % 28, 2, 10, QLatin1Char('0'));
        data.VXe.push_back(std::move(mode));
    }
    return data;
}

void Typing(benchmark::State& state, int sort)
{
    QWidget window;
    window.resize(1200, 820);
    auto* host = new QWidget(&window);
    host->resize(1200, 820);
    auto* layer = new QWidget(&window);
    ProgramCreationManager* page = ProgramCreationView::Create(host, layer);
    page->catalogue.Load(Catalogue(int(state.range(0))));
    QWidget* modesPage = page->view.SelectionPages[1];
    auto* list = Engine::GetComponent<ProgramManager::SessionList>(modesPage);
    Engine::SetActive(page->view.SelectionPage, false);
    Engine::SetActive(modesPage, true);
    window.show();
    list->view._sortByDropdown->SetValueWithoutNotify(sort);
    list->RenderList();  // the first rendering reads the modes and makes the rows in sight
    QApplication::processEvents();
    static const QString typed = QStringLiteral("mode 1 drill");
    int at = 0;
    for (auto _ : state) {
        at = at % int(typed.size()) + 1;  // one more letter, then again from the first
        list->view._search->SetTextWithoutNotify(typed.left(at));
        list->RenderList();
        QApplication::processEvents();  // the layout pass the next frame would run
    }
    state.counters["load1"] = LoadAverage();
    if (state.range(0) == 1000) ReportGoal(state, "goal_us", 1e6 / 60);
    if (state.range(0) == 5000) state.counters["goal_vs_1000"] = 6;
    state.counters["shown"] = double(list->CustomShown().size());  // after the last keystroke
    state.counters["rows"] = list->view._customRows.Made();      // the rows in sight and beyond
}

void BM_SearchKeystrokeNewestFirst(benchmark::State& state) { Typing(state, 0); }
void BM_SearchKeystrokeTitleOrder(benchmark::State& state) { Typing(state, 2); }
}  // namespace

BENCHMARK(BM_SearchKeystrokeNewestFirst)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchKeystrokeTitleOrder)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

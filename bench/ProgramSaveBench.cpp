// The program save's phase structure text over 20 and 200 phases of 10 groups each, every
// group holding three session modes and a questionnaire. Goal: 200 phases cost at most
// 12 x 20 (the text grows with the program, nothing more). The designer's questionnaire list:
// RenderList of 1,000 questionnaires on a fresh page (its rows made) and again on the same page
// (its rows pooled), and a search keystroke over 1,000 (the search read, the list filtered,
// sorted and filled, the layout pass the next frame runs). Goals: the pooled pass at most a
// third of the first (counter "ratio"); a keystroke within a 60 Hz frame, 16.7 ms (counter
// "worst_ms" the slowest). Each figure carries the machine's load average. Further cases of
// the programs page's lists go below, one function each.
#include "bench/LoadAverage.h"
#include "programs/designer/ProgramCreationManager.h"
#include "programs/editor/EditingModel.h"
#include "programs/questionnaires/QuestionnaireList.h"
#include "programs/wizard/PhaseStructure.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {
using namespace ProgramManager;

std::vector<VXePtr> SessionModes(int count)
{
    std::vector<VXePtr> modes;
    for (int i = 0; i < count; ++i) {
        auto mode = std::make_shared<GetOrgProgramsResponseVXe>();
        mode->Instance = QStringLiteral("vxe-%1").arg(i);
        mode->sTitle = QStringLiteral("Mode %1 \"tracked\"").arg(i);
        mode->sLDesc = QStringLiteral("Four targets, eight seconds, adaptive speed.");
        mode->fTrialDuration = QStringLiteral("8");
        mode->iTargets = QStringLiteral("4");
        mode->iTrials = QStringLiteral("20");
        mode->VXeTemplate = QStringLiteral("core");
        mode->sTrialMode = QStringLiteral("adaptive");
        mode->bDeleted = QStringLiteral("0");
        mode->fAnswerDuration = 1.5f;
        mode->UsedInVXp = {QStringLiteral("vxp-a"), QStringLiteral("vxp-b")};
        modes.push_back(std::move(mode));
    }
    return modes;
}

// Phases at keys 1..phases, each with groups at keys 1..groups; one slot in five empty.
Data Program(int phases, int groups, const std::vector<VXePtr>& modes)
{
    Data data;
    int slot = 0;
    for (int p = 1; p <= phases; ++p) {
        VXPPh& phase = data.PhaseDict[p];
        phase.Instance = QStringLiteral("ph-%1").arg(p);
        phase.Title = QStringLiteral("Phase %1").arg(p);
        phase.Description = QStringLiteral("Weeks %1 to %2.").arg(p).arg(p + 3);
        for (int g = 1; g <= groups; ++g) {
            VXPPhSG& group = phase.SessionGroupDict[g];
            group.sEADId = QStringLiteral("ead-%1").arg(g % 4);
            for (VXePtr& option : group.Options) {
                if (++slot % 5) option = modes[std::size_t(slot) % modes.size()];
            }
        }
    }
    return data;
}

void BM_PhaseStructureText(benchmark::State& state)
{
    const std::vector<VXePtr> modes = SessionModes(12);
    Data data = Program(int(state.range(0)), 10, modes);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QString text = WritePhaseStructure(data);
        bytes = std::size_t(text.size());
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["chars"] = double(bytes);
    state.counters["load1"] = LoadAverage();
    if (state.range(0) == 200) state.counters["goal_vs_20"] = 12;
}
}  // namespace

BENCHMARK(BM_PhaseStructureText)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

namespace {
constexpr int kQuestionnaires = 1000;

GetOrgProgramsResponseData Catalogue()
{
    GetOrgProgramsResponseData data;
    for (int p = 0; p < 20; ++p) {
        GetOrgProgramsResponseVXP program;
        program.Instance = QStringLiteral("vxp-%1").arg(p);
        program.sTitle = QStringLiteral("Program %1").arg(p % 15);
        data.VXp.push_back(program);
    }
    EADItem page;
    page.Items.resize(2);
    page.Items[0].Items.resize(3);
    page.Items[1].Items.resize(2);
    for (int i = 0; i < kQuestionnaires; ++i) {
        GetOrgProgramsResponseEAD ead;
        ead.Instance = QStringLiteral("ead-%1").arg(i);
        const QString title = QStringLiteral("Questionnaire %1 check %2").arg((i * 7919) % kQuestionnaires).arg(i % 13);
        ead.Title = MultiLanguageText(title, title, title);
        ead.CreatedOn = QStringLiteral("2025-%1-%2 10:00:00.000 +00:00")
                            .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                            .arg(1 + (i * 31) % 28, 2, 10, QLatin1Char('0'));
        ead.Preitems.assign(std::size_t(1 + i % 3), page);
        ead.Postitems.assign(std::size_t(i % 2), page);
        if (i % 4 == 0) ead.UsedInVXp = {QStringLiteral("vxp-%1").arg(i % 20), QStringLiteral("vxp-%1").arg((i + 5) % 20)};
        ead.IsDefault = i % 10 == 0;
        (ead.IsDefault ? data.EADPreset : data.EAD).push_back(std::move(ead));
    }
    return data;
}

// The programs page of the dashboard's size on its questionnaire list, the catalogue loaded.
struct Page {
    Page()
    {
        window.resize(1100, 760);
        auto* host = new QWidget(&window);
        host->resize(1100, 760);
        auto* layer = new QWidget(&window);
        manager = ProgramCreationView::Create(host, layer);
        manager->catalogue.Load(Catalogue());
        manager->ChangeSelectionPage(2);
        list = manager->view.QuestionnaireList;
        window.show();
        QApplication::processEvents();
    }
    double RenderMs()
    {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        list->RenderList();
        QApplication::processEvents();  // the layout pass the next frame would run
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    QWidget window;
    ProgramCreationManager* manager = nullptr;
    QuestionnaireList* list = nullptr;
};

void BM_QuestionnaireListFirstAndPooledPass(benchmark::State& state)
{
    double first = 0, pooled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<Page>();
        state.ResumeTiming();
        first += page->RenderMs();
        pooled += page->RenderMs();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_ms"] = first / n;
    state.counters["pooled_ms"] = pooled / n;
    state.counters["ratio"] = first > 0 ? pooled / first : 0;
    ReportGoal(state, "goal_ratio", 1.0 / 3);
}

// Typing "check 1" one letter at a time and deleting it again: each step one keystroke.
void BM_QuestionnaireSearchKeystroke(benchmark::State& state)
{
    Page page;
    page.RenderMs();
    const QString typed = QStringLiteral("check 1");
    int at = 0;
    double worst = 0;
    for (auto _ : state) {
        const int length = at <= typed.size() ? at : 2 * int(typed.size()) - at;
        page.list->view._search->SetTextWithoutNotify(typed.left(length));
        const double ms = page.RenderMs();
        worst = std::max(worst, ms);
        at = (at + 1) % (2 * int(typed.size()));
    }
    state.counters["worst_ms"] = worst;
    ReportGoal(state, "goal_worst_ms", 1e3 / 60);
}
}  // namespace

BENCHMARK(BM_QuestionnaireListFirstAndPooledPass)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QuestionnaireSearchKeystroke)->Unit(benchmark::kMillisecond);

// The phase editor at 20, 200 and 2,000 session groups (ten phases): opening a program (a
// fresh editor built and initialised), a pointer move of a drag over the open editor (the
// drop target found under the pointer), and one questionnaire applied to every group. Goals:
// Init of 2,000 at most 12 x 200; a drag move over 2,000 at most 1.5 x over 20; the apply to
// 2,000 within a 60 Hz frame (16.7 ms). Each figure carries the machine's load average.
#include "bench/LoadAverage.h"
#include "programs/catalogue/CatalogueModel.h"
#include "programs/editor/Designer.h"
#include "programs/editor/PhaseManager.h"
#include "programs/editor/PhaseStepView.h"
#include "programs/editor/QuestionnaireAllSlot.h"
#include "ui/builder/Builder.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/PointerHandler.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
using namespace ProgramManager;

// Builds a synthetic catalogue, opens an editor window on it and times three operations as the
// number of groups grows. MakeCatalogue supplies the program, Editor connects view, designer and
// questionnaire slot, and the phase manager's Init then fills the view from them. BM_InitFresh
// repeats that fill on a new editor in each iteration, while the drag and apply benchmarks fill
// once and time only what follows. Each benchmark creates the catalogue before the editor, because
// the Designer is handed the model's address and the catalogue must be destroyed last.
constexpr int kPhases = 10;

struct Catalogue {
    CatalogueModel model;
    GetOrgProgramsResponseVXP program;
};

// Spreads the groups evenly by integer division: 200 gives 20 in each phase, a remainder is
// dropped, and a count below ten would leave the phases empty.
std::unique_ptr<Catalogue> MakeCatalogue(int groups)
{
    auto c = std::make_unique<Catalogue>();
    GetOrgProgramsResponseData data;
    GetOrgProgramsResponseVXe mode;
    mode.Instance = QStringLiteral("vxe-core");
    mode.sTitle = QStringLiteral("Core");
    mode.iTargets = QStringLiteral("4");
    mode.fTrialDuration = QStringLiteral("8");
    mode.IsDefault = true;
    data.VXePreset.push_back(mode);
    for (const char* id : {"ead-q", "ead-r"}) {
        GetOrgProgramsResponseEAD ead;
        ead.Instance = QString::fromLatin1(id);
        ead.Title = MultiLanguageText(ead.Instance, ead.Instance, ead.Instance);
        data.EADPreset.push_back(ead);
    }
    for (int p = 0; p < kPhases; ++p) {
        GetOrgProgramsResponseVXPPh phase;
        phase.Instance = QStringLiteral("ph-%1").arg(p);
        phase.sTitle = QStringLiteral("Phase %1").arg(p + 1);
        for (int g = 0; g < groups / kPhases; ++g) {
            GetOrgProgramsResponseVXPPhGroups group;
            group.Option1 = mode.Instance;
            // Leaves groups 0, 3, 6 and so on without a questionnaire, so the data mixes both
            // cases even at 20 groups, where each phase has one group without and one with.
            group.sEADId = g % 3 ? QStringLiteral("ead-r") : QString();
            phase.SessionGroups.push_back(group);
        }
        data.VXPPh.push_back(phase);
        // The program refers to its phases by Instance only; the phases themselves reach the model
        // through Load.
        c->program.VXPPh.push_back(phase.Instance);
    }
    c->model.Load(std::move(data));
    return c;
}

// Members are destroyed in reverse order, so the designer goes first, then the view, and the
// window with its child widgets last.
struct Editor {
    QWidget window;
    PhaseStepView view;
    std::unique_ptr<Designer> designer;
    explicit Editor(const CatalogueModel& catalogue)
    {
        window.resize(1200, 900);
        auto* host = new QWidget(&window);
        host->resize(1200, 900);
        Builder::Column{PhaseStepView::Item(view, nullptr)}.Fill(host);
        designer = std::make_unique<Designer>(&catalogue);
        // The link runs both ways: the designer gets the slot here, and the slot gets the designer
        // in the next call.
        designer->AllGroupsSlot = view.QuestionnaireAllSlot;
        view.QuestionnaireAllSlot->Init(designer.get());
        window.show();
    }
};

void BM_InitFresh(benchmark::State& state)
{
    const auto catalogue = MakeCatalogue(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<Editor>(catalogue->model);
        // Handles the events of showing the still empty window now, so they are not charged to the
        // timed Init.
        QApplication::processEvents();
        state.ResumeTiming();
        editor->view.ProgramPhaseManager->Init(editor->designer.get(), &catalogue->program, false);
        QApplication::processEvents();  // the layout pass the next frame would run
        state.PauseTiming();
        editor.reset();
        // Drains what the teardown left queued while the clock is stopped, so it cannot spill into
        // the next iteration.
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["load1"] = LoadAverage();
    if (state.range(0) == 2000) state.counters["goal_vs_200"] = 12;
}

// A drag source that only moves; the move finds the drop target under the pointer.
class Source : public PointerHandler {};

// Sends the move to the native window rather than to the widget, so Qt itself has to find the
// widget under the pointer. This needs a top-level window that has been shown, since
// windowHandle() is null before the native window exists.
void SendMove(QWidget* over, QPoint local)
{
    QWidget* top = over->window();
    const QPoint inWindow = over->mapTo(top, local);
    QMouseEvent e(QEvent::MouseMove, QPointF(inWindow), QPointF(inWindow), QPointF(top->mapToGlobal(inWindow)),
                  Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(top->windowHandle(), &e);
}

void BM_DragMove(benchmark::State& state)
{
    const auto catalogue = MakeCatalogue(int(state.range(0)));
    Editor editor(catalogue->model);
    editor.view.ProgramPhaseManager->Init(editor.designer.get(), &catalogue->program, false);
    PhaseSlot* phase = editor.view.ProgramPhaseManager->Panel(0);
    phase->Group(0)->ExpandPanel();
    // Lets pending layout run before the slots' positions are mapped to window coordinates.
    QApplication::processEvents();
    QWidget* pill = new QWidget(&editor.window);
    pill->setGeometry(0, 0, 40, 40);
    pill->show();
    Engine::AddComponent<Source>(pill);
    QWidget* first = phase->Group(0)->view._optionSlots[0]->Widget();
    QWidget* second = phase->Group(0)->view._optionSlots[1]->Widget();
    QWidget* top = pill->window();
    const QPoint at = pill->mapTo(top, QPoint(5, 5));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(at), QPointF(top->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    SendMove(pill, QPoint(5, 5));
    QCoreApplication::sendEvent(top->windowHandle(), &press);
    // Both points, (5, 5) and (30, 30), lie inside the 40 by 40 pill. Starting the drag here keeps
    // its cost out of the loop.
    SendMove(pill, QPoint(30, 30));  // the drag begins
    bool flip = false;
    for (auto _ : state) {
        // Alternates between two slots so each move lands on a different target from the one
        // before.
        SendMove(flip ? first : second, QPoint(12, 8));
        flip = !flip;
    }
    // Ends the drag while the pill and the editor still exist. The held buttons are empty because
    // a release event reports the state after the button went up.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(at), QPointF(top->mapToGlobal(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(top->windowHandle(), &release);
    state.counters["load1"] = LoadAverage();
    if (state.range(0) == 2000) state.counters["goal_vs_20"] = 1.5;
}

void BM_ApplyToAllGroups(benchmark::State& state)
{
    const auto catalogue = MakeCatalogue(int(state.range(0)));
    Editor editor(catalogue->model);
    editor.view.ProgramPhaseManager->Init(editor.designer.get(), &catalogue->program, false);
    QApplication::processEvents();
    const EADPtr questionnaires[] = {catalogue->model.OrgEADs.Find("ead-q"), catalogue->model.OrgEADs.Find("ead-r")};
    int i = 0;
    // Alternates ead-q and ead-r, so each pass gives the groups a different questionnaire from the
    // previous pass instead of repeating the same value.
    for (auto _ : state) editor.view.QuestionnaireAllSlot->ApplyEADToAll(questionnaires[i++ % 2]);
    state.counters["load1"] = LoadAverage();
    if (state.range(0) == 2000) state.counters["goal_ms"] = 1e3 / 60;
}
}  // namespace

// Sizes run in the order given, so the smaller run that a goal_vs counter refers to is already
// printed above the 2,000 row.
BENCHMARK(BM_InitFresh)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragMove)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyToAllGroups)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

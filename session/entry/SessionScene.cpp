/*
 * Assembles the training scene for a session. Build makes the probe and training parts, puts a
 * SessionScreensFlow between the controller and the end of a run, adds the popups on layers
 * ordered by number, and finally fills in a TrainingSceneMode that picks what to start. Parts need
 * one another, so several are handed over empty and completed later: the flow gets its inner flow
 * and popups after the training scene exists, and the probe gets its protocol and recorder. The
 * exercise is switched off here and stays so until something activates it.
 */
#include "session/entry/SessionScene.h"

#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/widgets/Canvas.h"
#include "core/data/DataManager.h"
#include "session/assessment/AssessmentFigures.h"
#include "session/assessment/AssessmentManager.h"
#include "session/assessment/AssessmentSequence.h"
#include "session/demo/PopupInvalidTraining.h"
#include "session/demo/PostDemo.h"
#include "session/demo/PreDemo.h"
#include "session/entry/DataManagerSessionEntryStore.h"
#include "session/entry/SessionScreensFlow.h"
#include "session/entry/TrainingSceneMode.h"
#include "session/wizards/DataManagerPostTrainingStore.h"
#include "session/wizards/PostTraining.h"
#include "session/probe/ProbeScene.h"
#include "session/probe/VXTAManager.h"
#include "session/warmup/WarmUp.h"
#include "session/warmup/WarmUpScreen.h"
#include "training/hud/ExerciseManager.h"
#include "training/recording/RecordedDataManager.h"
#include "training/scene/SessionEndFlow.h"
#include "session/wizards/DataManagerWizardStore.h"
#include "session/wizards/EadPreview.h"
#include "session/wizards/PreTraining.h"
#include "training/controller/DataManagerTrainingStore.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/display/AnaglyphTweaker.h"
#include "training/onboarding/DataManagerSessionCheckStore.h"
#include "ui/builder/Builder.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/popups/ParentFill.h"
#include "ui/popups/PopupFrame.h"

namespace SessionScene {
namespace {
// Below the exercise's quit confirmation, which the warm-up's close and the invalid run's
// return open above them.
constexpr int SessionPopupOrder = 70;
// The assessment's screen over the arena and its HUD; its failure popup above it.
constexpr int AssessmentOrder = 60;
// At 90 it lies above the session popups at 70 as well as the assessment's own screen at 60.
constexpr int AssessmentPopupOrder = 90;

// Makes the loading cover hidden. The demo start shows it and hides it again once the tour has
// begun.
QWidget* BuildLoader(QWidget* parent)
{
    using namespace Builder;
    QWidget* loader = Column{Spacer(),
                             Card(SurfaceStyles::Card(), {Text(QStringLiteral("Loading\u2026"), TextStyles::BodyStrong())})
                                 .Margins(Insets::SceneCard)
                                 .Align(Qt::AlignHCenter),
                             Spacer()}
                          .Name("SceneLoader")
                          .Make(parent);
    ParentFill::Apply(loader);
    loader->setVisible(false);
    return loader;
}
}

// Screens passed in are used as they are, and the matching pointers in Parts stay null; missing
// ones are built here. A null data store is allowed, but then there is no probe of the scene's
// own, no wizards and no entry store, so the entry starts nothing.
Parts Build(Scene& scene, DataManager* data, Screens screens)
{
    Parts parts;
    auto store = std::make_shared<DataManagerTrainingStore>(data);
    std::shared_ptr<WarmUpScreen> warmUpScreen;
    // warmUpScreen is set only when no warm-up was given, which later decides whether the warm-up
    // view is built. The training scene needs the port now, before that view exists, and Attach
    // connects the two afterwards.
    if (!screens.warmUp) screens.warmUp = warmUpScreen = std::make_shared<WarmUpScreen>();
    if (!screens.probe && data) {
        // Built ahead of the training scene, which takes the probe's port as an argument.
        parts.probe = ProbeScene::Build(scene.View(), scene.Root(), {ProbeScene::ChosenEADOf(data), nullptr, nullptr});
        screens.probe = parts.probe.port;
    }
    // The training scene keeps this wrapper, so the inner flow and the popups can be filled in
    // later without the controller having to know.
    auto flow = std::make_shared<SessionScreensFlow>();
    flow->inner = std::move(screens.flow);
    // The warm-up port is copied and not moved, since the entry takes it as well further down.
    parts.training = TrainingScene::Build(scene, store, {flow, std::move(screens.probe), screens.warmUp});
    parts.flow = flow;
    TrainingScene::Parts& training = parts.training;
    // The default end of a run needs the HUD and the recorder, so it can only be made once the
    // training scene is built. Its last argument is true for an open training launch and is read
    // once, here.
    if (!flow->inner) {
        training.flow = std::make_shared<SessionEndFlow>(scene.View(), training.hud, training.recorder,
                                                         store->TrainingSceneType() == TrainingSceneType::OpenTraining);
        flow->inner = training.flow;
    }

    // Closes the loop left open above: the probe was built before the protocol and the recorder
    // existed.
    if (parts.probe.manager) {
        parts.probe.manager->_executeProtocol = training.protocol;
        parts.probe.manager->_recordedDataManager = training.recorder;
    }

    // Inactive until the entry picks: built here, before the scene's first frame starts them.
    QObject* exercise = training.protocol ? training.protocol->Host() : nullptr;
    // Off until the entry, or a screen that was handed the exercise, switches it on; otherwise it
    // would start along with the scene.
    if (exercise) Engine::SetActive(exercise, false);
    // A new exercise type shows its how-to first (the display set-up shows its exercise itself).
    if (exercise && !training.tweaker)
        exercise = OnboardingSessionChecker::Guard(exercise, std::make_shared<DataManagerSessionCheckStore>(data));
    // In this launch mode the entry itself opens the tweaker's overlay, so it has to start out
    // hidden.
    if (training.tweaker && store->TrainingSceneType() == TrainingSceneType::AnaglyphSettings)
        Engine::SetActive(training.tweaker->view._overlay, false);
    parts.loader = BuildLoader(scene.View());

    QWidget* layer = PopupFrame::Layer(scene.View(), SessionPopupOrder, QStringLiteral("SessionPopups"));
    if (warmUpScreen) {
        // The settings icon on a layer of its own over the arena, letting presses through.
        auto* iconLayer = new Canvas(scene.View(), SessionPopupOrder - 1);
        iconLayer->setObjectName(QStringLiteral("WarmUpSettings"));
        iconLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
        ParentFill::Apply(iconLayer);
        parts.warmUp = WarmUpView::Create(layer, iconLayer, data);
        // The weak reference keeps the popup from prolonging the flow's life. Leaving the warm-up
        // goes through the wrapper to the inner flow, and does nothing once the flow is gone.
        parts.warmUp->ExitExerciseIncomplete = [weak = std::weak_ptr<SessionFlow>(flow)] {
            if (const std::shared_ptr<SessionFlow> f = weak.lock()) f->ExitExerciseIncomplete();
        };
        warmUpScreen->Attach(parts.warmUp);
    }
    if (!screens.preDemo) {
        parts.preDemo = PreDemoView::Create(layer);
        // By now exercise is whatever Guard returned, unless the scene has a tweaker, so the
        // pre-demo popup, the entry and the wizards share the same object.
        parts.preDemo->_exercise = exercise;
        screens.preDemo = std::make_shared<PreDemoScreen>(parts.preDemo);
    }
    if (!screens.postDemo) {
        parts.postDemo = PostDemoView::Create(layer);
        screens.postDemo = PostDemoScreen::On(parts.postDemo);
    }
    // Null when the caller supplied a post-demo popup; the flow then hands ShowPostDemo on to its
    // inner flow.
    flow->postDemo = parts.postDemo;
    parts.invalidTraining = PopupInvalidTrainingView::Create(layer);
    flow->invalidTraining = parts.invalidTraining;
    auto* assessmentLayer = new Canvas(scene.View(), AssessmentOrder);
    assessmentLayer->setObjectName(QStringLiteral("AssessmentLayer"));
    ParentFill::Apply(assessmentLayer);
    // Starts hidden, as the layer fills the scene's view and would otherwise lie over the arena.
    assessmentLayer->hide();
    parts.assessment = Vexora::Assessment::AssessmentView::Create(
        assessmentLayer, PopupFrame::Layer(scene.View(), AssessmentPopupOrder, QStringLiteral("AssessmentPopups")),
        training.recorder);
    if (data)
        parts.assessment->view._assessmentSequence->SequenceVideoUrl =
            Vexora::Assessment::ExplainerVideoAddress(data->ConfigData.WebserviceURL);
    // Captures the guarded pointer by value, so a result that arrives after the screen is
    // destroyed is dropped.
    flow->assessmentResult = [assessment = parts.assessment](int targets, int duration, float speed) {
        if (assessment) assessment->ShowPopup(targets, duration, speed);
    };

    std::shared_ptr<SessionEntryStore> entryStore;
    if (data) entryStore = std::make_shared<DataManagerSessionEntryStore>(data);
    // Evaluated when asked, not now, so the answer follows the program the store holds at that
    // moment. Without a store it is false.
    flow->isAssessment = [entryStore] { return entryStore && entryStore->IsAssessment(); };

    auto* host = new EngineObject(QStringLiteral("TrainingSceneMode"), scene.Root());
    auto* entry = Engine::AddComponent<TrainingSceneMode>(host);
    // The entry's Start reads these fields to choose what to open, so they have to be filled in
    // before it runs.
    entry->store = entryStore;
    entry->_exercise = exercise;
    entry->renderCamera = training.display;
    if (training.tweaker) entry->_anaglyphTweaker = training.tweaker->view._overlay.data();
    entry->_preDemo = std::move(screens.preDemo);
    entry->_postDemo = std::move(screens.postDemo);
    entry->_warmpUp = std::move(screens.warmUp);
    entry->_loader = parts.loader;
    // The wizards read and write the store, so they exist only with one. Without it postTraining
    // stays unset and the end of a run goes to the inner flow.
    if (data) {
        parts.wizards = SessionWizards::Build(scene.View(), std::make_shared<DataManagerWizardStore>(data), training.recorder,
                                              exercise, parts.loader, std::make_shared<DataManagerPostTrainingStore>(data));
        flow->postTraining = [post = parts.wizards.postTraining, hud = training.hud](const TrainingResultsData& results) {
            if (!post) return;
            if (hud) {
                hud->SetCursorVisible(true);
                // The run is over: its Quit would leave the wizard with the session neither
                // sent nor kept.
                hud->HideSpeedAndButtons();
            }
            // The wizard is used with the pointer, so the cursor is made visible and put back to
            // its default shape before the wizard opens.
            if (PointerCursor* cursor = PointerCursor::Instance()) cursor->SetCursor(PointerCursor::Type::Default);
            post->Show(results);
        };
        // The entry gets the panel and the two root widgets separately because it switches each of
        // them on or off by itself.
        entry->_wizardsPanel = parts.wizards.panel.data();
        entry->_preTraining = parts.wizards.preTraining->view.root.data();
        entry->_eadPreview = parts.wizards.preview->view.root.data();
    }
    parts.entry = entry;
    return parts;
}
}

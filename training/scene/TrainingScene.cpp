/*
 * Assembles the training scene in one call: Build hangs its components on a single engine object
 * and links them through pointers and the controller's ports. Controller, presenter and balls come
 * first, then the HUD, the display chain, and last the recorder and the end of the session. The
 * controller gets its ports twice, because the HUD needs the event bus early while other ports are
 * made from the HUD. A view from the installed maker fills the scene's root widget; without one
 * the presenter runs on a null view.
 */
#include "training/scene/TrainingScene.h"

#include "engine/core/EngineObject.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "training/VXOEventManager.h"
#include "training/balls/ArenaBallSet.h"
#include "training/controller/DataManagerTrainingStore.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/display/AnaglyphTweaker.h"
#include "training/display/AspectRatioEnforcer.h"
#include "training/display/CameraScaler.h"
#include "training/display/GraphicsManager.h"
#include "training/display/StereoscopicManualRig.h"
#include "training/display/SwitchRenderCamera.h"
#include "training/display/WorldSpaceHud.h"
#include "training/hud/ExerciseManager.h"
#include "training/recording/RecordedDataManager.h"
#include "training/scene/SessionEndFlow.h"
#include "training/view/ArenaPresenter.h"
#include "training/view/ArenaViewPointer.h"
#include "training/view/SceneHud.h"

#include <QGridLayout>
#include <QWidget>

namespace TrainingScene {
namespace {
// The static is constructed on first use, so a maker can be installed at any point of the
// start-up. It stays empty until SetViewMaker fills it.
ViewMaker& Maker()
{
    static ViewMaker maker;
    return maker;
}
}

// Takes effect at the next Build; a scene that is already built keeps its view.
void SetViewMaker(ViewMaker maker) { Maker() = std::move(maker); }

// Expects a scene whose root widget has no layout yet. The QPointer handles in the result don't
// keep their objects alive and turn null with them, while flow and balls are shared. The flow
// handle stays null when the caller brings its own flow, and tweaker stays null outside the two
// set-up modes.
Parts Build(Scene& scene, std::shared_ptr<TrainingDataStore> store, SessionParts session)
{
    QWidget* root = scene.View();
    root->setObjectName(QStringLiteral("TrainingView"));
    auto* layout = new QGridLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);

    if (!store) store = std::make_shared<DataManagerTrainingStore>();

    Parts parts;
    auto* host = new EngineObject(QStringLiteral("ExerciseScene"), scene.Root());
    parts.protocol = Engine::AddComponent<ExecuteProtocol>(host);
    parts.presenter = Engine::AddComponent<ArenaPresenter>(host);
    // Calling an empty std::function throws, so the maker is tested first. A maker that returns
    // null, or a view without a widget, ends in the null-view branch below.
    IArenaView* view = Maker() ? Maker()(root) : nullptr;
    QWidget* hudHost = root;
    if (view && view->Widget()) {
        layout->addWidget(view->Widget(), 0, 0);
        parts.presenter->SetView(view, view->Widget());
        hudHost = view->Widget();  // presses on the HUD's empty parts reach the view
    } else {
        parts.presenter->SetNullView();
    }
    parts.balls = std::make_shared<ArenaBallSet>(*parts.protocol);
    parts.presenter->SetBalls(parts.balls);
    // The HUD listens on the controller's bus as soon as it is attached: the bus is set first.
    ExecuteProtocolPorts ports;
    ports.dataStore = store;
    ports.events = std::make_shared<VXOEventManager>();
    ports.balls = parts.balls;
    // Passed as an lvalue, so ports keeps its contents and can be completed for the second call at
    // the end.
    parts.protocol->SetPorts(ports);
    parts.hud = ExerciseManager::Build(hudHost, hudHost, parts.protocol);
    parts.display = Engine::AddComponent<SwitchRenderCamera>(host);
    parts.display->presenter = parts.presenter;
    parts.display->anaglyphEffect.distanceBetweenCameras = 0.06f;
    parts.hud->_renderCamera = parts.display;
    if (view && view->Widget()) {
        auto* canvas = Engine::AddComponent<WorldSpaceHud>(host);
        canvas->canvas = view->Widget();
        parts.display->_canvas = canvas;
        // The lambdas hold the canvas weakly: once it is gone they give a null image and cover
        // nothing.
        QPointer<WorldSpaceHud> hudCanvas(canvas);
        parts.presenter->HudPicture = [hudCanvas] { return hudCanvas ? hudCanvas->Picture() : QImage(); };
        parts.presenter->HudCovers = [hudCanvas](QPoint at) { return hudCanvas && hudCanvas->Covers(at); };
    }
    auto* rig = Engine::AddComponent<StereoscopicManualRig>(host);
    rig->presenter = parts.presenter;
    parts.display->rig = rig;
    auto* scaler = Engine::AddComponent<CameraScaler>(host);
    scaler->Init(parts.presenter);
    scaler->_switchRenderCamera = parts.display;
    Engine::AddComponent<AspectRatioEnforcer>(host)->cam = parts.presenter;
    auto* quality = Engine::AddComponent<GraphicsManager>(host);
    // The view is its widget: the weak handle tells whether it is still there.
    QPointer<QWidget> viewWidget = view ? view->Widget() : nullptr;
    quality->ApplySamples = [viewWidget, view](int samples) {
        if (viewWidget) view->SetSamples(samples);
    };
    // Paced at the quality's frame rate while the driver runs (not when a test steps it by hand).
    quality->ApplyFrameRate = [](int framesPerSecond) {
        if (FrameDriver::Get().Running()) FrameDriver::Get().SetTargetFrameRate(framesPerSecond);
    };

    // The anaglyph settings scene opens its settings screen; the initial set-up keeps it for
    // its tour to show.
    const TrainingSceneType mode = store->TrainingSceneType();
    if (mode == TrainingSceneType::AnaglyphSettings || mode == TrainingSceneType::InitialSetup) {
        parts.tweaker = AnaglyphTweaker::Build(hudHost, hudHost, parts.display, mode);
        parts.tweaker->_exercise = host;
        if (mode == TrainingSceneType::InitialSetup) {
            parts.tweaker->view._overlay->setVisible(false);
            parts.tweaker->view._blackFade->setVisible(false);
        }
    }

    // The session's record and its end: the results step, the submission and its failure.
    parts.recorder = Engine::AddComponent<RecordedDataManager>(host);
    ports.recorder = parts.recorder;
    // A flow from the caller replaces the scene's own, so SessionEndFlow is built only when none
    // was handed in.
    if (session.flow) {
        ports.flow = std::move(session.flow);
    } else {
        parts.flow = std::make_shared<SessionEndFlow>(root, parts.hud, parts.recorder,
                                                      mode == TrainingSceneType::OpenTraining);
        ports.flow = parts.flow;
    }
    ports.probe = std::move(session.probe);
    ports.warmUp = std::move(session.warmUp);
    ports.hud = std::make_shared<SceneHud>(parts.presenter, parts.hud);
    ports.pointer = std::make_shared<ArenaViewPointer>(parts.presenter);
    parts.presenter->SetContainer(parts.protocol->SharedContainerTransform());
    // Carries the same store, event bus and balls as the first call, so what the HUD attached to
    // stays in use. Moving is fine here, as ports isn't used again.
    parts.protocol->SetPorts(std::move(ports));
    return parts;
}
}

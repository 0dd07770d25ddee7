/*
 * Starts the part of the training scene that the stored launch mode asks for. Start reads the mode
 * and Enter switches on the matching screen, tour or exercise. The set-up and demo tours end by
 * writing the next mode and loading the same scene again, so the mode in the store is what moves a
 * session from one stage to the next. Parts are optional: a missing one is skipped or logged, and
 * where possible the exercise or tour carries on without it.
 */
#include "session/entry/TrainingSceneMode.h"

#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "session/entry/DemoPopups.h"
#include "session/entry/SessionEntryStore.h"
#include "training/controller/SessionPopups.h"
#include "training/display/SwitchRenderCamera.h"

#include <QDebug>
#include <QUuid>
#include <QWidget>

namespace {
// Ignores null, so callers can pass parts that the scene was built without.
void Activate(QObject* object, bool active = true)
{
    if (object) Engine::SetActive(object, active);
}
}

void TrainingSceneMode::Start()
{
    if (!store) {
        qWarning("The training scene has no data store: nothing is started");
        return;
    }
    Enter(store->LaunchMode());
}

void TrainingSceneMode::Enter(TrainingSceneType mode)
{
    switch (mode) {
    case TrainingSceneType::InitialSetup: StartInitialSetup(); break;
    case TrainingSceneType::Demo: StartDemo(); break;
    case TrainingSceneType::Training: StartTraining(); break;
    case TrainingSceneType::AnaglyphSettings:
        if (_anaglyphTweaker) Activate(_anaglyphTweaker);
        else qWarning("The anaglyph settings screen is missing from the training scene");
        break;
    case TrainingSceneType::OpenTraining: StartOpenTraining(); break;
    case TrainingSceneType::WarmUp: StartWarmUp(); break;
    case TrainingSceneType::EADPreview:
        if (_eadPreview) {
            Activate(_wizardsPanel);
            Activate(_eadPreview);
        } else qWarning("The questionnaire preview is not part of the training scene yet");
        break;
    // Logs the raw number, as a stored mode need not match a named value.
    default: qWarning() << "Unknown launch mode" << static_cast<int>(mode) << "; nothing is started"; break;
    }
}

// The exercise goes on before the tour is triggered, so the display choices made in the tour have
// something to act on.
void TrainingSceneMode::StartInitialSetup()
{
    ActivateExercise();
    EventSequence tour(SequenceTrigger::RenderSettings);
    tour.IsBypassCount = true;
    // The tour is run by a shared port and can outlast this component. WhileAlive ties the
    // callbacks to it, so they are not run on a destroyed object.
    tour.OnOptionSelect = WhileAlive(this, [this](int index) { OnRenderOptionSelected(index); });
    tour.OnClose = WhileAlive(this, [this](bool closed) { OnSetUpClosed(closed); });
    TourTriggersPort::Get().TriggerEvent(std::move(tour));
}

void TrainingSceneMode::OnRenderOptionSelected(int index)
{
    selectedRenderIndex = index;
    const RenderingMode mode = RenderingModes::FromSetupIndex(index);
    // Written here as well: the switch writes nothing when the mode is already current.
    if (store) store->SetRenderingMode(RenderingModes::ConfigText(mode));
    // The configuration is already written by now, so the choice is kept even in a scene without a
    // render camera.
    if (renderCamera) renderCamera->SwitchCameraMode(mode);
}

void TrainingSceneMode::OnSetUpClosed(bool)
{
    // With no store there is no next mode to work out, so the scene is not reloaded either.
    if (!store) return;
    // Whatever was chosen: the choice itself went into the configuration only.
    store->SaveAnaglyphPreset(DefaultAnaglyphPreset);
    ReloadScene(store->ModeAfterSetUp());
}

// Shows the loader until the tour reports its start, then leaves the pace to the popups. The
// pre-demo popup opens at the tour's action step, and the post-demo popup's continue moves the
// tour one step on.
void TrainingSceneMode::StartDemo()
{
    Activate(_loader);
    if (_postDemo) _postDemo->OnSubmit = [] { TourTriggersPort::Get().NextStep(); };
    EventSequence tour(SequenceTrigger::HowTo);
    // Chooses between two variants of the tour; without a store it is the training one.
    tour.With("name", store && store->IsAssessment() ? "assessment" : "train");
    tour.IsBypassCount = true;
    tour.OnStart = WhileAlive(this, [this] { OnDemoStarted(); });
    tour.OnClose = WhileAlive(this, [this](bool closed) { OnDemoClosed(closed); });
    tour.OnActionList = {[preDemo = std::weak_ptr<PreDemoPopup>(_preDemo)] {
        if (const std::shared_ptr<PreDemoPopup> popup = preDemo.lock()) {
            // Returns without advancing the tour, which waits at this step while the popup is
            // open.
            popup->ShowPopup();
            return;
        }
        // Without the popup there is nothing to wait for at this step.
        qWarning("The pre-demo popup is not part of the training scene yet: the demo tour goes on");
        TourTriggersPort::Get().NextStep();
    }};
    TourTriggersPort::Get().TriggerEvent(std::move(tour));
}

void TrainingSceneMode::OnDemoStarted() { Activate(_loader, false); }

// However the tour was closed, the session goes on to training, so the demo is not entered again
// on the reload.
void TrainingSceneMode::OnDemoClosed(bool) { ReloadScene(TrainingSceneType::Training); }

void TrainingSceneMode::StartTraining()
{
    // The wizard was given the exercise when the scene was built, so the exercise is left off
    // here.
    if (_preTraining) {
        Activate(_wizardsPanel);
        Activate(_preTraining);
        return;
    }
    // Until the pre-session wizard is part of the scene, the session runs its first group's
    // first session mode.
    qWarning("The pre-session wizard is not part of the training scene yet: the first session mode starts");
    // Relies on the store being present, which Start checks before it calls Enter. The session
    // mode is set before the exercise is switched on, so that the exercise finds it in place.
    if (!store->SetUpFirstSessionMode()) qWarning("The next session has no session mode: the exercise runs as it is");
    ActivateExercise();
}

void TrainingSceneMode::StartOpenTraining()
{
    // Each open run gets a fresh id of its own, written as 36 characters without the enclosing
    // braces.
    store->SetCurrentSessionId(QUuid::createUuid().toString(QUuid::WithoutBraces));
    Activate(_wizardsPanel, false);
    ActivateExercise();
}

void TrainingSceneMode::StartWarmUp()
{
    Activate(_wizardsPanel, false);
    if (!_warmpUp) {
        qWarning("The warm-up popup is not part of the training scene yet: the warm-up starts as it is");
        ActivateExercise();
        return;
    }
    // Set before the popup opens, so a submit cannot find it empty. The exercise stays off until
    // the values come back.
    _warmpUp->OnSubmit = WhileAlive(
        this, [this](int targets, float duration, float speed) { OnWarmUpSubmitted(targets, duration, speed); });
    _warmpUp->ShowPopup();
}

void TrainingSceneMode::OnWarmUpSubmitted(int targets, float duration, float speed)
{
    if (!store) return;
    // Written before the exercise is activated. Submitting 4 targets, 15 seconds and speed 1.5,
    // for example, puts those three numbers into the selected exercise, which then starts with
    // them.
    store->SetWarmUpValues(targets, duration, speed);
    ActivateExercise();
}

void TrainingSceneMode::ActivateExercise()
{
    if (_exercise) Activate(_exercise);
    else qWarning("The training scene has no exercise to start");
}

void TrainingSceneMode::ReloadScene(TrainingSceneType mode)
{
    // Like every way out of the scene: a tour may have closed while the game time stood.
    Time::SetTimeScale(1);
    // The mode must be stored before the load: the reloaded scene builds a new entry whose Start
    // reads it. After the set-up, for instance, a stored Demo makes the same scene come up in the
    // demo.
    if (store) store->SetLaunchMode(mode);
    SceneManager& scenes = SceneManager::Get();
    scenes.LoadScene(scenes.ActiveSceneName());
}

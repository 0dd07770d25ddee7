/*
 * Runs the phase in which the targets are on show, then hands the trial to movement. The first
 * update after the shared flag MovementStateHasStarted is cleared raises the enter event and sets
 * up the HUD for the launch mode; later updates just count time until the duration is reached.
 * Leaving clears the flag again, so the next presentation does its entry work anew.
 */
#include "training/states/TrialPresentationState.h"

#include "engine/core/Time.h"
#include "training/VXOEventManager.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/controller/TrialEventNames.h"
#include "training/states/TrialMovementState.h"

float TrialPresentationState::DefaultDuration() const
{
    return _protocol.IndexDuration() > 0 ? _protocol.IndexDuration() : ExecuteProtocol::DefaultPhaseSeconds;
}

void TrialPresentationState::Reset()
{
    // duration stays as it is: it is reloaded when a presentation runs out, so a changed setting
    // takes hold from the one after.
    timer = 0;
    _protocol.MovementStateHasStarted = false;
}

void TrialPresentationState::ToTrialMovementState()
{
    _protocol.Events().TriggerEvent(TrialEventNames::OnMovementEnter);
    _protocol.Hud().ShowTrialTracker(false);
    _protocol.Hud().ShowSpeedTextAndButtons(false, false, false);
    _protocol.SetCurrentState(&_protocol.MovementState());
    _protocol.MovementStateHasStarted = false;
}

void TrialPresentationState::UpdateState()
{
    if (duration < 0) duration = DefaultDuration();
    if (!_protocol.MovementStateHasStarted) {
        _protocol.MovementStateHasStarted = true;
        _protocol.Events().TriggerEvent(TrialEventNames::OnPresentationEnter);
        const bool showScore = _protocol.IsOverload && !_protocol.IsAssessment;
        switch (_protocol.LaunchMode()) {
        case TrainingSceneType::InitialSetup:
        case TrainingSceneType::AnaglyphSettings:
            _protocol.Hud().ShowSpeedTextAndButtons(true, false, false);
            // With 0 the test below passes in this same update, so the set-up scenes go straight
            // on to movement.
            duration = 0;
            break;
        case TrainingSceneType::Training:
        case TrainingSceneType::OpenTraining:
            _protocol.Hud().ShowSpeedTextAndButtons(true, showScore, _protocol.IsShowDuration);
            break;
        case TrainingSceneType::WarmUp:
            _protocol.WarmUp().SetSettingsActive(false);
            _protocol.Hud().ShowSpeedTextAndButtons(true, false, false);
            break;
        default: break;
        }
    }
    timer += Time::DeltaTime();
    if (timer < duration) return;
    timer = 0;
    duration = DefaultDuration();
    _protocol.Balls().ToggleTargetHalo(false);
    if (_protocol.BlueTargets() == QLatin1String("selective")) _protocol.Balls().ResetTargetsColor();
    _protocol._currentTrialNum += 1;
    ToTrialMovementState();
}

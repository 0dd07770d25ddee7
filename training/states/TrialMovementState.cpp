/*
 * Advances the movement phase on two timers, one for the trial's length and one for the dynamic
 * speed steps. When the length is reached, ToTrialAnswerState prepares the HUD for the launch mode
 * and raises the movement-exit and answer-enter events. It sets no state itself, unlike the other
 * transitions here.
 */
#include "training/states/TrialMovementState.h"

#include "engine/core/Time.h"
#include "training/VXOEventManager.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/controller/LaunchModes.h"
#include "training/controller/TrialEventNames.h"
#include "training/states/TrialIdentificationState.h"
#include "training/states/TrialPreEventsState.h"
#include "training/states/TrialPresentationState.h"

TrialMovementState::TrialMovementState(ExecuteProtocol& protocol) : IProtocolTrialStates(protocol) {}

void TrialMovementState::ToTrialAnswerState()
{
    const TrainingSceneType mode = _protocol.LaunchMode();
    if (LaunchModes::IsTraining(mode)) {
        _protocol.Hud().ShowTrialTracker(true);
        _protocol.Hud().ShowSpeedTextAndButtons(true, _protocol.IsOverload && !_protocol.IsAssessment,
                                                _protocol.IsShowDuration);
    } else if (mode == TrainingSceneType::WarmUp) {
        _protocol.WarmUp().SetSettingsActive(true);
        _protocol.Hud().ShowSpeedTextAndButtons(true, false, false);
    }
    _protocol.Events().TriggerEvent(TrialEventNames::OnMovementExit);
    _protocol.Events().TriggerEvent(TrialEventNames::OnAnswerEnter);
}

void TrialMovementState::ToTrialPresentationState() { _protocol.SetCurrentState(&_protocol.PresentationState()); }
void TrialMovementState::ToPreEvents() { _protocol.SetCurrentState(&_protocol.PreEventsState()); }

// Raises the answer exit, not the movement exit, and goes to identification without passing
// through the answer state.
void TrialMovementState::ToTrialIdentificationState()
{
    _protocol.Events().TriggerEvent(TrialEventNames::OnAnswerExit);
    _protocol.SetCurrentState(&_protocol.IdentificationState());
}

void TrialMovementState::UpdateState()
{
    // Read lazily: the launch mode is the data store's, set before the scene starts.
    isRunUpdateState = LaunchModes::IsTimedRun(_protocol.LaunchMode());
    if (!isRunUpdateState) return;
    const float dt = Time::DeltaTime();
    timer += dt;
    dynamicTimer += dt;
    float length = _protocol.Duration();
    // A trial of this kind uses its own duration for both the progress bar and the end, and takes
    // no dynamic step, although dynamicTimer keeps counting.
    if (_protocol.IsCorePlusTrialNow()) {
        _protocol.Balls().AdjustSpeed();
        _protocol.Balls().GiveHint();
        _protocol.Hud().SetProgressBar(timer, _protocol.CorePlusDuration());
        length = _protocol.CorePlusDuration();
    } else if (_protocol.IsDynamic() && dynamicTimer >= ExecuteProtocol::DynamicInterval) {
        // Restarts from zero, so time beyond the interval is dropped and a frame takes at most one
        // step.
        dynamicTimer = 0;
        _protocol.Balls().GoToNextDynamicSpeed();
    }
    // Checked after the speed step, so a frame that reaches both limits changes the speed first
    // and then ends the movement.
    if (timer < length) return;
    timer = 0;  // dynamicTimer carries over to the next trial
    ToTrialAnswerState();
}

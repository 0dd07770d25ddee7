/*
 * Drives a trial from phase to phase: a timed phase adds the frame's time to its own timer and
 * calls a transition when that runs out. The usual round is presentation, movement, answer,
 * identification, correction and back to presentation. The ends of movement and identification
 * raise events but set no state themselves. The phases share the ExecuteProtocol, which holds the
 * current state, the trial number, the click count and the entry flag MovementStateHasStarted.
 */
#include "training/states/TrialStates.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "training/VXOEventManager.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/controller/TrialEventNames.h"

using namespace TrialEventNames;

namespace {
bool IsTrainingMode(TrainingLaunchMode m)
{
    return m == TrainingLaunchMode::Training || m == TrainingLaunchMode::OpenTraining;
}
}

// Pre-events: the targets are chosen once per session or assessment phase.
void TrialPreEventsState::ToTrialPresentationState() { _protocol.SetCurrentState(&_protocol.PresentationState()); }

void TrialPreEventsState::SetTargets()
{
    _protocol._selectedTargetsList = _protocol.Balls().SetTargets(_protocol._numberOfTargets, _protocol._blueTargets);
}

// Takes a single update: the targets are stored in the protocol before presentation becomes
// current, so they are there when its first update runs.
void TrialPreEventsState::UpdateState()
{
    SetTargets();
    ToTrialPresentationState();
}

// Presentation.
float TrialPresentationState::DefaultDuration() const
{
    return _protocol.IndexDuration() > 0 ? _protocol.IndexDuration() : ExecuteProtocol::DefaultPhaseSeconds;
}

void TrialPresentationState::Reset()
{
    timer = 0;
    _protocol.MovementStateHasStarted = false;
}

void TrialPresentationState::ToTrialMovementState()
{
    _protocol.Events().TriggerEvent(OnMovementEnter);
    _protocol.Hud().ShowTrialTracker(false);
    _protocol.Hud().ShowSpeedTextAndButtons(false, false, false);
    _protocol.SetCurrentState(&_protocol.MovementState());
    _protocol.MovementStateHasStarted = false;
}

// Counts game time up to duration. With a duration of 1 s and frames of 0.25 s the fourth update
// ends the phase, the entry update being the first; the surplus of a long frame is dropped, not
// carried over.
void TrialPresentationState::UpdateState()
{
    if (duration < 0) duration = DefaultDuration();
    if (!_protocol.MovementStateHasStarted) {
        _protocol.MovementStateHasStarted = true;
        _protocol.Events().TriggerEvent(OnPresentationEnter);
        const bool showScore = _protocol.IsOverload && !_protocol.IsAssessment;
        switch (_protocol.LaunchMode()) {
        case TrainingLaunchMode::InitialSetup:
        case TrainingLaunchMode::AnaglyphSettings:
            _protocol.Hud().ShowSpeedTextAndButtons(true, false, false);
            duration = 0;
            break;
        case TrainingLaunchMode::Training:
        case TrainingLaunchMode::OpenTraining:
            _protocol.Hud().ShowSpeedTextAndButtons(true, showScore, _protocol.IsShowDuration);
            break;
        case TrainingLaunchMode::WarmUp:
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
    // Counted before the transition, so listeners of OnMovementEnter already see the new trial's
    // number.
    _protocol._currentTrialNum += 1;
    ToTrialMovementState();
}

// Movement. In the set-up scenes it never ends.
TrialMovementState::TrialMovementState(ExecuteProtocol& protocol) : IProtocolTrialStates(protocol) {}

// Raises the two events in order, exit before enter, and leaves the current state alone; the HUD
// is set first so that listeners find it ready. Demo gets the events but no HUD change.
void TrialMovementState::ToTrialAnswerState()
{
    const TrainingLaunchMode mode = _protocol.LaunchMode();
    if (IsTrainingMode(mode)) {
        _protocol.Hud().ShowTrialTracker(true);
        _protocol.Hud().ShowSpeedTextAndButtons(true, _protocol.IsOverload && !_protocol.IsAssessment,
                                                _protocol.IsShowDuration);
    } else if (mode == TrainingLaunchMode::WarmUp) {
        _protocol.WarmUp().SetSettingsActive(true);
        _protocol.Hud().ShowSpeedTextAndButtons(true, false, false);
    }
    _protocol.Events().TriggerEvent(OnMovementExit);
    _protocol.Events().TriggerEvent(OnAnswerEnter);
}

void TrialMovementState::ToTrialPresentationState() { _protocol.SetCurrentState(&_protocol.PresentationState()); }
void TrialMovementState::ToPreEvents() { _protocol.SetCurrentState(&_protocol.PreEventsState()); }

// OnAnswerExit answers the OnAnswerEnter raised by ToTrialAnswerState, so the pair stays matched
// when the answer phase was run by events while this state stayed current.
void TrialMovementState::ToTrialIdentificationState()
{
    _protocol.Events().TriggerEvent(OnAnswerExit);
    _protocol.SetCurrentState(&_protocol.IdentificationState());
}

void TrialMovementState::UpdateState()
{
    // Read lazily: the launch mode is the data store's, set before the scene starts.
    const TrainingLaunchMode mode = _protocol.LaunchMode();
    isRunUpdateState = IsTrainingMode(mode) || mode == TrainingLaunchMode::WarmUp || mode == TrainingLaunchMode::Demo;
    if (!isRunUpdateState) return;
    const float dt = Time::DeltaTime();
    timer += dt;
    dynamicTimer += dt;
    float length = _protocol.Duration();
    if (_protocol.IsCorePlusTrialNow()) {
        _protocol.Balls().AdjustSpeed();
        _protocol.Balls().GiveHint();
        _protocol.Hud().SetProgressBar(timer, _protocol.CorePlusDuration());
        // Such a trial has its own length. This branch also keeps the dynamic speed step from
        // firing, though dynamicTimer goes on counting and may be due at once in the next trial.
        length = _protocol.CorePlusDuration();
    } else if (_protocol.IsDynamic() && dynamicTimer >= ExecuteProtocol::DynamicInterval) {
        dynamicTimer = 0;
        _protocol.Balls().GoToNextDynamicSpeed();
    }
    if (timer < length) return;
    timer = 0;  // dynamicTimer carries over to the next trial
    ToTrialAnswerState();
}

// Answer.
void TrialAnswerState::ToTrialIdentificationState()
{
    _protocol.Hud().SetCursorForScene(_protocol.Data().RenderingMode() == QLatin1String("Anaglyph")
                                          ? QStringLiteral("Exercise3D")
                                          : QStringLiteral("Exercise"));
    _protocol.Events().TriggerEvent(OnAnswerExit);
    _protocol.SetCurrentState(&_protocol.IdentificationState());
}

void TrialAnswerState::ToTrialPresentationState()
{
    _protocol.Events().TriggerEvent(OnAnswerExit);
    _protocol.SetCurrentState(&_protocol.PresentationState());
}

void TrialAnswerState::UpdateState()
{
    // SetMode may make another state current; the check after it keeps the response clock from
    // running for a phase that has been left.
    _protocol.SetMode(_protocol.PlayMode());
    if (_protocol.CurrentState() != this) return;  // practice play: no answer phase
    responseTime += Time::DeltaTime();
    CheckAnswer(false);
    // CheckAnswer may have ended the phase; a key pressed in that frame, such as Return, must not
    // then reach the balls as input too.
    if (_protocol.CurrentState() != this) return;
    if (Input::AnyKeyDown()) _protocol.Balls().KeyBoardInput();
}

void TrialAnswerState::CaptureResponseTime() { _protocol.DataToRecord().fResponseTime = responseTime; }

// Ends the answer phase once the click count equals the number of targets. Return, Enter or the
// right button confirms at once; otherwise the choice must stand for the threshold, six updates at
// 0.5 s a frame. An update with another count restarts that wait. isFromUserInput skips the wait
// but not the count.
void TrialAnswerState::CheckAnswer(bool isFromUserInput)
{
    if (_protocol.ClickCounter != _protocol.NumberOfTargets()) {
        _answerTimer = 0;
        return;
    }
    // Taken before responseTime is cleared below, and repeated on each update while the count is
    // right, so the last value is the one left in the record.
    CaptureResponseTime();
    if (Input::GetKeyDown(Qt::Key_Return) || Input::GetKeyDown(Qt::Key_Enter) ||
        Input::GetMouseButtonDown(Qt::RightButton))
        _answerTimer = _answerThreshold;
    else
        _answerTimer += Time::DeltaTime();
    if (_answerTimer >= _answerThreshold || isFromUserInput) {
        responseTime = 0;
        _answerTimer = 0;  // the next trial's choice starts its own 3 s
        ToTrialIdentificationState();
    }
}

// Identification: the listener evaluates and moves the trial on.
void TrialIdentificationState::ToTrialCorrectionState() { _protocol.Events().TriggerEvent(OnIdentificationExit); }

// Correction.
float TrialCorrectionState::Threshold() const
{
    // Read anew on every update, unlike the presentation's stored duration, so a changed setting
    // counts at once. Zero or less gives the default.
    return _protocol.AnswerDuration() > 0 ? _protocol.AnswerDuration() : ExecuteProtocol::DefaultPhaseSeconds;
}

void TrialCorrectionState::ToTrialPresentationState()
{
    _protocol.Events().TriggerEvent(OnCorrectionExit);
    _protocol.SetCurrentState(&_protocol.PresentationState());
}

// UpdateState does not take this way out; it is for a caller that wants to leave the round instead
// of going back to presentation.
void TrialCorrectionState::ToPostEvents()
{
    _protocol.Events().TriggerEvent(OnCorrectionExit);
    _protocol.SetCurrentState(&_protocol.PostEventsState());
}

void TrialCorrectionState::UpdateState()
{
    timer += Time::DeltaTime();
    if (timer < Threshold()) return;
    timer = 0;
    _protocol.Balls().AssignTargetNumbers(false);
    ToTrialPresentationState();
}

void TrialPostEventsState::ToTrialPresentationState() { _protocol.SetCurrentState(&_protocol.PresentationState()); }

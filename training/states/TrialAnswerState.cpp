/*
 * Runs the answer phase frame by frame: UpdateState adds to the response time, lets CheckAnswer
 * confirm a complete choice, and then handles the arena drag and the keyboard. Confirming raises
 * the exit event and makes identification the current state. The hover callbacks only change the
 * cursor and the hover flag, and do nothing while the HUD is paused.
 */
#include "training/states/TrialAnswerState.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "training/VXOEventManager.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/controller/TrialEventNames.h"
#include "training/states/TrialIdentificationState.h"
#include "training/states/TrialPresentationState.h"

namespace {
QString ExerciseCursor(ExecuteProtocol& p)
{
    return p.Data().RenderingMode() == QLatin1String("Anaglyph") ? QStringLiteral("Exercise3D")
                                                                 : QStringLiteral("Exercise");
}
}

TrialAnswerState::TrialAnswerState(ExecuteProtocol& protocol) : IProtocolTrialStates(protocol)
{
    if (PointerCursor* cursor = PointerCursor::Instance()) cursor->SetCursor(PointerCursor::Type::HandHold);
}

void TrialAnswerState::OnTargetHoverOver()
{
    if (_protocol.Hud().IsPaused()) return;
    isHoveringTarget = true;
    _protocol.Hud().SetCursorForScene(ExerciseCursor(_protocol));
}

void TrialAnswerState::OnTargetHoverExit()
{
    if (_protocol.Hud().IsPaused()) return;
    isHoveringTarget = false;
    _protocol.Hud().SetCursor(_protocol.Pointer().Held() ? PointerCursor::Type::HandDrag
                                                         : PointerCursor::Type::HandHold);
}

void TrialAnswerState::ToTrialIdentificationState()
{
    _protocol.Hud().SetCursorForScene(ExerciseCursor(_protocol));
    _protocol.Events().TriggerEvent(TrialEventNames::OnAnswerExit);
    _protocol.SetCurrentState(&_protocol.IdentificationState());
}

void TrialAnswerState::ToTrialPresentationState()
{
    _protocol.Events().TriggerEvent(TrialEventNames::OnAnswerExit);
    _protocol.SetCurrentState(&_protocol.PresentationState());
}

void TrialAnswerState::UpdateState()
{
    _protocol.SetMode(_protocol.PlayMode());
    // SetMode can already have moved the trial on, and the rest must not run for a phase that has
    // been left.
    if (_protocol.CurrentState() != this) return;  // practice play: no answer phase
    responseTime += Time::DeltaTime();
    CheckAnswer(false);
    // CheckAnswer may have switched to identification; the drag and key input belong to the answer
    // phase only.
    if (_protocol.CurrentState() != this) return;
    CheckDragCamera();
    if (Input::AnyKeyDown()) _protocol.Balls().KeyBoardInput();
}

void TrialAnswerState::CaptureResponseTime() { _protocol.DataToRecord().fResponseTime = responseTime; }

void TrialAnswerState::CheckAnswer(bool isFromUserInput)
{
    // Any count other than the full one restarts the wait. With 4 targets, dropping to 3 after 2 s
    // and choosing a fourth again starts a fresh 3 s.
    if (_protocol.ClickCounter != _protocol.NumberOfTargets()) {
        _answerTimer = 0;
        return;
    }
    // Recorded on each frame with a complete choice, and before responseTime is cleared below, so
    // the record keeps the final value.
    CaptureResponseTime();
    if (Input::GetKeyDown(Qt::Key_Return) || Input::GetKeyDown(Qt::Key_Enter) ||
        Input::GetMouseButtonDown(Qt::RightButton))
        _answerTimer = _answerThreshold;
    else _answerTimer += Time::DeltaTime();
    if (_answerTimer >= _answerThreshold || isFromUserInput) {
        responseTime = 0;
        _answerTimer = 0;  // the next trial's choice starts its own 3 s
        ToTrialIdentificationState();
    }
}

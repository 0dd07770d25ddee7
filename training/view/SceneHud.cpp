/*
 * Forwards the controller's HUD calls to two targets: arena switches become flags on the
 * presenter, while texts, visibility and marks go to the exercise HUD or straight to the widgets
 * of its view. Calls test their target first, so once it is gone they do nothing or return a
 * default. The Show and SetText helpers make the same test for a single widget.
 */
#include "training/view/SceneHud.h"

#include "training/hud/ExerciseManager.h"
#include "training/view/ArenaPresenter.h"
#include "ui/cursor/PointerCursor.h"

#include <QCursor>
#include <QWidget>

namespace {
template <class W>
void Show(W* w, bool on)
{
    if (w) w->setVisible(on);
}
template <class L>
void SetText(L* l, const QString& text)
{
    if (l) l->SetText(text);
}
}

SceneHud::SceneHud(ArenaPresenter* presenter, ExerciseManager* hud) : _presenter(presenter), _hud(hud) {}

void SceneHud::Init()
{
    if (_hud) _hud->Init();
}

// Without a HUD this reads as not paused, so a caller that waits for the pause to end is not held
// up.
bool SceneHud::IsPaused() const { return _hud && _hud->IsPaused; }

void SceneHud::ShowPauseIndicator(bool show)
{
    if (!_hud) return;
    Show(_hud->view._pauseObject.data(), show);
    if (!show) Show(_hud->view._countdownText.data(), false);  // the countdown ends with the indicator
}

void SceneHud::SetCountdownText(const QString& text)
{
    if (!_hud) return;
    SetText(_hud->view._countdownText.data(), text);
    // An empty text hides the label, so a caller can end the countdown by passing one; "3" sets
    // the label and shows it.
    Show(_hud->view._countdownText.data(), !text.isEmpty());
}

void SceneHud::ShowTrialTracker(bool show)
{
    if (!_hud) return;
    if (show) _hud->ShowTrialTrackerparent();
    else _hud->HideTrialTrackerparent();
}

void SceneHud::ShowSpeedTextAndButtons(bool show, bool score, bool duration)
{
    if (!_hud) return;
    if (show) _hud->ShowSpeedAndButtons(score, duration);
    else _hud->HideSpeedAndButtons();
}

void SceneHud::SetSpeedText(const QString& text)
{
    if (_hud) SetText(_hud->view._speedText.data(), text);
}

void SceneHud::SetDurationText(const QString& text)
{
    if (_hud) SetText(_hud->view._durationText.data(), text);
}

void SceneHud::ShowDurationText(bool show)
{
    if (_hud) Show(_hud->view._durationText.data(), show);
}

void SceneHud::SetTargetCountText(const QString& text)
{
    if (_hud) SetText(_hud->view._overloadTargetCount.data(), text);
}

void SceneHud::SetCurrentScoreText(const QString& text)
{
    if (_hud) SetText(_hud->view._overloadCurrentScore.data(), text);
}

void SceneHud::ShowCurrentScore(bool show)
{
    if (!_hud) return;
    Show(_hud->view._overloadCurrentScore.data(), show);
    // The separator follows the score, so it does not stay behind alone when the score is hidden.
    Show(_hud->view._overloadSeparator.data(), show);
}

void SceneHud::ShowOverloadScoreGroup(bool show)
{
    if (_hud) Show(_hud->view._overloadScoreGroup.data(), show);
}

void SceneHud::SetProgressBar(float current, float total)
{
    if (_hud) _hud->UpdateProgressBar(current, total);
}

void SceneHud::ShowProgressBar(bool show)
{
    if (_hud) Show(_hud->view._progressBar.data(), show);
}

void SceneHud::SetTrialMark(int index, const QString& status, const QString& vxtaStatus)
{
    // The two status strings choose the sprite. SetLostLifeMark fills the same row of marks by
    // index, but with one fixed sprite.
    if (_hud) _hud->SetTrialMark(index, ExerciseManager::LoadAssetForEvaluation(status, vxtaStatus));
}

void SceneHud::SetLostLifeMark(int index)
{
    if (_hud) _hud->SetTrialMark(index, ExerciseManager::GetStaminaFailSprite());
}

void SceneHud::ShowKeyboardControls(bool corePlus)
{
    if (_hud) _hud->ShowKeyboardControls(corePlus);
}

void SceneHud::ShowCursor(bool show)
{
    if (_hud) _hud->SetCursorVisible(show);
}

// The default is the opposite of IsPaused: with no HUD to hide it, the cursor counts as visible.
bool SceneHud::IsCursorVisible() const { return !_hud || _hud->CursorVisible; }

void SceneHud::LockCursor(bool locked)
{
    // The cast gives null when the HUD's host is not a widget, and the call then does nothing.
    QWidget* host = _hud ? qobject_cast<QWidget*>(_hud->Host()) : nullptr;
    if (!locked || !host) return;
    QWidget* window = host->window();
    // Moves the pointer once and does not hold it there, so the call has to be repeated to keep it
    // centred. In a window of 1920 by 1080 the target is (959, 539) in window coordinates, mapped
    // to the screen.
    QCursor::setPos(window->mapToGlobal(window->rect().center()));
}

void SceneHud::SetCursor(PointerCursor::Type type)
{
    if (PointerCursor* cursor = PointerCursor::Instance()) cursor->SetCursor(type);
}

void SceneHud::SetCursorForScene(const QString& scene)
{
    if (PointerCursor* cursor = PointerCursor::Instance()) cursor->SetCursorForScene(scene);
}

void SceneHud::ShowArena(bool show)
{
    if (_presenter) _presenter->ArenaShown = show;
    // Hiding the arena does not bring the card back; that takes a separate call to
    // ShowKeyboardControls.
    if (show && _hud) Show(_hud->view._keyboardControlsCard.data(), false);  // the key help belongs to the idle cube
}

void SceneHud::ShowSpinningCube(bool show)
{
    if (_presenter) _presenter->SpinningCubeShown = show;
    if (_hud) Show(_hud->view._spinningCubeCaption.data(), show);
}

// Only raises the presenter's flag; the speed has no effect here.
void SceneHud::StartOpticFlow(float)
{
    if (_presenter) _presenter->OpticFlow = true;
}

void SceneHud::SetWallsOpaque(bool opaque)
{
    if (_presenter) _presenter->WallsOpaque = opaque;
}

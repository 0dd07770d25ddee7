#pragma once
// The exercise HUD and the arena view, as far as the controller and the trial states drive them.
#include "ui/cursor/PointerCursor.h"

#include <QString>

class TrainingHud {
public:
    virtual ~TrainingHud() = default;
    virtual void Init() {}
    // The exercise is paused (picking does nothing meanwhile).
    virtual bool IsPaused() const { return false; }
    virtual void ShowPauseIndicator(bool) {}
    virtual void SetCountdownText(const QString&) {}
    virtual void ShowTrialTracker(bool) {}
    virtual void ShowSpeedTextAndButtons(bool, bool /*score*/, bool /*duration*/) {}
    virtual void SetSpeedText(const QString&) {}
    virtual void SetDurationText(const QString&) {}
    virtual void ShowDurationText(bool) {}
    // The overload counters: "chosen/shown   Targets" and the current score with its separator.
    virtual void SetTargetCountText(const QString&) {}
    virtual void CentreTargetCountText(bool) {}
    virtual void SetCurrentScoreText(const QString&) {}
    virtual void ShowCurrentScore(bool) {}  // the current-score text and its separator
    virtual void ShowOverloadScoreGroup(bool) {}
    virtual void SetProgressBar(float, float) {}
    virtual void ShowProgressBar(bool) {}
    // The trial tracker: mark index (0-based) of a trial gets the sprite for its result and
    // animates until told to stop; in stamina sessions marks show lost lives.
    virtual void SetTrialMark(int /*index*/, const QString& /*status*/, const QString& /*vxtaStatus*/) {}
    virtual void StopTrialMarkAnimation(int) {}
    virtual void SetLostLifeMark(int) {}
    virtual void ShowArena(bool) {}
    virtual void ShowSpinningCube(bool) {}
    virtual void ShowKeyboardControls(bool /*corePlus*/) {}
    virtual void StartOpticFlow(float) {}
    virtual void ShowCursor(bool) {}
    virtual bool IsCursorVisible() const { return true; }
    // Locked, the system cursor sits at the centre of the window.
    virtual void LockCursor(bool) {}
    virtual void SetCursor(PointerCursor::Type) {}
    virtual void SetCursorForScene(const QString&) {}
    virtual void SetWallsOpaque(bool) {}
};

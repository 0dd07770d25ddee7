#pragma once
// The exercise HUD's widgets, as ExerciseManager::Build makes them over the arena: the trial
// tracker, the speed, duration and overload texts, the countdown, the progress bar, the pause
// indicator and menu, the key help and the quit confirmation. The ExerciseManager is made from
// a built view and holds it.
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "training/hud/KeyboardControlsOverlay.h"

#include <QPointer>
#include <QWidget>

class PopupConfirm;

struct ExerciseHudView {
    QPointer<PopupConfirm> _popupConfirm;
    QPointer<QWidget> _trialResultContainer;
    QPointer<QWidget> _trialTrackerPanel;  // the panel around the marks
    QPointer<QWidget> _pauseObject;
    QPointer<Image> _pauseImage;  // the pause object's first child
    QPointer<QWidget> _pauseMenu;
    QPointer<QWidget> _topRightButtons;
    QPointer<Label> _speedText, _durationText, _countdownText;
    QPointer<Label> _spinningCubeCaption;  // shown with the idle cube
    QPointer<QWidget> _overloadScoreGroup, _overloadSeparator;
    QPointer<Label> _overloadCurrentScore, _overloadTargetCount;
    QPointer<Slider> _progressBar;
    KeyboardControlsOverlay _keyboaradControlsOverlay;
    QPointer<QWidget> _keyboardControlsCard;
};

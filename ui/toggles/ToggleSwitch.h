#pragma once
// The animated two-state switch: a track, a knob that slides between -_onPosition and
// _onPosition (its centre's offset from the track's centre), and a label on each side, the
// current one highlighted. A click flips it with a fade on game time; SetValue jumps.
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/theme/ControlColors.h"

#include <QPointer>
#include <functional>

class ToggleSwitch : public Behaviour {
    Q_OBJECT
public:
    QPointer<Label> _falseText;
    QPointer<Label> _trueText;
    QPointer<Image> _toggleBackground;
    QPointer<Image> _toggleForeground;
    QPointer<Button> _toggleButton;
    QColor _colorTrueBackground = ControlColors::SwitchTrackOn();
    QColor _colorFalseBackground = ControlColors::SwitchTrackOff();
    QColor _colorTrueForeground = ControlColors::SwitchKnobOn();
    QColor _colorFalseForeground = ControlColors::SwitchKnobOff();
    QColor _colorActiveText = ControlColors::SwitchTextActive();
    QColor _colorInactiveText = ControlColors::SwitchTextInactive();
    float _onPosition = 25;
    float _fadeDuration = 0.1f;
    bool IsOn = false;
    Callback<bool> OnToggle;

    void SetValue(bool isOn);
    void ToggleValue() { ToggleValue(true); }
    void ToggleValue(bool isButtonPress);
    void DoTransition(bool isOn, bool isAnimate);

    // The knob's x: its centre's offset from the centre of its parent.
    float KnobPosition() const { return CurrentKnob(); }
    bool IsAnimating() const { return _animation.IsRunning(); }

protected:
    void Start() override;

private:
    void SetKnob(float x);
    float CurrentKnob() const;
    Task Animate(float toKnob, QColor offText, QColor onText, QColor track, QColor knob);
    float _knob = 0;
    bool _knobKnown = false;  // until the first change the knob is where the screen put it
    TaskHandle _animation;
};

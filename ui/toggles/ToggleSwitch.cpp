/*
 * Holds the on/off state and draws it in two ways: at once, or through a task that blends knob
 * position and colours over several frames. Clicks and SetValue both pass through ToggleValue,
 * which flips IsOn, tells the owner, and only then starts the transition. DoTransition works out
 * the end look for a state and stops any earlier animation, so just one task moves the knob.
 */
#include "ui/toggles/ToggleSwitch.h"

#include "engine/core/Time.h"
#include "engine/widgets/Tween.h"

#include <algorithm>
#include <cmath>

void ToggleSwitch::Start()
{
    if (_toggleButton) _toggleButton->onClick.AddListener(this, [this] { ToggleValue(); });
}

void ToggleSwitch::SetValue(bool isOn)
{
    // Setting the current value is silent: no OnToggle and no redraw.
    if (isOn == IsOn) return;
    ToggleValue(false);
}

void ToggleSwitch::ToggleValue(bool isButtonPress)
{
    // Flipped before the callback, so listeners read the new state. If one calls SetValue(false)
    // while the switch turns on, IsOn is false again on return and the transition below shows off.
    IsOn = !IsOn;
    // The owner's callback may destroy the switch before the transition below.
    if (!OnToggle(IsOn)) return;
    // A listener that changed the value again decides what is shown.
    DoTransition(IsOn, isButtonPress);
}

float ToggleSwitch::CurrentKnob() const
{
    // Once SetKnob has run, the stored position is used, as it keeps the fraction that whole-pixel
    // geometry loses.
    if (_knobKnown || !_toggleForeground || !_toggleForeground->parentWidget()) return _knob;
    return float(QRectF(_toggleForeground->geometry()).center().x() - _toggleForeground->parentWidget()->width() / 2.0);
}

void ToggleSwitch::SetKnob(float x)
{
    _knob = x;
    _knobKnown = true;
    if (!_toggleForeground) return;
    QWidget* track = _toggleForeground->parentWidget();
    if (!track) return;
    // Converts a centre offset to a left edge: in a track 100 wide, a knob 20 wide at x = 25 goes
    // to 50 + 25 - 10 = 65.
    const int left = int(std::lround(track->width() / 2.0 + x - _toggleForeground->width() / 2.0));
    _toggleForeground->move(left, _toggleForeground->y());
}

void ToggleSwitch::DoTransition(bool isOn, bool isAnimate)
{
    // The two ends mirror each other around the track's centre: with the default, 25 for on and
    // -25 for off.
    const float toKnob = isOn ? _onPosition : -_onPosition;
    const QColor offText = isOn ? _colorInactiveText : _colorActiveText;
    const QColor onText = isOn ? _colorActiveText : _colorInactiveText;
    const QColor track = isOn ? _colorTrueBackground : _colorFalseBackground;
    const QColor knob = isOn ? _colorTrueForeground : _colorFalseForeground;
    // A new change replaces a running animation: one ending later would show the old state.
    _animation.Stop();
    if (!isAnimate) {
        SetKnob(toKnob);
        if (_falseText) _falseText->SetColor(offText);
        if (_trueText) _trueText->SetColor(onText);
        if (_toggleBackground) _toggleBackground->SetColor(track);
        if (_toggleForeground) _toggleForeground->SetColor(knob);
        return;
    }
    _animation = StartTask(Animate(toKnob, offText, onText, track, knob));
}

Task ToggleSwitch::Animate(float toKnob, QColor offText, QColor onText, QColor track, QColor knob)
{
    // Start values come from what is shown now, so a click in mid-slide turns the knob back from
    // where it is.
    const float fromKnob = CurrentKnob();
    const QColor fromOff = _falseText ? _falseText->Color() : offText;
    const QColor fromOn = _trueText ? _trueText->Color() : onText;
    const QColor fromTrack = _toggleBackground ? _toggleBackground->Color() : track;
    const QColor fromKnobColor = _toggleForeground ? _toggleForeground->Color() : knob;
    double elapsed = 0;
    while (elapsed < _fadeDuration) {
        const float t = std::clamp(float(elapsed / _fadeDuration), 0.0f, 1.0f);
        // From -25 to 25, half the duration gives -25 + 50 * 0.5 = 0, the centre.
        SetKnob(fromKnob + (toKnob - fromKnob) * t);
        if (_falseText) _falseText->SetColor(Tween::Lerp(fromOff, offText, t));
        if (_trueText) _trueText->SetColor(Tween::Lerp(fromOn, onText, t));
        if (_toggleBackground) _toggleBackground->SetColor(Tween::Lerp(fromTrack, track, t));
        if (_toggleForeground) _toggleForeground->SetColor(Tween::Lerp(fromKnobColor, knob, t));
        co_await NextFrame();
        elapsed += Time::DeltaTime();  // game time: the switch stands still while it is paused
    }
    // The last frame drawn in the loop falls short of the end, so the exact target is set here.
    SetKnob(toKnob);
    if (_falseText) _falseText->SetColor(offText);
    if (_trueText) _trueText->SetColor(onText);
    if (_toggleBackground) _toggleBackground->SetColor(track);
    if (_toggleForeground) _toggleForeground->SetColor(knob);
}

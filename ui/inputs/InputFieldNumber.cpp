/*
 * Keeps one number in step with a text field and its buttons. Typed text, presses, repeats and
 * wheel steps all end in SetValue, which clamps the number, greys the button at a reached bound,
 * writes the formatted text and raises onEndEdit. The control listens to that same event for the
 * user's edits, so a flag makes it skip the one it raised itself. Start connects the listeners, so
 * the widgets must be set before it.
 */
#include "ui/inputs/InputFieldNumber.h"

#include "engine/core/Time.h"
#include "engine/platform/CultureFormat.h"
#include "engine/widgets/PointerEvents.h"
#include "ui/hover/CustomOutline.h"

#include <QDebug>
#include <QLocale>
#include <cmath>

namespace {
constexpr double HoldDelay = 0.6;
constexpr double RepeatInterval = 0.08;
}

void InputFieldNumber::Start()
{
    if (_min > _max) {
        qWarning().noquote() << "The minimum value is greater than the maximum. Setting min to the same as max";
        _min = _max;
    }
    Bind();
}

void InputFieldNumber::Bind()
{
    if (Answer) Answer->onEndEdit.AddListener(this, [this](const QString&) { UpdateValue(); });
    auto hold = [this](Button* button, int direction) {
        if (!button) return;
        PointerEvents* events = PointerEvents::On(button);
        events->SetWantsPress(true);  // a control only lets it listen; the button still clicks
        events->onDown.AddListener(this, [this, direction](const PointerEventData&) { PointerDown(direction); });
        events->onUp.AddListener(this, [this](const PointerEventData&) { PointerUp(); });
    };
    hold(_decreaseBtn, -1);
    hold(_increaseBtn, +1);
    if (auto* host = qobject_cast<QWidget*>(Host())) {
        PointerEvents* wheel = PointerEvents::On(host);
        wheel->SetWantsScroll(true);
        wheel->onScroll.AddListener(this, [this](const PointerEventData& d) { OnScroll(d); });
    }
}

double InputFieldNumber::ValidateValue(double v)
{
    // A greyed control keeps both buttons off whatever the value.
    if (v <= _min) {
        if (_decreaseBtn) _decreaseBtn->SetInteractable(false);
        v = _min;
    } else if (_decreaseBtn) {
        _decreaseBtn->SetInteractable(_isInteractable);
    }
    // Tested apart from the lower bound, so both buttons go off when _min equals _max.
    if (v >= _max) {
        if (_increaseBtn) _increaseBtn->SetInteractable(false);
        v = _max;
    } else if (_increaseBtn) {
        _increaseBtn->SetInteractable(_isInteractable);
    }
    // Drops the fraction toward zero: 2.9 becomes 2 and -2.9 becomes -2.
    return _numberType == NumberType::Integer ? std::trunc(v) : v;
}

void InputFieldNumber::SetValue(double value)
{
    // NaN fails both bound comparisons and would pass through ValidateValue.
    if (!std::isfinite(value)) value = 0;
    _answerValue = ValidateValue(value);
    const QString text = _numberType == NumberType::Numeric
                             ? CultureFormat::Decimal(_answerValue, _decimalPlaces, 0, true, QLocale())
                             : CultureFormat::Composite(QStringLiteral("{0:0}"), {_answerValue}, QLocale());
    if (!Answer) return;
    Answer->SetText(text);
    // Makes UpdateValue skip the event raised next; otherwise the two would call each other
    // without end. Other listeners still get the text.
    _ignoreEvent = true;
    Answer->onEndEdit.Invoke(text);
}

void InputFieldNumber::UpdateValue()
{
    if (_ignoreEvent) {
        _ignoreEvent = false;
        return;
    }
    bool ok = false;
    const double typed = Answer ? QLocale().toDouble(Answer->Text().trimmed(), &ok) : 0;
    // Text that is no number counts as 0, which SetValue then moves within the bounds.
    SetValue(ok && std::isfinite(typed) ? typed : 0);
}

void InputFieldNumber::SetMin(int value)
{
    _min = value;
    UpdateValue();
}

void InputFieldNumber::SetMax(int value)
{
    _max = value;
    UpdateValue();
}

void InputFieldNumber::SetInteractable(bool value)
{
    _isInteractable = value;
    if (Answer) Answer->SetInteractable(value);
    if (_outline) _outline->SetDisabled(!value);
    // Enabling the control must not wake a button whose bound is reached.
    if (_decreaseBtn) _decreaseBtn->SetInteractable(value && _min < _answerValue);
    if (_increaseBtn) _increaseBtn->SetInteractable(value && _answerValue < _max);
}

void InputFieldNumber::PointerDown(int direction)
{
    if (!_isInteractable) return;
    _btnHeldDownDirection = direction;
    _btnHeldDownStartTime = Time::UnscaledTime();
    // The first step comes at once. Pressed at 10.0 s, the button repeats from the first frame
    // after 10.6 s, then about every 0.08 s at the fastest.
    SetDelta(direction * _step);
}

void InputFieldNumber::PointerUp()
{
    _btnHeldDownDirection = 0;
    // This holds the time of the last repeat; zero lets the next hold repeat as soon as HoldDelay
    // is over.
    _timeSinceLastHeldDownIncrease = 0;
}

void InputFieldNumber::Update()
{
    if (_btnHeldDownDirection == 0 || !_isInteractable) return;
    const double now = Time::UnscaledTime();
    if (now - _btnHeldDownStartTime <= HoldDelay) return;
    // A tiny allowance: 0.08 s made of float frame steps may land a hair short.
    if (now - _timeSinceLastHeldDownIncrease + 1e-6 < RepeatInterval) return;
    _timeSinceLastHeldDownIncrease = now;
    SetDelta(_btnHeldDownDirection * _step);
}

void InputFieldNumber::OnScroll(const PointerEventData& data)
{
    if (!_isInteractable) return;
    SetDelta(data.scrollDelta.y() > 0 ? _step : -_step);
}

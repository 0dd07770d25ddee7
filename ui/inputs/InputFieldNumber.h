#pragma once
// A number field with minus and plus buttons: press-and-hold repeat (real time, so it works
// while the game is paused), a wheel step per notch, bounds that grey out the button at each
// end, and typed text read back in the current culture. Put it on the control's widget and
// set the field, the buttons and the bounds before it starts.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/PointerEventData.h"

#include <QPointer>

class CustomOutline;

enum class NumberType { Integer = 0, Numeric = 1 };

class InputFieldNumber : public Behaviour {
    Q_OBJECT
public:
    QPointer<InputField> Answer;
    QPointer<Button> _decreaseBtn;
    QPointer<Button> _increaseBtn;
    QPointer<CustomOutline> _outline;
    double _min = 0;
    double _max = 0;
    double _step = 1;
    NumberType _numberType = NumberType::Integer;
    int _decimalPlaces = 2;

    void SetValue(double value);
    double GetValue() const { return _answerValue; }
    void IncreaseValue() { SetValue(_answerValue + _step); }
    void DecreaseValue() { SetValue(_answerValue - _step); }
    void SetDelta(double delta) { SetValue(_answerValue + delta); }
    void PointerDown(int direction);
    void PointerUp();
    void OnScroll(const PointerEventData& data);
    void UpdateValue();
    void SetMin(int value);
    void SetMax(int value);
    void SetInteractable(bool value);
    bool IsInteractable() const { return _isInteractable; }
    double ValidateValue(double value);
    int HeldDirection() const { return _btnHeldDownDirection; }

protected:
    void Start() override;
    void Update() override;
    bool WantsFrames() const override { return _btnHeldDownDirection != 0; }  // repeats while held

private:
    void Bind();
    bool _isInteractable = true;
    double _answerValue = 0;
    bool _ignoreEvent = false;
    int _btnHeldDownDirection = 0;
    // Real seconds (double: float sums of 0.07 s frames drift past the 0.08 s repeat step).
    double _btnHeldDownStartTime = 0;
    double _timeSinceLastHeldDownIncrease = 0;
};

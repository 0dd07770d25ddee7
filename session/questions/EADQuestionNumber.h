#pragma once
// A number with minus and plus buttons ("number"): whole numbers, or decimals when the
// template's DataType is exactly "numeric" (the section sets the kind). Every value set is
// clamped to [Min, Max]; typed text is read when editing ends.
#include "session/questions/EADQuestionWidget.h"

#include "ui/inputs/InputFieldNumber.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"

class EADQuestionNumber : public EADQuestionWidget {
    Q_OBJECT
public:
    explicit EADQuestionNumber(QWidget* parent = nullptr);
    QPointer<InputField> _answer;
    QPointer<Button> _decreaseBtn, _increaseBtn;

    Selectable* GetSelectableInput() override { return _answer; }
    bool IsInputValid() override;
    void UpdateValue() override;
    QString GetAnswer() override;
    void AutocompleteAnswer(const QuestionAnswers& answers) override;

    void SetType(NumberType kind);
    NumberType Type() const { return _numberType; }
    void SetValue(double value);
    double Value() const { return _value; }
    void DecreaseValue() { SetValue(_value - 1); }
    void IncreaseValue() { SetValue(_value + 1); }

private:
    QString Pattern() const { return _numberType == NumberType::Numeric ? QStringLiteral("0.00") : QStringLiteral("0"); }
    NumberType _numberType = NumberType::Integer;
    double _value = 0;
};

/*
 * Holds a number in _value and keeps the field and the two stepper buttons in line with it.
 * Typing, stepping and restoring all end in SetValue, which clamps, rounds and redraws. SetType
 * reads the template's limits, so the template must be in place before it runs.
 */
#include "session/questions/EADQuestionNumber.h"

#include "session/questions/QuestionNumbers.h"
#include "ui/builder/Builder.h"

#include <cmath>

EADQuestionNumber::EADQuestionNumber(QWidget* parent) : EADQuestionWidget(parent)
{
    using namespace Builder;
    BuildFrame(Row{PushButton(QStringLiteral("\u2212"), ButtonStyles::Secondary())
                       .FixedWidth(Sizes::StepperButton)
                       .Name(QStringLiteral("Decrease"))
                       .Bind(_decreaseBtn),
                   Field(Styles::Field()).FixedWidth(Sizes::NumberInput).Name(QStringLiteral("Answer")).Bind(_answer),
                   PushButton(QStringLiteral("+"), ButtonStyles::Secondary())
                       .FixedWidth(Sizes::StepperButton)
                       .Name(QStringLiteral("Increase"))
                       .Bind(_increaseBtn),
                   Spacer()}
                   .Spacing(Space::S));
    AddOutline(_answer);
    _answer->onEndEdit.AddListener(this, [this](const QString&) { UpdateValue(); });
    _decreaseBtn->onClick.AddListener(this, [this] { DecreaseValue(); });
    _increaseBtn->onClick.AddListener(this, [this] { IncreaseValue(); });
    for (Button* b : {_decreaseBtn.data(), _increaseBtn.data()}) b->SetKeyboardFocusable(false);
}

void EADQuestionNumber::SetType(NumberType kind)
{
    _numberType = kind;
    // Counts characters from Max, then adds one for a minus sign and three for the decimal point
    // and two decimals. With Min -5, Max 100 and Numeric that is 3 + 1 + 3 = 7, so the field grows
    // by 60.
    int c = int(QString::number(_answerTemplate.Max).size());
    if (_answerTemplate.Min < 0) c += 1;
    if (kind == NumberType::Numeric) c += 3;
    // Room for the longest value the field can hold: ten units a character past the first.
    constexpr int unitsPerCharacter = 10;
    if (c > 1) _answer->setFixedWidth(Sizes::NumberInput + unitsPerCharacter * (c - 1));
    // Starts at 0, or at Min when that is higher: Min -5 gives 0, Min 3 gives 3.
    SetValue(std::max(0, _answerTemplate.Min));
}

void EADQuestionNumber::SetValue(double v)
{
    HideError();
    const double min = _answerTemplate.Min, max = _answerTemplate.Max;
    _decreaseBtn->SetInteractable(v > min);
    const double a = v <= min ? min : v;
    _increaseBtn->SetInteractable(a < max);
    double value = a >= max ? max : a;
    // Cuts towards zero, so 2.7 becomes 2 and -2.7 becomes -2. The limits are whole numbers, so a
    // clamped value stays within them.
    if (_numberType == NumberType::Integer) value = std::trunc(value);
    _value = value;
    _answer->SetTextWithoutNotify(QuestionNumbers::Show(value, Pattern()));
    // A button at its end shows the plain pointer.
    for (Button* b : {_decreaseBtn.data(), _increaseBtn.data()})
        b->setCursor(b->Interactable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Text that can't be read counts as 0 and is then clamped, so with Min 3 it turns into 3.
void EADQuestionNumber::UpdateValue() { SetValue(QuestionNumbers::ReadTyped(_answer->Text()).value_or(0)); }

bool EADQuestionNumber::IsInputValid()
{
    const int min = _answerTemplate.Min, max = _answerTemplate.Max;
    // Limits the wrong way round can't be met by any number, so they are not enforced.
    if (max < min || (min <= _value && _value <= max)) return true;
    ShowError(QStringLiteral("Enter a value between ") + QuestionNumbers::Show(min, Pattern()) + QStringLiteral(" and ") +
              QuestionNumbers::Show(max, Pattern()));
    return false;
}

QString EADQuestionNumber::GetAnswer()
{
    // The answer comes from _value, not from the field, so typed text counts only once UpdateValue
    // has read it.
    return _numberType == NumberType::Numeric ? QuestionNumbers::General(_value) : QuestionNumbers::Answer(_value, "0");
}

void EADQuestionNumber::AutocompleteAnswer(const QuestionAnswers& answers)
{
    const auto stored = GetValueFromDictionary(answers);
    SetValue(stored ? QuestionNumbers::ReadStored(*stored).value_or(0) : 0);
}

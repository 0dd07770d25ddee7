/*
 * Shows a slider with a value label, two end labels and a row of step labels. The slider itself
 * holds the answer, and the other methods read it back from there. Init sets the range and labels
 * from the template, then the start value. Moves by the user arrive in UpdateValue, while values
 * set by code go through SetValue, which does not notify.
 */
#include "session/questions/EADQuestionRange.h"

#include "session/questions/EADQuestionRangeInt.h"
#include "session/questions/QuestionNumbers.h"
#include "ui/builder/Builder.h"

#include <cmath>

EADQuestionRange::EADQuestionRange(QWidget* parent, int stepLabelCount)
    : EADQuestionWidget(parent), _stepLabelCount(stepLabelCount)
{
    using namespace Builder;
    BuildFrame(
        Column{Row{Text({}, TextStyles::Caption()).Bind(_leftLabel),
                   SliderBar(0, 1).Stretch(1).FixedHeight(Sizes::SliderHeight).Name(QStringLiteral("Slider")).Bind(_slider),
                   Text({}, TextStyles::Caption()).Bind(_rightLabel),
                   Text({}, TextStyles::BodyStrong()).Name(QStringLiteral("Value")).Bind(_valueLabel)}
                   .Spacing(Space::M),
               List<StepRow>(_stepLabels,
                             [](StepRow& row) {
                                 return Text({}, TextStyles::Caption())
                                     .TextAlign(Qt::AlignCenter)
                                     .Policy(QSizePolicy::Expanding, QSizePolicy::Preferred)
                                     .Bind(row.text);
                             })
                   .Across()
                   .Name(QStringLiteral("Steps"))}
            .Spacing(Space::XS));
    _slider->onValueChanged.AddListener(this, [this](float) { UpdateValue(); });
}

QStringList EADQuestionRange::StepTexts(int min, int max, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        // Divides by the gaps between labels, one fewer than the labels. Min 0, Max 10 and count 5
        // give steps of 2.5, shown as 0, 2.50, 5, 7.50 and 10. A single label shows Min, which
        // avoids dividing by zero.
        const double value = count > 1 ? min + double(max - min) / (count - 1) * i : min;
        texts << QuestionNumbers::Show(value, value == std::floor(value) ? QStringLiteral("0") : QStringLiteral("0.00"));
    }
    return texts;
}

void EADQuestionRange::Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle)
{
    EADQuestionWidget::Init(question, isSectionMandatory, isSingle);
    const auto [left, right] = EndLabels(question.TitleSecondary);
    _leftLabel->SetText(left);
    _rightLabel->SetText(right);
    // The range comes before SetValue, so the start value meets this question's limits and not the
    // 0 to 1 the slider was built with.
    _slider->SetRange(_answerTemplate.Min, _answerTemplate.Max);
    const QStringList steps = StepTexts(_answerTemplate.Min, _answerTemplate.Max, _stepLabelCount);
    _stepLabels.Fill(steps, [](StepRow& row, const QString& text) { row.text->SetText(text); });
    SetValue(_answerTemplate.Min);
}

void EADQuestionRange::SetValue(double value)
{
    HideError();
    // Setting without notifying keeps UpdateValue from running, which would select the slider when
    // a page is merely filled in or restored.
    _slider->SetValueWithoutNotify(float(value));
    // Reads the slider back instead of using the argument, so the label shows what the slider
    // really holds.
    _valueLabel->SetText(QuestionNumbers::Show(_slider->Value(), QStringLiteral("0.0")));
}

void EADQuestionRange::UpdateValue()
{
    _valueLabel->SetText(QuestionNumbers::Show(_slider->Value(), QStringLiteral("0.0")));
    // Moving the slider also selects it, so the keyboard carries on from there.
    _slider->Select();
}

bool EADQuestionRange::IsInputValid()
{
    const int min = _answerTemplate.Min, max = _answerTemplate.Max;
    const double value = _slider->Value();
    // As long as Max is below Min no value could pass, so the check is skipped.
    if (max < min || (min <= value && value <= max)) return true;
    ShowError(QStringLiteral("Enter a value between %1 and %2").arg(min).arg(max));
    return false;
}

QString EADQuestionRange::GetAnswer() { return QuestionNumbers::Answer(_slider->Value(), QStringLiteral("0.0")); }

void EADQuestionRange::AutocompleteAnswer(const QuestionAnswers& answers)
{
    const auto stored = GetValueFromDictionary(answers);
    SetValue(stored ? QuestionNumbers::ReadStored(*stored).value_or(0) : 0);
}

/*
 * Lays out one button per whole number of the template's range, with a caption under each end.
 * Init creates the options, and both GetAnswer and AutocompleteAnswer work in positions counted
 * from 0.
 */
#include "session/questions/EADQuestionRangeInt.h"

#include "session/questions/EADQuestionSelectSimple.h"
#include "ui/builder/Builder.h"

std::pair<QString, QString> EndLabels(const std::optional<MultiLanguageText>& titleSecondary)
{
    const QStringList parts = CurrentText(titleSecondary).split(',');
    // Parts after the second are dropped: "Low,Mid,High" gives "Low" and "Mid".
    if (parts.size() < 2) return {};
    return {parts[0], parts[1]};
}

EADQuestionRangeInt::EADQuestionRangeInt(QWidget* parent) : EADQuestionChoice(parent)
{
    using namespace Builder;
    BuildFrame(Column{Strip(Layout::Across),
                      Row{Text({}, TextStyles::Caption()).Bind(_leftLabel), Spacer(),
                          Text({}, TextStyles::Caption()).Bind(_rightLabel)}}
                   .Spacing(Space::XS));
}

void EADQuestionRangeInt::Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle)
{
    EADQuestionWidget::Init(question, isSectionMandatory, isSingle);
    const auto [left, right] = EndLabels(question.TitleSecondary);
    _leftLabel->SetText(left);
    _rightLabel->SetText(right);
    QStringList numbers;
    // Min 1 and Max 5 give five buttons, and choosing "3" answers "2", its position. A Max below
    // Min gives none.
    for (int n = _answerTemplate.Min; n <= _answerTemplate.Max; ++n) numbers << QString::number(n);
    MakeOptions(numbers);
}

bool EADQuestionRangeInt::IsInputValid()
{
    if (ChosenIndex() >= 0) return true;
    ShowError(SelectAnOption);
    return false;
}

QString EADQuestionRangeInt::GetAnswer()
{
    const int chosen = ChosenIndex();
    // Empty text keeps "nothing chosen" distinct from position 0.
    return chosen >= 0 ? QString::number(chosen) : QString();
}

void EADQuestionRangeInt::AutocompleteAnswer(const QuestionAnswers& answers)
{
    const auto index = StoredInt(GetValueFromDictionary(answers));
    // A stored position outside the present options is ignored.
    if (index && *index >= 0 && *index < int(_options.size())) RestoreClick(*index);
}

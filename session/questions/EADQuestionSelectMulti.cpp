/*
 * Offers the template's items as a column of options that are switched on and off independently.
 * Its own click handler replaces the base one, and answers are lists of positions that
 * AutocompleteAnswer restores one by one.
 */
#include "session/questions/EADQuestionSelectMulti.h"

EADQuestionSelectMulti::EADQuestionSelectMulti(QWidget* parent) : EADQuestionChoice(parent)
{
    BuildFrame(Strip(Layout::Down));
}

void EADQuestionSelectMulti::Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle)
{
    EADQuestionWidget::Init(question, isSectionMandatory, isSingle);
    MakeOptions(ItemTexts(_answerTemplate));
}

void EADQuestionSelectMulti::OnOptionClicked(int index)
{
    HideError();
    EADQuestionOption* option = _options[std::size_t(index)];
    // Only the clicked option flips; the others keep their state, which is what allows several
    // choices.
    option->SetOn(!option->IsOn());
    TakeFocus(index);
}

bool EADQuestionSelectMulti::IsInputValid()
{
    if (IsOptional || ChosenIndex() >= 0) return true;
    ShowError(SelectAnOption);
    return false;
}

QString EADQuestionSelectMulti::GetAnswer()
{
    QStringList chosen;
    for (std::size_t i = 0; i < _options.size(); ++i)
        if (_options[i]->IsOn()) chosen << QString::number(i);
    // Options 0 and 2 give "0,2"; no choice gives empty text.
    return chosen.join(',');
}

void EADQuestionSelectMulti::AutocompleteAnswer(const QuestionAnswers& answers)
{
    const auto stored = GetValueFromDictionary(answers);
    if (!stored) return;
    for (const QString& part : stored->split(',')) {
        bool ok = false;
        const int index = part.trimmed().toInt(&ok);
        // Each part is judged alone: with three options, "0,x,9" restores only option 0.
        if (ok && index >= 0 && index < int(_options.size())) RestoreClick(index);
    }
}

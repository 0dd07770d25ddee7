/*
 * Builds a two-option choice on the shared strip, with Yes and No made in the order of the Yes and
 * No positions. GetAnswer and AutocompleteAnswer index by those constants, so the texts in Init
 * must keep that order.
 */
#include "session/questions/EADQuestionBoolean.h"

#include "session/questions/EADQuestionSelectSimple.h"

EADQuestionBoolean::EADQuestionBoolean(QWidget* parent) : EADQuestionChoice(parent) { BuildFrame(Strip(Layout::Across)); }

void EADQuestionBoolean::Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle)
{
    EADQuestionWidget::Init(question, isSectionMandatory, isSingle);
    MakeOptions({QStringLiteral("Yes"), QStringLiteral("No")});
}

bool EADQuestionBoolean::IsInputValid()
{
    if (ChosenIndex() >= 0) return true;
    ShowError(SelectAnOption);
    return false;
}

QString EADQuestionBoolean::GetAnswer()
{
    // No is looked at first.
    if (_options[No]->IsOn()) return QStringLiteral("0");
    if (_options[Yes]->IsOn()) return QStringLiteral("1");
    return {};
}

void EADQuestionBoolean::AutocompleteAnswer(const QuestionAnswers& answers)
{
    const auto value = StoredInt(GetValueFromDictionary(answers));
    // Any stored number but 0 restores Yes; without a number neither option is clicked.
    if (value) RestoreClick(*value != 0 ? Yes : No);
}

/*
 * Fills a dropdown from the template's items and stores the selected position as a number, so
 * reordering the items changes what an already stored answer means.
 */
#include "session/questions/EADQuestionList.h"

#include "session/questions/EADQuestionSelectSimple.h"
#include "ui/builder/Builder.h"

EADQuestionList::EADQuestionList(QWidget* parent) : EADQuestionWidget(parent)
{
    using namespace Builder;
    BuildFrame(DropdownList().FixedHeight(Sizes::DropdownHeight).Name(QStringLiteral("Dropdown")).Bind(_dropdown));
}

void EADQuestionList::Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle)
{
    EADQuestionWidget::Init(question, isSectionMandatory, isSingle);
    _dropdown->AddOptions(ItemTexts(_answerTemplate));
}

QString EADQuestionList::GetAnswer() { return QString::number(_dropdown->Value()); }

void EADQuestionList::AutocompleteAnswer(const QuestionAnswers& answers)
{
    // A missing stored answer selects position 0, so restoring also resets an earlier selection.
    _dropdown->SetValue(StoredInt(GetValueFromDictionary(answers)).value_or(0));
}

#pragma once
// A dropdown of the template items ("list"); the answer is the selected position.
#include "session/questions/EADQuestionWidget.h"

#include "engine/widgets/Dropdown.h"

class EADQuestionList : public EADQuestionWidget {
    Q_OBJECT
public:
    explicit EADQuestionList(QWidget* parent = nullptr);
    QPointer<Dropdown> _dropdown;

    void Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle) override;
    Selectable* GetSelectableInput() override { return _dropdown; }
    bool IsInputValid() override { return true; }
    QString GetAnswer() override;
    void AutocompleteAnswer(const QuestionAnswers& answers) override;
};

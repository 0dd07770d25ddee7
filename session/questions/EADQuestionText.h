#pragma once
// Free text ("text", "string", "textmultiline" and any keyword outside the table): trimmed,
// then cut to the template's Max characters (0: no limit).
#include "session/questions/EADQuestionWidget.h"

#include "engine/widgets/InputField.h"

class EADQuestionText : public EADQuestionWidget {
    Q_OBJECT
public:
    EADQuestionText(QWidget* parent, bool multiLine);
    QPointer<InputField> _answer;

    void Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle) override;
    Selectable* GetSelectableInput() override { return _answer; }
    bool IsInputValid() override;
    void UpdateValue() override;
    QString GetAnswer() override { return _answer->Text(); }
    void AutocompleteAnswer(const QuestionAnswers& answers) override;
    void SetValue(const QString& text);

private:
    QString _value;
};

#pragma once
// Multiple choice ("selectmulti"): a click chooses or unchooses its option; the answer is
// the chosen positions in ascending order joined by ",".
#include "session/questions/EADQuestionChoice.h"

class EADQuestionSelectMulti : public EADQuestionChoice {
    Q_OBJECT
public:
    explicit EADQuestionSelectMulti(QWidget* parent = nullptr);

    void Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle) override;
    // A mandatory question needs at least one option (an optional one may stay empty).
    bool IsInputValid() override;
    QString GetAnswer() override;
    void AutocompleteAnswer(const QuestionAnswers& answers) override;

protected:
    void OnOptionClicked(int index) override;
};

#pragma once
// Yes/no ("boolean"): "1" for Yes, "0" for No, the empty text while neither is chosen.
#include "session/questions/EADQuestionChoice.h"

class EADQuestionBoolean : public EADQuestionChoice {
    Q_OBJECT
public:
    explicit EADQuestionBoolean(QWidget* parent = nullptr);
    static constexpr int Yes = 0, No = 1;  // option positions

    void Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle) override;
    bool IsInputValid() override;
    QString GetAnswer() override;
    void AutocompleteAnswer(const QuestionAnswers& answers) override;
};

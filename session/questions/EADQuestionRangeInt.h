#pragma once
// A row of whole-number buttons from Min to Max ("rangeint"), with end labels from the
// question's secondary title; the answer is the chosen button's position, not its number.
#include "session/questions/EADQuestionChoice.h"

class EADQuestionRangeInt : public EADQuestionChoice {
    Q_OBJECT
public:
    explicit EADQuestionRangeInt(QWidget* parent = nullptr);
    QPointer<Label> _leftLabel, _rightLabel;

    void Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle) override;
    bool IsInputValid() override;
    QString GetAnswer() override;
    void AutocompleteAnswer(const QuestionAnswers& answers) override;
};

// "left,right" of a secondary title: both parts, or two empty texts.
std::pair<QString, QString> EndLabels(const std::optional<MultiLanguageText>& titleSecondary);

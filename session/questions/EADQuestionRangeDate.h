#pragma once
// A pair of dates ("rangedate"): two date fields, each with its own calendar and its own
// error; the answer is both texts joined by ",".
#include "session/questions/EADQuestionDate.h"

class EADQuestionRangeDate : public EADQuestionWidget {
    Q_OBJECT
public:
    explicit EADQuestionRangeDate(QWidget* parent = nullptr);
    QPointer<InputField> _answer, _answer2;
    QPointer<Button> _calendarBtn, _calendarBtn2;
    QPointer<Label> _errorText2;
    std::vector<QPointer<CustomOutline>> _answerOutlines2;

    void Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle) override;
    Selectable* GetSelectableInput() override { return _answer; }
    bool IsInputValid() override;
    void UpdateValue() override;
    QString GetAnswer() override { return _answer->Text() + "," + _answer2->Text(); }
    void AutocompleteAnswer(const QuestionAnswers& answers) override;
    // index 0: the first field, 1: the second.
    void SetValue(int index, const QString& text);
    void ShowCalendar(int index);
    void ShowSecondError(const QString& message);
    void HideSecondError();
    bool IsSecondErrorShown() const { return _errorText2 && !_errorText2->isHidden(); }
};

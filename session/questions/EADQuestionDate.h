#pragma once
// A date ("date") and a pair of dates ("rangedate"): typed in one of the four accepted
// forms (ValidationUtils::ValidateDate), shown and answered as "MM/dd/yyyy" in every
// culture, or picked on the calendar.
#include "session/questions/EADQuestionWidget.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"

namespace QuestionDates {
// The field's text for a typed one: the date in the date format, or empty.
QString Normalise(const QString& typed);
bool Reads(const QString& text);
QString Format(QDate date);
// "Select a date (e.g. " + today + ")".
QString Error();
}

class EADQuestionDate : public EADQuestionWidget {
    Q_OBJECT
public:
    explicit EADQuestionDate(QWidget* parent = nullptr);
    QPointer<InputField> _answer;
    QPointer<Button> _calendarBtn;

    void Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle) override;
    Selectable* GetSelectableInput() override { return _answer; }
    bool IsInputValid() override;
    void UpdateValue() override;
    QString GetAnswer() override { return _answer->Text(); }
    void AutocompleteAnswer(const QuestionAnswers& answers) override;
    void SetValue(const QString& text);
    void ShowCalendar();
};

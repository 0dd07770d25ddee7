/*
 * Builds a section of thirteen questions and drives its widgets to fixed answers, so that tests
 * can compare whole answer maps. The section from EveryKind is first turned into widgets, then
 * AnswerEveryKind sets each through its own control, and Answers collects the results by Instance.
 * The question ids tie these steps together: renaming one means changing its branch here and the
 * expected map in the tests that use it.
 */
#pragma once
// A section holding one question of every kind, and a way to answer each as a user would.
#include "tests/session/questions/QuestionFixture.h"

#include "session/questions/EADQuestionChoice.h"
#include "session/questions/EADQuestionNumber.h"
#include "session/questions/EADQuestionRange.h"
#include "session/questions/EADQuestionRangeDate.h"

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"

inline EADSubItem EveryKind()
{
    EADQuestion range = Question("range", "Range", 0, 10);
    range.TitleSecondary = Texts("Calm,Tense", "Calme,Tendu");
    EADQuestion row = Question("row", "RangeInt", 1, 7);
    row.TitleSecondary = Texts("Never,Always", "Jamais,Toujours");
    EADQuestion text = Question("text", "Text", 0, 40);
    text.Placeholder = Texts("Type here", "Tapez ici");
    // The order matters to callers: AnswerStabilityTest takes "decimal" as widget 7 and "range" as
    // widget 8.
    return Section({Question("yesno", "Boolean"),
                    Question("select", "Select", 0, 0, {"Morning", "Afternoon", "Evening"}),
                    Question("multi", "SelectMulti", 0, 0, {"Coffee", "Tea", "Water", "Juice"}),
                    Question("list", "List", 0, 0, {"Home", "Office", "Outside"}),
                    row,
                    Question("scale", "RangeSelect", 0, 10),
                    Question("whole", "Number", 0, 20),
                    Question("decimal", "Number", -10, 5, {}, "numeric"),
                    range,
                    Question("date", "Date"),
                    Question("dates", "RangeDate"),
                    Question("notes", "TextMultiline", 0, 200),
                    text},
                   "Before the session");
}

// Answers every question of EveryKind() through its controls.
inline void AnswerEveryKind(EADSection* section)
{
    for (EADQuestionWidget* w : section->QuestionWidgets) {
        const QString id = w->Instance;
        // Null for widgets that are not option rows, so it is used just in the branches whose ids
        // are built as such.
        auto* choice = qobject_cast<EADQuestionChoice*>(w);
        // ClickOption takes a position, not an answer: position 0 of the yes/no question is Yes,
        // which answers "1".
        if (id == "yesno") choice->ClickOption(0);
        else if (id == "select") choice->ClickOption(2);
        else if (id == "multi") {
            // Clicked in descending order on purpose: the expected answer is "1,3", sorted by
            // position.
            choice->ClickOption(3);
            choice->ClickOption(1);
        } else if (id == "list") qobject_cast<Dropdown*>(w->GetSelectableInput())->SetValue(1);
        else if (id == "row") choice->ClickOption(4);
        else if (id == "scale") choice->ClickOption(7);
        else if (id == "whole") qobject_cast<EADQuestionNumber*>(w)->SetValue(12);
        else if (id == "decimal") qobject_cast<EADQuestionNumber*>(w)->SetValue(3.25);
        else if (id == "range") qobject_cast<EADQuestionRange*>(w)->_slider->SetValue(6.5f);
        else if (id == "date") qobject_cast<InputField*>(w->GetSelectableInput())->SetText("7/4/2024");
        else if (id == "dates") {
            auto* pair = qobject_cast<EADQuestionRangeDate*>(w);
            pair->_answer->SetText("1/2/2024");
            pair->_answer2->SetText("2/14/2024");
        } else if (id == "notes") qobject_cast<InputField*>(w->GetSelectableInput())->SetText("Slept well.\nA bit tired.");
        else if (id == "text") qobject_cast<InputField*>(w->GetSelectableInput())->SetText("  Ready  ");
        // Setting a control's text is not the whole of an entry; this call has the widget take it
        // in, as "  Ready  " becoming "Ready" relies on.
        w->UpdateValue();
    }
}

inline QuestionAnswers Answers(const EADSection* section)
{
    QuestionAnswers answers;
    // The map is keyed by Instance, so two questions with the same id would leave one answer.
    for (EADQuestionWidget* w : section->QuestionWidgets) answers.insert(w->Instance, w->GetAnswer());
    return answers;
}

/*
 * Maps each question keyword to a function that creates its widget. The functions only construct;
 * calling Init with a question is left to whoever creates the widget.
 */
#include "session/questions/EADQuestionTemplates.h"

#include "session/questions/EADQuestionBoolean.h"
#include "session/questions/EADQuestionDate.h"
#include "session/questions/EADQuestionList.h"
#include "session/questions/EADQuestionNumber.h"
#include "session/questions/EADQuestionRange.h"
#include "session/questions/EADQuestionRangeDate.h"
#include "session/questions/EADQuestionRangeInt.h"
#include "session/questions/EADQuestionRangeSelect.h"
#include "session/questions/EADQuestionSelectMulti.h"
#include "session/questions/EADQuestionSelectSimple.h"
#include "session/questions/EADQuestionText.h"

namespace {
// Works for widget classes that can be built from a parent alone. Each call creates a new widget,
// which Qt deletes together with its parent; with a null parent the caller has to delete it.
template <class W>
EADSection::WidgetTemplate Make()
{
    return [](QWidget* parent) -> EADQuestionWidget* { return new W(parent); };
}
}

QHash<QString, EADSection::WidgetTemplate> EADQuestionTemplates::Defaults()
{
    // The two text keywords share one class and differ in its second constructor argument, so they
    // need their own lambdas instead of Make.
    return {
        {"boolean", Make<EADQuestionBoolean>()},
        {"select", Make<EADQuestionSelectSimple>()},
        {"selectmulti", Make<EADQuestionSelectMulti>()},
        {"list", Make<EADQuestionList>()},
        {"rangeint", Make<EADQuestionRangeInt>()},
        {"rangeselect", Make<EADQuestionRangeSelect>()},
        {"number", Make<EADQuestionNumber>()},
        {"range", Make<EADQuestionRange>()},
        {"date", Make<EADQuestionDate>()},
        {"rangedate", Make<EADQuestionRangeDate>()},
        {"textmultiline", [](QWidget* parent) -> EADQuestionWidget* { return new EADQuestionText(parent, true); }},
        {"text", [](QWidget* parent) -> EADQuestionWidget* { return new EADQuestionText(parent, false); }},
    };
}

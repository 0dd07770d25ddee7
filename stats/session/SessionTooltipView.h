#pragma once
// Builds a session tooltip under `parent` (the layer over the chart): the body card with its
// lines and, below it, the pointer. The questionnaire tooltip adds its separator, answer
// lines, comment sections and the button that opens the session.
#include "engine/widgets/Button.h"
#include "stats/session/PointTooltipSession.h"
#include "stats/session/PointTooltipSessionQuestionnaire.h"

namespace SessionTooltipView {
PointTooltipSessionView Build(QWidget* parent);
struct Questionnaire {
    PointTooltipSessionView session;
    PointTooltipQuestionnaireView questionnaire;
    QPointer<Button> TooltipButton;
};
Questionnaire BuildQuestionnaire(QWidget* parent, int answerLines);
}

#pragma once
// The trainee graph's session tooltip with the session's questionnaire answers (those whose
// question has a short title, as many as there are answer lines) and its comment, above the
// answers when there are none, below them otherwise.
#include "stats/session/PointTooltipSession.h"

#include <vector>

struct PointTooltipQuestionnaireView {
    QPointer<QWidget> Separator, QuestionnaireSection, CommentSectionTop, CommentSectionBottom;
    QPointer<Label> CommentTextTop, CommentTextBottom;
    std::vector<QPointer<Label>> QuestionnaireTexts;
};

class PointTooltipSessionQuestionnaire : public PointTooltipSession {
    Q_OBJECT
public:
    PointTooltipSessionQuestionnaire(PointTooltipSessionView built, PointTooltipQuestionnaireView questionnaire);
    const PointTooltipQuestionnaireView questionnaireView;

    void FillTooltip(const SessionPointData& point) override;
};

/*
 * Extends the session tooltip with questionnaire answers and the session's comment. The base class
 * fills the common labels first; the point's Index then finds the session in the store, and its
 * SessionID finds the answers. The usable answers are collected before any label is touched,
 * because their number decides which lines, sections and separator are shown.
 */
#include "stats/session/PointTooltipSessionQuestionnaire.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/RichText.h"
#include "stats/session/EadAnswerText.h"
#include "stats/session/SessionGraphStore.h"

namespace {
void Show(QWidget* w, bool on)
{
    if (w) Engine::SetActive(w, on);
}
}

PointTooltipSessionQuestionnaire::PointTooltipSessionQuestionnaire(PointTooltipSessionView built,
                                                                   PointTooltipQuestionnaireView questionnaire)
    : PointTooltipSession(std::move(built)),
      questionnaireView(std::move(questionnaire))
{}

void PointTooltipSessionQuestionnaire::FillTooltip(const SessionPointData& point)
{
    PointTooltipSession::FillTooltip(point);
    const SessionGraphStore& store = SessionGraphStorePort::Get();
    const std::optional<SessionData> session = store.Session(point.Index);
    if (!session) return;
    const AllEadResult* results = EadAnswerText::Results(store.EadResults());
    const EADResultSession* r = EadAnswerText::FindSession(results, session->SessionID);

    struct Line {
        const EADResultQuestion* question;
        QString answer;
    };
    std::vector<Line> lines;
    const std::size_t room = questionnaireView.QuestionnaireTexts.size();
    if (r)
        for (const EADResultQuestionItem& a : r->Questions) {
            // Only accepted answers use up a line, so with three labels and five usable answers
            // the first three appear, however many unusable ones lie between them.
            if (lines.size() >= room) break;
            const EADResultQuestion* q = EadAnswerText::FindQuestion(results, a.Instance);
            if (!q || EadAnswerText::ShortTitle(*q).isEmpty() || a.Answer.trimmed().isEmpty()) continue;
            lines.push_back({q, EadAnswerText::AnswerText(q, a.Answer)});
        }
    const std::size_t n = lines.size();
    // The loop runs over all the labels, not just the answers found, so that lines filled for a
    // previous session are hidden again.
    for (std::size_t i = 0; i < room; ++i) {
        Label* label = questionnaireView.QuestionnaireTexts[i];
        if (!label) continue;
        if (i >= n) {
            Show(label, false);
            continue;
        }
        const Line& l = lines[i];
        // Title, answer and unit pass through RichText::Literal, while the bold tags are written
        // raw. Title "Sleep", answer "7" and unit "h" read "Sleep:  7 h", bold from the 7 on.
        label->SetText(RichText::Literal(EadAnswerText::ShortTitle(*l.question)) + QStringLiteral(":  <b>") +
                       RichText::Literal(l.answer) + QLatin1Char(' ') +
                       RichText::Literal(EadAnswerText::Text(l.question->Unit)) + QStringLiteral("</b>"));
        Show(label, true);
    }
    Show(questionnaireView.QuestionnaireSection, n >= 1);

    const QString comment = session->sComment;
    // Trimming serves this test only: a comment of mere spaces counts as none, but a real one is
    // shown with its own spacing.
    const bool hasComment = !comment.trimmed().isEmpty();
    const QString shown = RichText::Literal(comment);
    if (!hasComment) {
        Show(questionnaireView.CommentSectionTop, false);
        Show(questionnaireView.CommentSectionBottom, false);
    } else if (n >= 1) {
        if (questionnaireView.CommentTextBottom) questionnaireView.CommentTextBottom->SetText(shown);
        Show(questionnaireView.CommentSectionBottom, true);
        Show(questionnaireView.CommentSectionTop, false);
    } else {
        if (questionnaireView.CommentTextTop) questionnaireView.CommentTextTop->SetText(shown);
        Show(questionnaireView.CommentSectionTop, true);
        Show(questionnaireView.CommentSectionBottom, false);
    }
    Show(questionnaireView.Separator, n >= 1 || hasComment);
}

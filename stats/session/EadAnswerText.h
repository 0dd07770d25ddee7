#pragma once
// How the statistics views show a stored questionnaire answer, and how they find a session's
// answers. Ids compare exactly; a session's id is trimmed first, a result's Instance is used
// as received. A missing reply, Data or list counts as empty.
#include "records/StatsRecords.h"

#include <QString>

namespace EadAnswerText {
const AllEadResult* Results(const std::optional<AllEadResultData>& reply);
const EADResultQuestion* FindQuestion(const AllEadResult* results, const QString& questionInstance);
// The first result whose Instance equals the trimmed session id.
const EADResultSession* FindSession(const AllEadResult* results, const QString& sessionId);
// An option index of a "select" or "list" question names the option whose Sequence is the
// index + 1 (its current-language text); everything else shows the answer as received.
QString AnswerText(const AllEadResult* results, const EADResultQuestionItem& answer);
QString AnswerText(const EADResultQuestion* question, const QString& answer);
// The question's short title in the current language; blank leaves the question out.
QString ShortTitle(const EADResultQuestion& question);
QString Text(const std::optional<MultiLanguageText>& text);
}

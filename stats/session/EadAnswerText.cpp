/*
 * Looks up questions and sessions by a linear search and turns stored answers into display text.
 * The lookups return pointers into the reply, valid only while it lives unchanged, and null for
 * nothing found, which the other functions accept.
 */
#include "stats/session/EadAnswerText.h"

#include <limits>

const AllEadResult* EadAnswerText::Results(const std::optional<AllEadResultData>& reply)
{
    return reply && reply->Data ? &*reply->Data : nullptr;
}

const EADResultQuestion* EadAnswerText::FindQuestion(const AllEadResult* results, const QString& questionInstance)
{
    if (!results) return nullptr;
    for (const EADResultQuestion& q : results->Questions)
        if (q.Instance == questionInstance) return &q;
    return nullptr;
}

const EADResultSession* EadAnswerText::FindSession(const AllEadResult* results, const QString& sessionId)
{
    if (!results) return nullptr;
    const QString id = sessionId.trimmed();
    for (const EADResultSession& s : results->Sessions)
        if (s.Instance == id) return &s;
    return nullptr;
}

// Answers "2" to a "select" question shows the item with Sequence 3. Text that is no number, or an
// index without an item, is shown unchanged.
QString EadAnswerText::AnswerText(const EADResultQuestion* question, const QString& answer)
{
    if (!question || (question->Type != QLatin1String("select") && question->Type != QLatin1String("list")))
        return answer;
    bool ok = false;
    const int i = answer.toInt(&ok);
    // The largest int is refused because i + 1 below would overflow.
    if (!ok || i == std::numeric_limits<int>::max()) return answer;
    for (const AnswerItem& item : question->Items)
        if (item.Sequence == i + 1) return Text(item.Text);
    return answer;
}

QString EadAnswerText::AnswerText(const AllEadResult* results, const EADResultQuestionItem& answer)
{
    // An unknown question comes back as null, and the answer is then shown as received.
    return AnswerText(FindQuestion(results, answer.Instance), answer.Answer);
}

QString EadAnswerText::ShortTitle(const EADResultQuestion& question) { return Text(question.TitleShort); }

QString EadAnswerText::Text(const std::optional<MultiLanguageText>& text)
{
    return text ? text->GetCurrentLangText() : QString();
}

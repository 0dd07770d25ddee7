/*
 * Flattens the wizards' per-step answer maps into a list of keyed entries, and picks out the
 * dual-task answer separately. Format walks pages and steps side by side, so its result depends on
 * both advancing together. DualTaskEntry reads no step map; the caller gives it the chosen text.
 */
#include "session/questionnaires/EADAnswerList.h"

namespace EADAnswerList {
namespace {
const QString kDualTaskPage = QStringLiteral("DT");
}

std::vector<EADAnswer> Format(const std::vector<EADItem>& pages, int stepOffset, const QString& prefix,
                              const std::vector<StepAnswers>& stepAnswers)
{
    const bool dropDualTask = prefix == QLatin1String("pre");
    const QString keyStart = prefix + QLatin1Char('_');
    std::vector<EADAnswer> list;
    int step = stepOffset;
    for (const EADItem& page : pages) {
        // The skip comes before step advances, so a dropped page uses up no step. With stepOffset
        // 1, prefix "pre" and pages DT, A, B, page A reads step 1 and page B step 2.
        if (dropDualTask && page.Type == kDualTaskPage) continue;
        const bool inRange = step >= 0 && step < static_cast<int>(stepAnswers.size());
        // A step outside stepAnswers gives null, and the page's questions still get entries, with
        // their Answer left unset.
        const StepAnswers* answers = inRange ? &stepAnswers[static_cast<std::size_t>(step)] : nullptr;
        ++step;
        for (const EADSubItem& section : page.Items) {
            for (const EADQuestion& question : section.Items) {
                EADAnswer entry;
                entry.Instance = keyStart + question.Instance;
                if (answers) entry.Answer = answers->value(question.Instance).trimmed();
                list.push_back(std::move(entry));
            }
        }
    }
    return list;
}

std::optional<EADAnswer> DualTaskEntry(const std::vector<EADItem>& prePages, const QString& chosenOptionText)
{
    for (const EADItem& page : prePages) {
        if (page.Type != kDualTaskPage) continue;
        // The page's dual-task question; a page that names none by its template uses its first.
        const EADQuestion* first = nullptr;
        const EADQuestion* marked = nullptr;
        for (const EADSubItem& section : page.Items) {
            for (const EADQuestion& question : section.Items) {
                if (!first) first = &question;
                const bool isSelect = question.AnswerTemplateKey &&
                                      question.AnswerTemplateKey->Type.compare(QLatin1String("DTSelect"),
                                                                               Qt::CaseInsensitive) == 0;
                // Only the first DTSelect question counts; later ones are ignored.
                if (isSelect && !marked) marked = &question;
            }
        }
        const EADQuestion* question = marked ? marked : first;
        // A dual-task page without questions is passed over, and the search goes on to the next
        // one.
        if (!question) continue;
        EADAnswer entry;
        entry.Instance = question->Instance;
        entry.Answer = chosenOptionText;
        return entry;
    }
    return std::nullopt;
}

bool IsPresent(const std::optional<EAD>& ead) { return ead && !ead->Instance.isEmpty(); }

bool IsPresent(const std::optional<NextEADInfo>& reply) { return reply && IsPresent(reply->Data); }
}

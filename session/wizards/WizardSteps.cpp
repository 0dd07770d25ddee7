/*
 * Keeps the wizards' rules on answers free of widgets: Store drops blank answers, so the number
 * stored can be compared with a page's question count, and NextMandatoryStep builds on that
 * comparison.
 */
#include "session/wizards/WizardSteps.h"

#include "ui/theme/QuestionPalette.h"

namespace WizardSteps {

void Store(StepAnswers& step, const std::vector<std::pair<QString, QString>>& answers)
{
    for (const auto& [instance, answer] : answers) {
        // Trimming serves the test only; " 5 " is stored with its blanks.
        if (answer.trimmed().isEmpty()) step.remove(instance);
        else step.insert(instance, answer);
    }
}

int QuestionCount(const EADItem& page)
{
    int count = 0;
    for (const EADSubItem& section : page.Items) count += int(section.Items.size());
    return count;
}

// Two answers to three questions are incomplete; a page without questions is complete with no
// answers.
bool IsComplete(const EADItem& page, const StepAnswers& answers) { return answers.size() == QuestionCount(page); }

std::vector<const EADItem*> StepPages(const std::vector<EADItem>& pages)
{
    // The pointers lead into `pages`, so that vector must outlive the result unchanged.
    std::vector<const EADItem*> steps;
    for (const EADItem& page : pages)
        if (page.Type != DualTaskType) steps.push_back(&page);
    return steps;
}

int NextMandatoryStep(const std::vector<const EADItem*>& pages, const AnswerStore& answers, int current)
{
    // Stands in for a step with no stored entry, which then counts as unanswered.
    static const StepAnswers none;
    for (int s = 1; s < int(pages.size()); ++s) {
        if (s == current) continue;
        const EADItem* page = pages[std::size_t(s)];
        if (!page || !page->IsMandatory) continue;
        const auto it = answers.find(s);
        if (!IsComplete(*page, it == answers.end() ? none : it->second)) return s;
    }
    return -1;
}

QString HeaderTitle(const EADItem& page)
{
    QString title = page.Title ? page.Title->GetCurrentLangText() : QString();
    if (title.isEmpty()) title = UntitledPage;
    // The label renders the tag; the colour is the question widgets' error colour.
    if (page.IsMandatory)
        title += QStringLiteral("  <color=%1>REQUIRED</color>").arg(Palette::QuestionError().name(QColor::HexRgb).toUpper());
    return title;
}

std::vector<StepAnswers> ByStep(const AnswerStore& answers, int steps)
{
    // Steps without answers keep an empty entry, so index and step agree; a negative count gives
    // an empty list.
    std::vector<StepAnswers> list(std::size_t(std::max(steps, 0)));
    for (const auto& [step, map] : answers)
        if (step >= 0 && step < steps) list[std::size_t(step)] = map;
    return list;
}
}

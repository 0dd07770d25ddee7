#pragma once
// The wizards' step arithmetic, apart from any screen: the answer store of one step, when a
// page counts as complete, the next mandatory page still to answer, and the page title.
#include "records/EAD.h"

#include <QHash>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace WizardSteps {
// One step's answers: question instance to answer text.
using StepAnswers = QHash<QString, QString>;
// Every step's answers, by step.
using AnswerStore = std::map<int, StepAnswers>;

inline const QString DualTaskType = QStringLiteral("DT");
inline const QString QuestionsType = QStringLiteral("QA");
inline const QString UntitledPage = QStringLiteral("Questionnaire");

// The answers a page's widgets give when it is left, by question instance. A non-blank answer
// replaces the stored one; a blank one removes it, so a cleared text or an unticked choice is
// neither sent nor counted.
void Store(StepAnswers& step, const std::vector<std::pair<QString, QString>>& answers);

// The number of questions over all the page's sections.
int QuestionCount(const EADItem& page);
// A page is complete when its step holds as many answers as it has questions.
bool IsComplete(const EADItem& page, const StepAnswers& answers);

// The pages that are steps: every page whose Type is not "DT", in order.
std::vector<const EADItem*> StepPages(const std::vector<EADItem>& pages);

// The first step from 1 to pages.size() - 1, other than `current`, whose page is mandatory and
// incomplete; -1 when none. pages[s] is the page of step s (pages[0] is unused).
int NextMandatoryStep(const std::vector<const EADItem*>& pages, const AnswerStore& answers, int current);

// The page's title in the current language, "Questionnaire" when blank, and the red
// "REQUIRED" mark after two blanks on a mandatory page.
QString HeaderTitle(const EADItem& page);

// The answer store as the recorder's formatting takes it: index = step.
std::vector<StepAnswers> ByStep(const AnswerStore& answers, int steps);
}

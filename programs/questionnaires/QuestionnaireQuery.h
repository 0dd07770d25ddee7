#pragma once
// Which questionnaires the list shows, in which order, and what each row says. Pure: the list
// hands the lookup's records, its search text and sort value here.
#include "programs/grid/ProgramGridQuery.h"
#include "records/ProgramCatalogue.h"

#include <QLocale>

#include <memory>
#include <utility>
#include <vector>

using QuestionnairePtr = std::shared_ptr<GetOrgProgramsResponseEAD>;

// The questionnaire's title in the current language ("" without one).
QString QuestionnaireTitle(const GetOrgProgramsResponseEAD& ead);

// The lookup's records whose current-language title, lower-cased, holds the search text
// lower-cased (an empty search keeps all), ordered by `sort`: 0 newest first, 1 oldest first
// (an unreadable date is the earliest), 2 title A to Z, 3 title Z to A in `culture`'s order,
// any other value the lookup's order. Stable: equal keys keep the lookup's order.
std::vector<QuestionnairePtr> SelectQuestionnaires(const std::vector<QuestionnairePtr>& lookup, const QString& search,
                                                   int sort, const QLocale& culture = QLocale());

// The questions of a list of pages: over the pages and each page's sections.
int GetNumberOfQuestions(const std::vector<EADItem>& eadItems);

struct QuestionnaireRowLook {
    QString title;
    QString details;  // "4 questions / 2 pages"
    QString date;     // "Default Questionnaire", or the local creation day "MMMM dd, yyyy"
    bool preview[2] = {false, false};  // the pre-session and post-session pages hold a question
    bool used = false;
    QString usage;    // "Used in 3 programs"
    // The catalogue's programs that use it, one entry per title (the first program keeps it).
    std::vector<std::pair<QString, ProgramPtr>> programs;
    bool deletable = false;  // an organisation questionnaire no program uses
};

QuestionnaireRowLook RowLook(const GetOrgProgramsResponseEAD& ead, const std::vector<ProgramPtr>& catalogue);

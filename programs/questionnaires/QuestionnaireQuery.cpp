/*
 * Turns the catalogue's records into what the list shows, keeping no state. SelectQuestionnaires
 * filters and then sorts the shared pointers without changing the records, and RowLook works out
 * the texts and flags of one row from its record and the catalogue's programs. Both read titles
 * through QuestionnaireTitle, so the text searched and sorted is the text the row displays.
 */
#include "programs/questionnaires/QuestionnaireQuery.h"

#include "core/Extensions.h"
#include "programs/catalogue/CreationKey.h"

#include <QCollator>
#include <QSet>

#include <limits>

namespace {
// Only a count of exactly 1 takes the singular, so zero reads "0 questions".
QString Counted(int count, const char* one, const char* many)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

QString CreationDay(const QString& createdOn)
{
    // An unreadable date would read as the first day of year 1.
    if (CreationKey(createdOn) == std::numeric_limits<qint64>::min()) return QStringLiteral("Date unknown");
    return Extensions::ToDateStringPretty(createdOn, QStringLiteral("MMMM dd, yyyy"));
}
}  // namespace

QString QuestionnaireTitle(const GetOrgProgramsResponseEAD& ead)
{
    return ead.Title ? ead.Title->GetCurrentLangText() : QString();
}

std::vector<QuestionnairePtr> SelectQuestionnaires(const std::vector<QuestionnairePtr>& lookup, const QString& search,
                                                   int sort, const QLocale& culture)
{
    const QString needle = search.toLower();
    std::vector<QuestionnairePtr> shown;
    shown.reserve(lookup.size());
    for (const QuestionnairePtr& ead : lookup) {
        // Dropped even under an empty search, so the sort keys below can dereference what is left.
        if (!ead) continue;
        if (!needle.isEmpty() && !QuestionnaireTitle(*ead).toLower().contains(needle)) continue;
        shown.push_back(ead);
    }
    if (shown.size() < 2) return shown;
    const auto date = [](const GetOrgProgramsResponseEAD& e) { return CreationKey(e.CreatedOn); };
    QCollator collator(culture);
    const auto title = [&](const GetOrgProgramsResponseEAD& e) { return collator.sortKey(QuestionnaireTitle(e)); };
    const auto before = [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; };
    // Z to A has its own comparison; reversing an A to Z result would also turn round the records
    // with equal titles.
    const auto after = [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) > 0; };
    switch (sort) {
    case 0: StableSortByKey(shown, date, std::greater<>()); break;
    case 1: StableSortByKey(shown, date, std::less<>()); break;
    case 2: StableSortByKey(shown, title, before); break;
    case 3: StableSortByKey(shown, title, after); break;
    default: break;
    }
    return shown;
}

int GetNumberOfQuestions(const std::vector<EADItem>& eadItems)
{
    // A page whose sections hold 2 and 1 items and a page with one section of 1 give 4; a page
    // without sections adds nothing.
    int count = 0;
    for (const EADItem& page : eadItems)
        for (const EADSubItem& section : page.Items) count += int(section.Items.size());
    return count;
}

QuestionnaireRowLook RowLook(const GetOrgProgramsResponseEAD& ead, const std::vector<ProgramPtr>& catalogue)
{
    QuestionnaireRowLook look;
    look.title = QuestionnaireTitle(ead);
    const int pre = GetNumberOfQuestions(ead.Preitems), post = GetNumberOfQuestions(ead.Postitems);
    look.details = Counted(pre + post, "question", "questions") + QStringLiteral(" / ") +
                   Counted(int(ead.Preitems.size() + ead.Postitems.size()), "page", "pages");
    // Follows the questions, not the pages: a side with one empty page counts in the details but
    // offers no preview.
    look.preview[0] = pre > 0;
    look.preview[1] = post > 0;
    look.date = ead.IsDefault ? QStringLiteral("Default Questionnaire") : CreationDay(ead.CreatedOn);
    look.used = !ead.UsedInVXp.empty();
    // Use is judged by the record's own ids, so a program the catalogue lacks still blocks the
    // deletion.
    look.deletable = !look.used && !ead.IsDefault;
    if (!look.used) return look;
    look.usage = QStringLiteral("Used in ") + Counted(int(ead.UsedInVXp.size()), "program", "programs");
    const QSet<QString> users(ead.UsedInVXp.begin(), ead.UsedInVXp.end());
    QSet<QString> titles;
    for (const ProgramPtr& program : catalogue) {
        // With three ids in the catalogue, two of them sharing a title, the caption says 3
        // programs while the menu gets two entries.
        if (!program || !users.contains(program->Instance) || titles.contains(program->sTitle)) continue;
        titles.insert(program->sTitle);
        look.programs.emplace_back(program->sTitle, program);
    }
    return look;
}

/*
 * Filters and sorts the catalogue for the grid and works out each tile's date text and buttons.
 * SelectPrograms skips null entries, applies the type, archive and title filters together, and
 * sorts what is left. The result shares its records with the catalogue, and neither is modified.
 */
#include "programs/grid/ProgramGridQuery.h"

#include "core/Extensions.h"
#include "programs/catalogue/CreationKey.h"

#include <QCollator>

namespace {
bool KeepType(const GetOrgProgramsResponseVXP& program, int type)
{
    const bool core = program.Category == QLatin1String("core");
    const bool baseline = program.Category == QLatin1String("baseline");
    // Type 2 is defined by exclusion, so a program with an unknown or empty category lands there.
    // The comparison is case-sensitive.
    switch (type) {
    case 0: return core;
    case 1: return baseline;
    case 2: return !core && !baseline;
    default: return true;
    }
}

bool KeepArchive(const GetOrgProgramsResponseVXP& program, int archive)
{
    switch (archive) {
    case 1: return !program.bDeleted;
    case 2: return program.bDeleted;
    default: return true;
    }
}
}  // namespace

std::vector<ProgramPtr> SelectPrograms(const std::vector<ProgramPtr>& catalogue, const ProgramGridChoices& choices,
                                       const QLocale& culture)
{
    // Both sides are lower-cased, so "WARM" finds "Warmup". An empty search keeps every title.
    const QString search = choices.search.toLower();
    std::vector<ProgramPtr> shown;
    shown.reserve(catalogue.size());
    for (const auto& program : catalogue) {
        if (!program || !KeepType(*program, choices.type) || !KeepArchive(*program, choices.archive)) continue;
        if (!search.isEmpty() && !program->sTitle.toLower().contains(search)) continue;
        shown.push_back(program);
    }
    // Nothing to order, so no dates are parsed and no collator is built.
    if (shown.size() < 2) return shown;
    const auto date = [](const GetOrgProgramsResponseVXP& p) { return CreationKey(p.CreatedOn); };
    QCollator collator(culture);
    const auto title = [&](const GetOrgProgramsResponseVXP& p) { return collator.sortKey(p.sTitle); };
    switch (choices.sort) {
    // Descending order uses its own comparison instead of reversing an ascending result, which
    // would also reverse programs with equal keys.
    case 0: StableSortByKey(shown, date, std::greater<>()); break;
    case 1: StableSortByKey(shown, date, std::less<>()); break;
    case 2: StableSortByKey(shown, title, [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; }); break;
    case 3: StableSortByKey(shown, title, [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) > 0; }); break;
    default: break;
    }
    return shown;
}

ProgramTileLook TileLook(const GetOrgProgramsResponseVXP& program, bool advancedAdmin)
{
    ProgramTileLook look;
    look.dateText = program.IsDefault
                        ? QStringLiteral("Default Program")
                        : QLocale::c().toString(Extensions::ToDateTimeAPI(program.CreatedOn, true),
                                                QStringLiteral("d MMMM yyyy"));
    // The default program offers no changes even to an advanced admin. For an archived ordinary
    // program an admin gets all three flags, so the archive button is shown and acts as restore.
    const bool mayChange = advancedAdmin && !program.IsDefault;
    look.showEdit = mayChange;
    look.showArchive = mayChange;
    look.restore = mayChange && program.bDeleted;
    return look;
}

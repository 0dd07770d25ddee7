#include "programs/grid/ProgramGridQuery.h"

#include "core/Extensions.h"
#include "engine/platform/DateTextParser.h"

#include <QCollator>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {
bool KeepType(const GetOrgProgramsResponseVXP& program, int type)
{
    const bool core = program.Category == QLatin1String("core");
    const bool baseline = program.Category == QLatin1String("baseline");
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

// The creation instant of a service date text, as its local time would give it; an unreadable
// date, and the minimum date of default programs, sort as the earliest. Only the instant
// matters for ordering, so the costly conversion to local time is left to the tile's text.
qint64 CreationKey(const QString& text)
{
    constexpr qint64 earliest = std::numeric_limits<qint64>::min();
    const auto parsed = DateTextParser::Parse(text);
    if (!parsed || !parsed->date.isValid() || parsed->date.year() <= 1) return earliest;
    const QDateTime at = parsed->offsetSeconds
                             ? QDateTime(parsed->date, parsed->time, Qt::OffsetFromUTC, *parsed->offsetSeconds)
                             : QDateTime(parsed->date, parsed->time, Qt::UTC);  // no offset: written in UTC
    return at.isValid() ? at.toMSecsSinceEpoch() : earliest;
}

// Sorts `shown` by one key per program, computed once.
template <class Key, class Less>
void SortByKey(std::vector<ProgramPtr>& shown, Key key, Less less)
{
    using K = decltype(key(*shown.front()));
    std::vector<K> keys;
    keys.reserve(shown.size());
    for (const auto& program : shown) keys.push_back(key(*program));
    std::vector<std::size_t> order(shown.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(keys[a], keys[b]); });
    std::vector<ProgramPtr> sorted;
    sorted.reserve(shown.size());
    for (std::size_t at : order) sorted.push_back(std::move(shown[at]));
    shown = std::move(sorted);
}
}  // namespace

std::vector<ProgramPtr> SelectPrograms(const std::vector<ProgramPtr>& catalogue, const ProgramGridChoices& choices,
                                       const QLocale& culture)
{
    const QString search = choices.search.toLower();
    std::vector<ProgramPtr> shown;
    shown.reserve(catalogue.size());
    for (const auto& program : catalogue) {
        if (!program || !KeepType(*program, choices.type) || !KeepArchive(*program, choices.archive)) continue;
        if (!search.isEmpty() && !program->sTitle.toLower().contains(search)) continue;
        shown.push_back(program);
    }
    if (shown.size() < 2) return shown;
    const auto date = [](const GetOrgProgramsResponseVXP& p) { return CreationKey(p.CreatedOn); };
    QCollator collator(culture);
    const auto title = [&](const GetOrgProgramsResponseVXP& p) { return collator.sortKey(p.sTitle); };
    switch (choices.sort) {
    case 0: SortByKey(shown, date, std::greater<>()); break;
    case 1: SortByKey(shown, date, std::less<>()); break;
    case 2: SortByKey(shown, title, [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; }); break;
    case 3: SortByKey(shown, title, [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) > 0; }); break;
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
    const bool mayChange = advancedAdmin && !program.IsDefault;
    look.showEdit = mayChange;
    look.showArchive = mayChange;
    look.restore = mayChange && program.bDeleted;
    return look;
}

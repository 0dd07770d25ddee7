/*
 * Turns the organisation record into sorted copies for the member popups, and programs into
 * dropdown entries. The record itself is never reordered. An entry's index counts in the sorted
 * copy, so the caller must keep that same vector to find the id again.
 */
#include "admin/popups/MemberLists.h"

namespace MemberLists {
namespace {
template <class Row, class Key>
void SortBy(std::vector<Row>& rows, Key key)
{
    // Stable, so rows with equal keys keep the order they have in the record.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) { return key(a) < key(b); });
}
}

std::vector<OrgInfoGroup> Groups(const OrgInfoData& org)
{
    std::vector<OrgInfoGroup> rows = org.OrgGroups;
    SortBy(rows, [](const OrgInfoGroup& g) { return g.GroupName; });
    return rows;
}

std::vector<OrgInfoAdmin> ActiveTrainers(const OrgInfoData& org)
{
    std::vector<OrgInfoAdmin> rows;
    for (const OrgInfoAdmin& a : org.OrgAdmins)
        if (a.CurStatus == QLatin1String("0")) rows.push_back(a);
    SortBy(rows, [](const OrgInfoAdmin& a) { return a.FirstName; });
    return rows;
}

std::vector<OrgInfoProgram> Programs(const OrgInfoData& org)
{
    // A record without a program list gives an empty list.
    std::vector<OrgInfoProgram> rows = org.OrgPrograms.value_or(std::vector<OrgInfoProgram>{});
    SortBy(rows, [](const OrgInfoProgram& p) { return p.sTitle; });
    return rows;
}

std::vector<DropdownSelectItem> ProgramChoices(const std::vector<OrgInfoProgram>& programs)
{
    std::vector<DropdownSelectItem> choices;
    choices.reserve(programs.size());
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const QString& kind = programs[i].Category;
        const bool own = kind == QLatin1String("core") || kind == QLatin1String("baseline");
        // A third program of category "extra" becomes index 2 under "other", while "core" and
        // "baseline" keep their own name.
        choices.push_back({int(i), programs[i].sTitle, own ? kind : QStringLiteral("other")});
    }
    return choices;
}
}

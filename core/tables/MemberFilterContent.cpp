/*
 * Builds the key and label pairs of the member filters, with "ALL" in front as both key and label.
 * Lists taken from the organisation's records pass through Sorted, which orders them by label in
 * the locale's way. The fixed lists keep the order written here. An empty or absent record list
 * still gives the "ALL" entry.
 */
#include "core/tables/MemberFilterContent.h"

#include <QCollator>

#include <algorithm>

namespace {
const QString kAll = QStringLiteral("ALL");

// "ALL", then the entries sorted by label; a stable sort keeps the record's order for equal names.
FilterContent Sorted(std::vector<std::pair<QString, QString>> entries)
{
    QCollator collator;
    // One key per entry is made up front, so the sort compares ready keys and does not collate the
    // labels again each time.
    std::vector<QCollatorSortKey> sortKeys;
    sortKeys.reserve(entries.size());
    for (const auto& e : entries) sortKeys.push_back(collator.sortKey(e.second));
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Positions are sorted, not entries, so that sortKeys[i] keeps belonging to entries[i]. Pear,
    // Apple, Fig start as 0, 1, 2 and end as 1, 2, 0.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sortKeys[a].compare(sortKeys[b]) < 0; });
    FilterContent content;
    content.reserve(entries.size() + 1);
    content.emplace_back(kAll, kAll);
    // Each position occurs once in the order, so no entry is moved from twice.
    for (std::size_t i : order) content.push_back(std::move(entries[i]));
    return content;
}
}

FilterContent MemberFilterContent::Groups(const std::vector<OrgInfoGroup>& groups)
{
    std::vector<std::pair<QString, QString>> entries;
    entries.reserve(groups.size());
    for (const OrgInfoGroup& g : groups) entries.emplace_back(g.Instance, g.GroupName);
    return Sorted(std::move(entries));
}

FilterContent MemberFilterContent::Admins(const std::vector<OrgInfoAdmin>& admins, bool activeOnly)
{
    std::vector<std::pair<QString, QString>> entries;
    entries.reserve(admins.size());
    // With activeOnly, an administrator is kept only at CurStatus "0", the value
    // MemberCells::IsActive tests too. The key is the instance, so two people of the same name
    // stay separate entries.
    for (const OrgInfoAdmin& a : admins)
        if (!activeOnly || a.CurStatus == QLatin1String("0"))
            entries.emplace_back(a.Instance, a.FirstName + QLatin1Char(' ') + a.LastName);
    return Sorted(std::move(entries));
}

FilterContent MemberFilterContent::Programs(const std::optional<std::vector<OrgInfoProgram>>& programs)
{
    std::vector<std::pair<QString, QString>> entries;
    // Programs may be absent altogether; the list is then just "ALL".
    if (programs) {
        entries.reserve(programs->size());
        for (const OrgInfoProgram& p : *programs) entries.emplace_back(p.Instance, p.sTitle);
    }
    return Sorted(std::move(entries));
}

FilterContent MemberFilterContent::Activity()
{
    return {{kAll, kAll},
            {QStringLiteral("0"), QStringLiteral("Pending")},
            {QStringLiteral("1"), QStringLiteral("Active")},
            {QStringLiteral("2"), QStringLiteral("Recently Active")},
            {QStringLiteral("3"), QStringLiteral("Recently Inactive")},
            {QStringLiteral("4"), QStringLiteral("Inactive")}};
}

FilterContent MemberFilterContent::UserType(bool isLocal)
{
    // isLocal changes only the label: the key stays "external" for Remote as well. "baseline" and
    // "external" are the words MemberCells::UserType searches for.
    return {{kAll, kAll},
            {QStringLiteral("full"), QStringLiteral("Full")},
            {QStringLiteral("baseline"), QStringLiteral("Baseline")},
            {QStringLiteral("external"), isLocal ? QStringLiteral("Remote") : QStringLiteral("External")}};
}

FilterContent MemberFilterContent::Status()
{
    // The labels must match those of MemberCells::Status, or the filter and the table would name
    // one state differently.
    return {{kAll, kAll},
            {QStringLiteral("0"), QStringLiteral("Activated")},
            {QStringLiteral("1"), QStringLiteral("Deactivated")},
            {QStringLiteral("2"), QStringLiteral("Awaiting Registration")}};
}

FilterContent MemberFilterContent::Billing()
{
    // The keys follow IsB2B2C as MemberCells::Billing reads it: false is Organization, "0", and
    // true is User, "1".
    return {{kAll, kAll}, {QStringLiteral("0"), QStringLiteral("Organization")}, {QStringLiteral("1"), QStringLiteral("User")}};
}

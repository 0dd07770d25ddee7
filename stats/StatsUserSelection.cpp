/*
 * Turns picks into a pending choice and the applied choice into a query fragment. Picks and chip
 * removals edit only the pending lists; Apply copies them over the applied ones, ResetPending
 * copies them back, and the query reads the applied lists alone. OpenGroup must come before List
 * and before a pick of the "ALL" row, since that row stands for whichever group is open.
 */
#include "stats/StatsUserSelection.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <limits>

namespace {
// Parsed in the C locale, so "12.5" reads the same whatever the system's decimal sign. Text that
// is no number becomes minus infinity: last in HIGH TO LOW, first in LOW TO HIGH.
double Baseline(const GetUsersInGroupUser& user)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(user.fFinalBaseline.trimmed(), &ok);
    return ok ? value : -std::numeric_limits<double>::infinity();
}
}

void StatsUserSelection::SetAllUsers(std::vector<GetUsersInGroupUser> users)
{
    _allUsers = std::move(users);
    // Entry i must stay the lower-case name of _allUsers[i]: Search matches here and returns the
    // user at the same index.
    _allNamesLower.clear();
    _allNamesLower.reserve(_allUsers.size());
    for (const GetUsersInGroupUser& u : _allUsers) _allNamesLower.push_back(FullName(u).toLower());
    _allLoaded = true;
}

void StatsUserSelection::ResetPending()
{
    SelectedUsers = AppliedUsers;
    SelectedGroups = AppliedGroups;
}

void StatsUserSelection::Apply()
{
    AppliedUsers = SelectedUsers;
    AppliedGroups = SelectedGroups;
}

QString StatsUserSelection::GetAppliedUsersForAPI() const
{
    if (!AppliedUsers.empty()) {
        // Only the first entry is tested for "all"; otherwise the ids are joined in picking order,
        // as in "&Users=7,12".
        if (AppliedUsers.front().sVXoUserId == AllId) return QStringLiteral("&Users=all");
        QStringList ids;
        for (const GetUsersInGroupUser& u : AppliedUsers) ids << u.sVXoUserId;
        return QStringLiteral("&Users=") + ids.join(',');
    }
    if (AbleSelectGroups && !AppliedGroups.empty()) {
        QStringList ids;
        for (const StatsPickedGroup& g : AppliedGroups) ids << g.Instance;
        return QStringLiteral("&Groups=") + ids.join(',');
    }
    return {};
}

void StatsUserSelection::OpenGroup(const QString& instance, const QString& name)
{
    CurrentGroupInstance = instance;
    CurrentGroupName = name;
    AvailableUsersInGroup.clear();
}

void StatsUserSelection::List(std::vector<GetUsersInGroupUser> users, const QString& sortBy)
{
    const QString sort = sortBy.isEmpty() ? CurrentSort : sortBy;
    // Sorted before the "ALL" row goes in, so that row stays on top in every order. A sort name
    // that Sort doesn't know leaves the rows as they came.
    Sort(users, sort);
    CurrentSort = sort;
    if (AbleSelectGroups) users.insert(users.begin(), AllRow());
    AvailableUsersInGroup = std::move(users);
}

void StatsUserSelection::Sort(std::vector<GetUsersInGroupUser>& users, const QString& sort)
{
    if (sort == QLatin1String("HIGH TO LOW") || sort == QLatin1String("LOW TO HIGH")) {
        const bool descending = sort.startsWith(QLatin1String("HIGH"));
        std::vector<std::pair<double, GetUsersInGroupUser>> keyed;
        keyed.reserve(users.size());
        // Each baseline is parsed once here, not at every comparison. std::move is only a cast, so
        // Baseline still reads a whole user whichever argument is evaluated first.
        for (GetUsersInGroupUser& u : users) keyed.emplace_back(Baseline(u), std::move(u));
        std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
            return descending ? a.first > b.first : a.first < b.first;
        });
        for (std::size_t i = 0; i < users.size(); ++i) users[i] = std::move(keyed[i].second);
    } else if (sort == QLatin1String("A TO Z") || sort == QLatin1String("Z TO A")) {
        const bool descending = sort.startsWith('Z');
        QCollator collator{QLocale()};
        std::stable_sort(users.begin(), users.end(), [&](const auto& a, const auto& b) {
            // Only first names count: Anna Smith and Anna Brown tie and keep their incoming order
            // in both directions.
            const int c = collator.compare(a.FirstName, b.FirstName);
            return descending ? c > 0 : c < 0;
        });
    }
}

bool StatsUserSelection::IsUserPicked(const QString& id) const
{
    return std::any_of(SelectedUsers.begin(), SelectedUsers.end(), [&](const auto& u) { return u.sVXoUserId == id; });
}

bool StatsUserSelection::IsGroupPicked(const QString& instance) const
{
    return std::any_of(SelectedGroups.begin(), SelectedGroups.end(),
                       [&](const auto& g) { return g.Instance == instance; });
}

bool StatsUserSelection::PickOpenGroup()
{
    // Dropping picked users is already a change, so the result can be true even when no group is
    // added below.
    bool changed = !SelectedUsers.empty();
    SelectedUsers.clear();
    if (CurrentGroupInstance == AllId) {
        if (IsGroupPicked(AllId)) return changed;
        SelectedGroups = {{AllId, AllUsersName}};
        return true;
    }
    // "All Users" and single groups exclude each other: with [all] pending, picking group B leaves
    // [B].
    if (IsGroupPicked(AllId)) {
        std::erase_if(SelectedGroups, [](const auto& g) { return g.Instance == AllId; });
        changed = true;
    }
    if (IsGroupPicked(CurrentGroupInstance) || int(SelectedGroups.size()) >= MaxPicks) return changed;
    SelectedGroups.push_back({CurrentGroupInstance, CurrentGroupName});
    return true;
}

bool StatsUserSelection::PickUser(const GetUsersInGroupUser& user)
{
    if (user.sVXoUserId == AllId) return PickOpenGroup();
    // The refusal comes before the groups are cleared, so a refused pick leaves both lists alone.
    if (int(SelectedUsers.size()) >= MaxPicks || IsUserPicked(user.sVXoUserId)) return false;
    SelectedUsers.push_back(user);
    SelectedGroups.clear();
    return true;
}

void StatsUserSelection::RemoveChip(int index)
{
    if (index < 0) return;
    // The index counts chips, so this must choose between groups and users by the same test as
    // Chips.
    if (ShowsGroups()) {
        if (index < int(SelectedGroups.size())) SelectedGroups.erase(SelectedGroups.begin() + index);
    } else if (index < int(SelectedUsers.size())) {
        SelectedUsers.erase(SelectedUsers.begin() + index);
    }
}

bool StatsUserSelection::IsRowDisabled(const GetUsersInGroupUser& row) const
{
    return row.sVXoUserId == AllId ? IsGroupPicked(CurrentGroupInstance) : IsUserPicked(row.sVXoUserId);
}

QString StatsUserSelection::CounterText() const
{
    // Three groups read "3 GROUPS SELECTED • 7 LEFT"; "All Users" counts as one group.
    if (ShowsGroups())
        return QStringLiteral(" %1 GROUPS SELECTED • %2 LEFT")
            .arg(SelectedGroups.size())
            .arg(MaxPicks - int(SelectedGroups.size()));
    return QStringLiteral(" %1 USERS SELECTED • %2 LEFT").arg(SelectedUsers.size()).arg(MaxPicks - int(SelectedUsers.size()));
}

QStringList StatsUserSelection::Chips() const
{
    QStringList chips;
    if (ShowsGroups())
        for (const StatsPickedGroup& g : SelectedGroups) chips << g.Name;
    else
        for (const GetUsersInGroupUser& u : SelectedUsers) chips << FullName(u);
    return chips;
}

std::vector<GetUsersInGroupUser> StatsUserSelection::Search(const QString& text) const
{
    std::vector<GetUsersInGroupUser> found;
    if (text.trimmed().isEmpty() || !_allLoaded) return found;
    // Blanks are kept in the needle: "ann " finds Ann Lee but not Anna Lee.
    const QString needle = text.toLower();
    for (std::size_t i = 0; i < _allUsers.size() && int(found.size()) < MaxSuggestions; ++i)
        if (_allUsers[i].sVXoUserId != AllId && _allNamesLower[i].contains(needle)) found.push_back(_allUsers[i]);
    return found;
}

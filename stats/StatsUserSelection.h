#pragma once
// The users-and-groups choice of the statistics page: what is picked while the panel is open
// (pending), what the last Apply kept (applied), the open group's list and the search. Up to
// ten users or ten groups, never both. No widgets: StatsUsers draws it.
//
// Unlike the graphs' first design, the users a graph reports it drew are kept apart
// (DrawnUsers): the applied choice stays the one the user made, so a group stays a group in
// the next queries and the next opening of the panel.
#include "records/StatsRecords.h"

#include <QString>
#include <QStringList>
#include <vector>

struct StatsPickedGroup {
    QString Instance;  // "all": every user of the organisation
    QString Name;
    bool operator==(const StatsPickedGroup&) const = default;
};

class StatsUserSelection {
public:
    static constexpr int MaxPicks = 10;
    static constexpr int MaxSuggestions = 5;
    static inline const QString AllId = QStringLiteral("all");
    static inline const QString AllUsersName = QStringLiteral("All Users");

    bool AbleSelectGroups = true;
    std::vector<GetUsersInGroupUser> SelectedUsers;  // pending, in picking order
    std::vector<StatsPickedGroup> SelectedGroups;    // pending, in picking order
    std::vector<GetUsersInGroupUser> AppliedUsers;
    std::vector<StatsPickedGroup> AppliedGroups;
    std::vector<GetUsersInGroupUser> DrawnUsers;  // as the graphs last reported them
    std::vector<GetUsersInGroupUser> AvailableUsersInGroup;  // the open group's rows, "ALL" first
    QString CurrentSort = QStringLiteral("HIGH TO LOW");
    QString CurrentGroupInstance;
    QString CurrentGroupName;

    // Every user of the organisation, once loaded.
    bool HasAllUsers() const { return _allLoaded; }
    const std::vector<GetUsersInGroupUser>& AllUsers() const { return _allUsers; }
    void SetAllUsers(std::vector<GetUsersInGroupUser> users);

    void ResetPending();  // the pending choice becomes the applied one
    void Apply();         // the applied choice becomes the pending one
    QString GetAppliedUsersForAPI() const;
    void RenderUsers(std::vector<GetUsersInGroupUser> users) { DrawnUsers = std::move(users); }

    void OpenGroup(const QString& instance, const QString& name);
    // Lists `users` as the open group's rows: sorted by `sortBy` (empty: the current sort),
    // which becomes the current sort, with the "ALL" row first when groups may be picked.
    void List(std::vector<GetUsersInGroupUser> users, const QString& sortBy = {});
    // Stable: equal keys keep their order. Baselines compare as numbers; one that is no number
    // counts below every number. Names compare by the current culture.
    static void Sort(std::vector<GetUsersInGroupUser>& users, const QString& sort);

    // Picks; each says whether the choice changed (a refused pick changes nothing).
    bool PickOpenGroup();
    bool PickUser(const GetUsersInGroupUser& user);
    void RemoveChip(int index);

    bool IsUserPicked(const QString& id) const;
    bool IsGroupPicked(const QString& instance) const;
    bool ShowsGroups() const { return AbleSelectGroups && !SelectedGroups.empty(); }
    // A row of the open list is shown disabled when what it stands for is picked.
    bool IsRowDisabled(const GetUsersInGroupUser& row) const;
    QString CounterText() const;
    QStringList Chips() const;
    // The first five users whose full name, lower case, holds `text` lower case; none for a
    // text of blanks or before every user is loaded.
    std::vector<GetUsersInGroupUser> Search(const QString& text) const;

    static QString FullName(const GetUsersInGroupUser& user) { return user.FirstName + ' ' + user.LastName; }
    static GetUsersInGroupUser AllRow() { return {AllId, QStringLiteral("ALL"), {}, {}}; }

private:
    std::vector<GetUsersInGroupUser> _allUsers;
    std::vector<QString> _allNamesLower;  // matched per keystroke
    bool _allLoaded = false;
};

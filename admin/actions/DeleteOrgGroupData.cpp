/*
 * Takes groups from the popup or the table's selection through up to two confirmations to a
 * deletion. Submit collects the groups and asks first; CheckDependencies then refuses, deletes at
 * once or asks again, depending on the default group and the number of members to move. The
 * selection travels by value inside the dialog's listeners, while _nbOfSelectedItems and
 * _fromPopup, set in Submit, later choose the wording and whether the popup closes.
 */
#include "admin/actions/DeleteOrgGroupData.h"

#include "admin/actions/SelectionRecords.h"
#include "admin/popups/MemberPopupsStore.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/toasts/ShowToast.h"

#include <QDebug>

#include <algorithm>

void DeleteOrgGroupData::DeleteFromPopup(const OrgGroup& group, PopupManager* popup)
{
    GroupToDelete = group;
    PopupCreateEditGroup = popup;
    Submit();
}

void DeleteOrgGroupData::Submit()
{
    // Without confirmation the dependency check is skipped too, and only a preset group is
    // deleted, never the table's selection.
    if (!NeedsConfirmation) {
        if (GroupToDelete) DeleteItems({*GroupToDelete}, false, QString());
        return;
    }
    std::vector<OrgGroup> list;
    bool allSelected = false;
    QString filters;
    // A preset group with an empty id counts as no group, and the table's selection is used
    // instead.
    _fromPopup = GroupToDelete && !GroupToDelete->Instance.isEmpty();
    if (_fromPopup) {
        list = {*GroupToDelete};
        _nbOfSelectedItems = 1;
    } else {
        if (!Table) return;
        for (const Table::ItemPtr& item : Table->GetSelectedItems(allSelected, filters))
            if (const OrgGroup* group = SelectionRecords::GroupOf(item)) list.push_back(*group);
        // Asked of the table rather than taken from the list's size, because with select-all the
        // list holds exclusions, not the groups to delete.
        _nbOfSelectedItems = Table->CountSelectedItems();
        if (_nbOfSelectedItems <= 0) {
            Toasts::Show(NotificationType::ERROR, QStringLiteral("No groups have been selected."), 8);
            qInfo().noquote() << "No groups selected to delete";
            return;
        }
    }
    Ask(_nbOfSelectedItems > 1 ? QStringLiteral("Are you sure you want to delete these groups?")
                               : QStringLiteral("Are you sure you want to delete this group?"),
        QStringLiteral("DELETE"), false, PopupCreateEditGroup);
    if (PopupConfirm)
        PopupConfirm->OnContinue.AddListener(this, [this, list, allSelected, filters] {
            CheckDependencies(list, allSelected, filters);
        });
}

DeleteOrgGroupData::Check DeleteOrgGroupData::Dependencies(const std::vector<OrgGroup>& list, bool areAllSelected,
                                                           const OrgInfoDetails& details)
{
    Check check;
    // Select-all starts from everyone and subtracts the excluded groups: 3 admins plus 40 users,
    // with a default group of 10 excluded, leaves 33 to move. The default group must be among the
    // exclusions, or it would be deleted with the rest.
    if (areAllSelected) {
        check.users = details.NumAdmins + details.NumUsers;
        const bool keepsDefault = std::any_of(list.begin(), list.end(), [&](const OrgGroup& g) {
            return g.Instance == details.DefaultGroupId;
        });
        for (const OrgGroup& g : list) check.users -= g.NumUsers;
        if (!keepsDefault) {
            check.refused = true;
            check.defaultName = details.DefaultGroupName;
        }
        return check;
    }
    for (const OrgGroup& g : list) {
        if (g.Instance == details.DefaultGroupId) {
            check.refused = true;
            check.defaultName = g.GroupName;
            // Leaves at the first match with a partial user count, so callers must look at refused
            // before users.
            return check;
        }
        // Ticked groups simply add up: 5 and 7 members give 12.
        check.users += g.NumUsers;
    }
    return check;
}

QString DeleteOrgGroupData::RefusalText(const QString& defaultName)
{
    return defaultName.isEmpty() ? QStringLiteral("Cannot delete your default group")
                                 : "Cannot delete [" + defaultName + "] as it is your default group.";
}

QString DeleteOrgGroupData::TransferText(int groups, int users)
{
    // Each noun follows its own count: two groups with one user read "These groups contain 1
    // user."
    return (groups == 1 ? QStringLiteral("This group contains") : QStringLiteral("These groups contain")) + " " +
           QString::number(users) + " user" + (users == 1 ? "" : "s") +
           QStringLiteral(". They will be transferred to your default group.");
}

void DeleteOrgGroupData::CheckDependencies(const std::vector<OrgGroup>& list, bool areAllSelected,
                                           const QString& allSelectedFilters)
{
    const std::optional<OrgInfoData> org = MemberPopupsStorePort::Get().Organization();
    // Without organisation details the default id is empty. Select-all is then refused, since no
    // excluded group with an id can match it, and the dialog names no group.
    const OrgInfoDetails details = org && org->OrgDetails ? *org->OrgDetails : OrgInfoDetails();
    const Check check = Dependencies(list, areAllSelected, details);
    if (check.refused) {
        // "Ok" only closes the dialog: nothing is deleted.
        Ask(RefusalText(check.defaultName), QStringLiteral("Ok"), true, PopupCreateEditGroup);
        return;
    }
    // With nobody to move, the first confirmation is enough.
    if (check.users <= 0) {
        DeleteItems(list, areAllSelected, allSelectedFilters);
        return;
    }
    Ask(TransferText(_nbOfSelectedItems, check.users), QStringLiteral("Continue"), false, PopupCreateEditGroup);
    if (PopupConfirm)
        PopupConfirm->OnContinue.AddListener(this, [this, list, areAllSelected, allSelectedFilters] {
            DeleteItems(list, areAllSelected, allSelectedFilters);
        });
}

void DeleteOrgGroupData::DeleteItems(const std::vector<OrgGroup>& list, bool areAllSelected,
                                     const QString& allSelectedFilters)
{
    DeleteOrgData::DeleteItems();
    const std::optional<OrgInfoData> org = MemberPopupsStorePort::Get().Organization();
    const QString defaultId = org && org->OrgDetails ? org->OrgDetails->DefaultGroupId : QString();
    Selection selection{{}, areAllSelected, allSelectedFilters};
    for (const OrgGroup& g : list) {
        // Whatever the path here, the default group is never sent for deletion.
        if (!areAllSelected && !defaultId.isEmpty() && g.Instance == defaultId) return;
        selection.items << g.Instance;
    }
    if (!areAllSelected && selection.items.isEmpty()) return;
    StartTask(SendDeletion(
        std::move(selection),
        [](Selection s, DataEditManager::OutcomeTextCallback done) {
            // Instance() is used unchecked because SendDeletion returns before calling this
            // function when there is no hub.
            return DataEditManager::Instance()->DeleteGroupsOutcome(std::move(s), std::move(done));
        },
        QStringLiteral("Error delete groups"),
        {TableGroups,
         _nbOfSelectedItems == 1 ? QStringLiteral("Group has been deleted successfully")
                                 : QStringLiteral("Groups have been deleted successfully"),
         _fromPopup ? PopupCreateEditGroup.data() : nullptr}));
}

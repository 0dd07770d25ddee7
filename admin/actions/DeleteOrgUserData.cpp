/*
 * Deletes either one preset member or the table's current selection; the preset member wins when
 * both exist. Submit works out the singular or plural wording and asks, and the confirmation's
 * listener then calls DeleteItem, which reads the selection afresh and starts the deletion task.
 * DeleteFromPopup only stores its member and popup before taking the same route.
 */
#include "admin/actions/DeleteOrgUserData.h"

#include "admin/actions/SelectionRecords.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/toasts/ShowToast.h"

#include <QDebug>

namespace {
// A member with an empty Instance counts as not set, so the table's selection is used instead.
bool IsSet(const std::optional<OrgUser>& member) { return member && !member->Instance.isEmpty(); }
}

QString DeleteOrgUserData::ConfirmText(bool plural)
{
    return plural ? QStringLiteral("ARE YOU SURE YOU WANT TO DELETE THESE USERS? THEY WILL BE REMOVED FROM YOUR "
                                   "ORGANIZATION AND ALL DATA WILL BE GONE")
                  : QStringLiteral("ARE YOU SURE YOU WANT TO DELETE THIS USER? THEY WILL BE REMOVED FROM YOUR "
                                   "ORGANIZATION AND ALL DATA WILL BE GONE");
}

void DeleteOrgUserData::DeleteFromPopup(const OrgUser& member, PopupManager* popup)
{
    UserToDelete = member;
    PopupEditUser = popup;
    Submit();
}

void DeleteOrgUserData::Submit()
{
    if (!NeedsConfirmation) {
        DeleteItem(UserToDelete);
        return;
    }
    bool plural = false;
    if (!IsSet(UserToDelete)) {
        if (!TableUsers || TableUsers->CountSelectedItems() <= 0) {
            // Nothing to delete: no deletion of no ids goes out.
            Toasts::Show(NotificationType::ERROR, QStringLiteral("No users have been selected."), 8);
            return;
        }
        bool allSelected = false;
        QString filters;
        const QStringList& ids = TableUsers->GetSelectedIDs(allSelected, filters);
        // With select-all the ids are the exclusions, so even one id or none is worded in the
        // plural.
        plural = allSelected || ids.size() > 1;
    }
    // Tells one from many and is no true count: five ticked rows give 2.
    _nbOfSelectedItems = plural ? 2 : 1;
    Ask(ConfirmText(plural), QStringLiteral("AGREE"), false, PopupEditUser);
    if (PopupConfirm) PopupConfirm->OnContinue.AddListener(this, [this] { DeleteItem(UserToDelete); });
}

void DeleteOrgUserData::DeleteItem(const std::optional<OrgUser>& item)
{
    DeleteItems();
    Selection selection;
    const bool fromPopup = IsSet(item);
    if (fromPopup) {
        selection.items = {item->Instance};
    } else if (TableUsers) {
        selection = TableUsers->GetSelection();
    }
    // An empty list stops here only without select-all; with it, no ids means that nobody is
    // excluded and the deletion goes ahead.
    if (!fromPopup && !selection.areAllSelected && selection.items.isEmpty()) return;
    const bool plural = selection.areAllSelected || selection.items.size() > 1;
    StartTask(SendDeletion(
        std::move(selection),
        [](Selection s, DataEditManager::OutcomeTextCallback done) {
            return DataEditManager::Instance()->DeleteUsersOutcome(std::move(s), std::move(done));
        },
        QStringLiteral("Error delete users"),
        {TableUsers,
         plural ? QStringLiteral("Users have been deleted successfully") : QStringLiteral("User has been deleted successfully"),
         fromPopup ? PopupEditUser.data() : nullptr}));
}

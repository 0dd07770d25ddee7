#pragma once
// Deletes members: the ticked rows of the users table (bulk placement), or the one member of
// the edit-user popup, after one confirmation. A refusal of the service keeps tables,
// selection and popup and shows its message.
#include "admin/actions/DeleteOrgData.h"
#include "engine/core/Task.h"
#include "records/OrgRecords.h"

#include <optional>

class DeleteOrgUserData : public DeleteOrgData {
    Q_OBJECT
public:
    QPointer<PopupManager> PopupEditUser;  // set when the action sits in that popup
    std::optional<OrgUser> UserToDelete;

    void Submit() override;
    void DeleteItem(const std::optional<OrgUser>& item);
    // The edit popup's delete button: `member` alone, worded in the singular; `popup`
    // closes after the deletion.
    void DeleteFromPopup(const OrgUser& member, PopupManager* popup);

    static QString ConfirmText(bool plural);
};

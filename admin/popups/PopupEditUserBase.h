#pragma once
// What the member and trainer edit popups share: the names, the current address and id, the
// new-address field of the e-mail change, and the error marking.
#include "admin/popups/MemberTables.h"
#include "records/OrgRecords.h"
#include "ui/popups/PopupManager.h"

#include <QColor>

struct MemberFieldView;

class PopupEditUserBase : public PopupManager {
public:
    using PopupManager::PopupManager;
    using PopupManager::ShowPopup;
    virtual void ShowPopup(const OrgUser& /*userData*/) {}
    MemberTablesRefetch RefetchTables;

protected:
    // Names emptied and unmarked, the new address emptied and unmarked, address and id emptied.
    void ResetShared(MemberFieldView& first, MemberFieldView& last, MemberFieldView& emailUpdate,
                     MemberFieldView& email, MemberFieldView& id);
    // Blank names marked, each with its toast; true when both are given.
    bool CheckNames(MemberFieldView& first, MemberFieldView& last);
};

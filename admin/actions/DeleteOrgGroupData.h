#pragma once
// Deletes groups: the ticked rows of the groups table, or the group of the group popup. The
// organisation's default group is never sent: a selection holding it is refused with a
// dialog that names it. Otherwise the members of the deleted groups move to the default
// group, which a second confirmation says when there are any.
#include "admin/actions/DeleteOrgData.h"
#include "engine/core/Task.h"
#include "records/OrgRecords.h"

#include <optional>
#include <vector>

class DeleteOrgGroupData : public DeleteOrgData {
    Q_OBJECT
public:
    std::optional<OrgGroup> GroupToDelete;         // set by the group popup
    QPointer<PopupManager> PopupCreateEditGroup;   // set when the action sits in that popup

    void Submit() override;
    void CheckDependencies(const std::vector<OrgGroup>& list, bool areAllSelected, const QString& allSelectedFilters);
    void DeleteItems(const std::vector<OrgGroup>& list, bool areAllSelected, const QString& allSelectedFilters);
    // The group popup's delete button: `group` alone, in the singular; `popup` closes after.
    void DeleteFromPopup(const OrgGroup& group, PopupManager* popup);

    struct Check {
        bool refused = false;
        QString defaultName;  // the refused default group's name, when known
        int users = 0;        // members that move to the default group
    };
    // With select-all the list holds the excluded groups.
    static Check Dependencies(const std::vector<OrgGroup>& list, bool areAllSelected, const OrgInfoDetails& details);
    static QString RefusalText(const QString& defaultName);
    static QString TransferText(int groups, int users);

private:
    bool _fromPopup = false;
};

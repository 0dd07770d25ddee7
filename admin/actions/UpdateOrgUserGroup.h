#pragma once
// Moves the selection of the users or the trainers table into one group. An owner is
// offered every group; a trainer only the groups whose owner bears their name (the service
// refuses the others anyway). Sits on its button.
#include "admin/actions/UpdateOrgUserBase.h"
#include "records/OrgRecords.h"

class UpdateOrgUserGroup : public UpdateOrgUserBase {
    Q_OBJECT
public:
    QPointer<Table> TableGroups;
    std::vector<OrgInfoGroup> listGroups;  // the groups of the latest opening, as offered

    void Submit() override;
    void UpdateUser(const QStringList& ids, bool areAllSelected, const QString& allSelectedFilters, int index);

    // Sorted by name; for the role "ORG_ADMIN" only those owned by `displayName`.
    static std::vector<OrgInfoGroup> Choices(std::vector<OrgInfoGroup> groups, const QString& role,
                                             const QString& displayName);
    static QString ChoiceText(const OrgInfoGroup& group) { return group.GroupName + " [" + group.Owner + "]"; }
};

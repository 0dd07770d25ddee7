#pragma once
// Gives the selection of the users table one trainer, chosen among the active trainers.
// Sits on its button.
#include "admin/actions/UpdateOrgUserBase.h"
#include "records/OrgRecords.h"

class UpdateOrgUserTrainer : public UpdateOrgUserBase {
    Q_OBJECT
public:
    QPointer<Table> TableAdmins;
    std::vector<OrgInfoAdmin> listTrainers;  // the trainers of the latest opening, as offered

    void Submit() override;
    void UpdateUser(const QStringList& ids, bool areAllSelected, const QString& allSelectedFilters, int index);

    // The active trainers ("0"), sorted by first name.
    static std::vector<OrgInfoAdmin> Choices(std::vector<OrgInfoAdmin> trainers);
};

#pragma once
// The administration pages' view of the running data store.
#include "admin/AdminStore.h"

class DataManagerAdminStore : public AdminStore {
public:
    IApiDataStore* Api() override;
    void RunTask(Task task) override;
    std::optional<AuthData> UserAuthData() const override;
    std::optional<OrgInfoData> OrganizationInfo() const override;
    QDateTime Now() const override;
    void OpenMemberDashboard(const QString& userInstance, std::function<void()> failed) override;
};

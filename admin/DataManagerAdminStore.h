#pragma once
// The administration pages' view of the running data store.
#include "admin/AdminStore.h"

class DataManagerAdminStore final : public AdminStore {
public:
    IApiDataStore* Api() override;
    void RunTask(Task task) override;
    std::optional<AuthData> UserAuthData() const override;
    std::optional<OrgInfoData> OrganizationInfo() const override;
    QDateTime Now() const override;
};

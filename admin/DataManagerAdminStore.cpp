#include "admin/DataManagerAdminStore.h"

#include "core/data/DataManager.h"

IApiDataStore* DataManagerAdminStore::Api() { return DataManager::Instance(); }

void DataManagerAdminStore::RunTask(Task task)
{
    if (DataManager* d = DataManager::Instance()) d->RunTask(std::move(task));
}

std::optional<AuthData> DataManagerAdminStore::UserAuthData() const
{
    const DataManager* d = DataManager::Instance();
    if (!d || !d->UserAuthData) return std::nullopt;
    return *d->UserAuthData;
}

std::optional<OrgInfoData> DataManagerAdminStore::OrganizationInfo() const
{
    const DataManager* d = DataManager::Instance();
    if (!d || !d->OrganizationInfo) return std::nullopt;
    return *d->OrganizationInfo;
}

QDateTime DataManagerAdminStore::Now() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->CurrentLocalTime ? d->CurrentLocalTime() : QDateTime::currentDateTime();
}

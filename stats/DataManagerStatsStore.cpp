#include "stats/DataManagerStatsStore.h"

#include "core/data/DataManager.h"

QDateTime DataManagerStatsStore::Now() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->CurrentLocalTime ? d->CurrentLocalTime() : QDateTime::currentDateTime();
}

std::optional<std::vector<OrgInfoGroup>> DataManagerStatsStore::OrgGroups() const
{
    const DataManager* d = DataManager::Instance();
    if (!d || !d->OrganizationInfo) return std::nullopt;
    return d->OrganizationInfo->OrgGroups;
}

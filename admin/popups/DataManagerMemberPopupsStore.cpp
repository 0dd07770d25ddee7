/*
 * Answers the member popups' questions from the running DataManager, reading it afresh on each
 * call and giving an empty value, or false for offline, while there is no instance.
 */
#include "admin/popups/DataManagerMemberPopupsStore.h"

#include "core/data/DataManager.h"
#include "core/reports/ContentAddress.h"

std::optional<OrgInfoData> DataManagerMemberPopupsStore::Organization() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->OrganizationInfo : std::nullopt;
}

UserInfo DataManagerMemberPopupsStore::SignedInUser() const
{
    const DataManager* d = DataManager::Instance();
    // The user info and its data are both optional, so each is tested before the dereference; a
    // missing one gives a default user.
    if (!d || !d->AllUserInfo || !d->AllUserInfo->Data) return {};
    return *d->AllUserInfo->Data;
}

QString DataManagerMemberPopupsStore::Role() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->UserAuthData ? d->UserAuthData->role : QString();
}

bool DataManagerMemberPopupsStore::IsOffline() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->UseConfigType == DataManager::ConfigType::Offline;
}

QString DataManagerMemberPopupsStore::TemplateHost() const
{
    const DataManager* d = DataManager::Instance();
    if (!d) return {};
    const Result<QString> host =
        ContentAddress::For(DataManager::ConfigTypeName(d->UseConfigType), d->ConfigData.WebserviceURL);
    if (!host) return {};
    // Trailing slashes go, so a caller can append a path that starts with one without doubling it.
    QString address = host.Value();
    while (address.endsWith('/')) address.chop(1);
    return address;
}

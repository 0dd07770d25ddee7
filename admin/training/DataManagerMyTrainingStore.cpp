/*
 * Gives the training page access to the user, organisation and programs held by DataManager. Reads
 * return copies, or an empty value when something is absent; writes change only the cached data
 * and are dropped when their target is missing.
 */
#include "admin/training/DataManagerMyTrainingStore.h"

#include "core/data/DataManager.h"

namespace {
// Points into the store's own record so that the setters can change it in place. Use it at once
// and don't keep it, as replacing AllUserInfo would leave it dangling.
UserInfo* SignedIn()
{
    DataManager* d = DataManager::Instance();
    return d && d->AllUserInfo && d->AllUserInfo->Data ? &*d->AllUserInfo->Data : nullptr;
}
}

bool DataManagerMyTrainingStore::HasStore() const { return DataManager::Instance() != nullptr; }

QString DataManagerMyTrainingStore::UserId() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->UserAuthData ? d->UserAuthData->user_id : QString();
}

std::optional<UserInfo> DataManagerMyTrainingStore::User() const
{
    const UserInfo* user = SignedIn();
    return user ? std::optional<UserInfo>(*user) : std::nullopt;
}

std::optional<OrgInfoData> DataManagerMyTrainingStore::Organization() const
{
    const DataManager* d = DataManager::Instance();
    // Empty both without a store and without a record; HasStore tells the two apart.
    return d ? d->OrganizationInfo : std::nullopt;
}

std::optional<UserProgramInfo> DataManagerMyTrainingStore::UserPrograms() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->UserProgramInfo : std::nullopt;
}

void DataManagerMyTrainingStore::SetGroupId(const QString& groupId)
{
    if (UserInfo* user = SignedIn()) user->GroupId = groupId;
}

void DataManagerMyTrainingStore::SetCurrentProgram(const QString& position)
{
    if (UserInfo* user = SignedIn()) user->iCurVXp = position;
}

void DataManagerMyTrainingStore::KeepUserPrograms(const UserProgramInfo& programs)
{
    // Replaces the whole cached value; nothing is merged.
    if (DataManager* d = DataManager::Instance()) d->UserProgramInfo = programs;
}

void DataManagerMyTrainingStore::ClearNextSessionInfo()
{
    if (DataManager* d = DataManager::Instance()) d->NextSessionInfo.reset();
}

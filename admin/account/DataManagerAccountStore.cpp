/*
 * Reaches the cached profile through one helper, CachedProfile, which both the copying read and
 * the in-place change go through, so they agree on when a profile exists.
 */
#include "admin/account/DataManagerAccountStore.h"

#include "core/data/DataManager.h"

namespace {
UserInfo* CachedProfile()
{
    DataManager* d = DataManager::Instance();
    if (!d || !d->AllUserInfo || !d->AllUserInfo->Data) return nullptr;
    // Points into the store's own record, so an edit through it is seen by later reads. Use it at
    // once and don't keep it.
    return &*d->AllUserInfo->Data;
}
}

std::optional<UserInfo> DataManagerAccountStore::Profile() const
{
    const UserInfo* profile = CachedProfile();
    return profile ? std::optional<UserInfo>(*profile) : std::nullopt;
}

void DataManagerAccountStore::ChangeProfile(const std::function<void(UserInfo&)>& change)
{
    if (UserInfo* profile = CachedProfile()) change(*profile);
}

bool DataManagerAccountStore::IsOffline() const
{
    const DataManager* d = DataManager::Instance();
    // With no store running the answer is false, the same as the base class default.
    return d && d->UseConfigType == DataManager::ConfigType::Offline;
}

void DataManagerAccountStore::RunTask(Task task)
{
    if (DataManager* d = DataManager::Instance()) d->RunTask(std::move(task));
}

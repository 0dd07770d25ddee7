/*
 * Forwards the coach page's requests to DataManager, looking the instance up again on every call
 * and falling back to an empty answer when it is absent.
 */
#include "admin/coach/DataManagerCoachStore.h"

#include "core/data/DataManager.h"

std::optional<UserInfo> DataManagerCoachStore::User() const
{
    const DataManager* d = DataManager::Instance();
    if (!d || !d->AllUserInfo || !d->AllUserInfo->Data) return std::nullopt;
    // Returns a copy, so a later change to the cached record does not show in it.
    return *d->AllUserInfo->Data;
}

void DataManagerCoachStore::KeepBusinessSiteAddress(const QString& address)
{
    DataManager* d = DataManager::Instance();
    if (d && d->AllUserInfo && d->AllUserInfo->Data) d->AllUserInfo->Data->BexaloBusinessSiteAddress = address;
}

QString DataManagerCoachStore::PartnerReferralDomain() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->ConfigData.PartnerReferralDomain : QString();
}

void DataManagerCoachStore::PAPSignOn(std::function<void()> ended)
{
    DataManager* d = DataManager::Instance();
    if (!d) {
        // With no data manager the callback still runs, so a caller waiting for the end is
        // released.
        if (ended) ended();
        return;
    }
    d->PAPSignOn(std::move(ended));
}

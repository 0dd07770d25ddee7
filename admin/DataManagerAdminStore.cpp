/*
 * Answers each request by looking up the DataManager instance afresh, keeping no pointer between
 * calls. Reads hand back copies, or nullopt when the store or the record is absent, and a task is
 * passed on just when a store is there to own it.
 */
#include "admin/DataManagerAdminStore.h"

#include "core/data/DataManager.h"
#include "core/tables/MemberDashboard.h"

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
    // CurrentLocalTime is a replaceable function that may be unset, so both it and the store are
    // tested before the system clock steps in.
    return d && d->CurrentLocalTime ? d->CurrentLocalTime() : QDateTime::currentDateTime();
}

void DataManagerAdminStore::OpenMemberDashboard(const QString& userInstance, std::function<void()> failed)
{
    const bool opening = MemberDashboard::Open(
        userInstance,
        [](DataManager& d) {
            d.PreviousOrgDashPage = OrgDashboardPage::Home;
            d.PreviousEnduserDashPage = EnduserDashboardPage::Home;
        },
        failed);
    // A false return means the opening never began, so the callback runs here. It was passed to
    // Open without std::move because this line may still need it.
    if (!opening && failed) failed();
}

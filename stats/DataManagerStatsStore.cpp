/*
 * Answers the statistics page from the DataManager singleton, and from the organisation dashboard
 * for the fake-data flag. The instance is looked up anew on each call and may be absent, so each
 * method has its own fallback: an empty value, false, a failed Result or, for the clock, the
 * system time.
 */
#include "stats/DataManagerStatsStore.h"

#include "core/data/DataManager.h"
#include "core/data/IOrganizationDashboard.h"
#include "core/reports/ContentAddress.h"
#include "core/reports/ReportAddress.h"

QDateTime DataManagerStatsStore::Now() const
{
    const DataManager* d = DataManager::Instance();
    // The store's own clock goes first when one is set.
    return d && d->CurrentLocalTime ? d->CurrentLocalTime() : QDateTime::currentDateTime();
}

std::optional<std::vector<OrgInfoGroup>> DataManagerStatsStore::OrgGroups() const
{
    const DataManager* d = DataManager::Instance();
    // No organisation info gives nullopt, which callers can tell from an organisation with an
    // empty group list.
    if (!d || !d->OrganizationInfo) return std::nullopt;
    return d->OrganizationInfo->OrgGroups;
}

QString DataManagerStatsStore::Role() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->UserAuthData ? d->UserAuthData->role : QString();
}

bool DataManagerStatsStore::IsSuperAdmin() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->IsSuperAdmin();
}

bool DataManagerStatsStore::IsOffline() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->UseConfigType == DataManager::ConfigType::Offline;
}

bool DataManagerStatsStore::UseFakeStatsData() const
{
    const IOrganizationDashboard* home = OrganizationDashboardPort::Current();
    // Without a dashboard the answer is true, unlike the other flags, which fall back to false.
    return !home || home->UseFakeStatsData();
}

QString DataManagerStatsStore::SignedInName() const
{
    const DataManager* d = DataManager::Instance();
    if (!d || !d->AllUserInfo || !d->AllUserInfo->Data) return {};
    return d->AllUserInfo->Data->sFirstName + " " + d->AllUserInfo->Data->sLastName;
}

Result<QString> DataManagerStatsStore::ReportAddress() const
{
    const DataManager* d = DataManager::Instance();
    if (!d) return Result<QString>::Fail("no data store");
    // The address depends on both the configuration type's name and the configured service URL.
    return ReportAddress::For(DataManager::ConfigTypeName(d->UseConfigType), d->ConfigData.WebserviceURL);
}

Result<QString> DataManagerStatsStore::ContentAddress() const
{
    const DataManager* d = DataManager::Instance();
    if (!d) return Result<QString>::Fail("no data store");
    return ContentAddress::For(DataManager::ConfigTypeName(d->UseConfigType), d->ConfigData.WebserviceURL);
}

bool DataManagerStatsStore::RunTask(Task& task)
{
    DataManager* d = DataManager::Instance();
    // Checked before the move, so after false the caller's task is untouched and can still be
    // used.
    if (!d) return false;
    d->RunTask(std::move(task));
    return true;
}

void DataManagerStatsStore::OpenUserDashboard(const QString& userId)
{
    // Without a data store the request is dropped silently.
    if (DataManager* d = DataManager::Instance())
        d->LoadOtherUserEnduserDashboard(userId, OrgDashboardPage::Stats, OrgDashboardOrgSectionPage::Enduser);
}

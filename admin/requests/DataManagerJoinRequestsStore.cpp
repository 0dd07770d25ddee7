/*
 * Adds accepted users to the organisation record in memory and redraws the home's figures.
 */
#include "admin/requests/DataManagerJoinRequestsStore.h"

#include "core/data/DataManager.h"
#include "core/data/IOrganizationDashboard.h"

std::optional<int> DataManagerJoinRequestsStore::AddMembers(int count)
{
    DataManager* d = DataManager::Instance();
    if (!d || !d->OrganizationInfo || !d->OrganizationInfo->OrgDetails) return std::nullopt;
    // A reference, so the addition changes the record itself before ShowOrgStats runs.
    int& members = d->OrganizationInfo->OrgDetails->NumUsers;
    members += count;
    if (IOrganizationDashboard* home = OrganizationDashboardPort::Current()) home->ShowOrgStats();
    return members;
}

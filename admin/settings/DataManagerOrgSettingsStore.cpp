/*
 * Reads the organisation record from DataManager and writes saved settings back into its cached
 * copies. Without a DataManager, reading gives nothing and saving does nothing.
 */
#include "admin/settings/DataManagerOrgSettingsStore.h"

#include "core/data/DataManager.h"
#include "core/data/IOrganizationDashboard.h"

std::optional<OrgInfoData> DataManagerOrgSettingsStore::OrganizationInfo() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->OrganizationInfo : std::nullopt;
}

void DataManagerOrgSettingsStore::KeepSavedSettings(const SavedOrgSettings& saved)
{
    DataManager* d = DataManager::Instance();
    if (!d) return;
    if (d->OrganizationInfo) {
        std::optional<OrgInfoDetails>& details = d->OrganizationInfo->OrgDetails;
        // A record that arrived without details gets an empty set first, so the saved values have
        // somewhere to go.
        if (!details) details = OrgInfoDetails{};
        details->OrgName = saved.OrgName;
        details->DefaultVXpInstance = saved.DefaultVXpInstance;
        details->DefaultGroupId = saved.DefaultGroupId;
        details->DefaultGroupName = saved.DefaultGroupName;
        details->DefaultTarget = saved.DefaultTarget;
        details->DefaultThreshold = saved.DefaultThreshold;
        details->DefaultTrialDuration = saved.DefaultTrialDuration;
        details->IsOptInLeaderboard = saved.IsOptInLeaderboard;
    }
    // The leaderboard choice is also held in the user's profile, which is updated even when no
    // organisation record is cached.
    if (d->AllUserInfo && d->AllUserInfo->Data) d->AllUserInfo->Data->IsOptInLeaderboard = saved.IsOptInLeaderboard;
    // Comes after the writes, so the dashboard is refreshed with the new values in place.
    if (IOrganizationDashboard* dashboard = OrganizationDashboardPort::Current()) dashboard->ShowOrgStats();
}

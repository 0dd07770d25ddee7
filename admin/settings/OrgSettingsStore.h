#pragma once
// What the organisation settings form reads from and asks of the session's data store: the
// organisation record, and after a successful save the saved values written into the cached
// record and profile, with the dashboard menu showing the name. DataManagerOrgSettingsStore
// connects it to DataManager and app/ installs it; the defaults describe no store.
#include "engine/core/Port.h"
#include "records/OrgRecords.h"

#include <optional>

struct SavedOrgSettings {
    QString OrgName, DefaultVXpInstance, DefaultGroupId, DefaultGroupName;
    int DefaultTarget = 0;
    float DefaultThreshold = 0;
    int DefaultTrialDuration = 0;
    bool IsOptInLeaderboard = false;
};

class OrgSettingsStore {
public:
    virtual ~OrgSettingsStore() = default;
    virtual std::optional<OrgInfoData> OrganizationInfo() const { return std::nullopt; }
    // Into the record current now (a reload in flight replaces it with the service's values).
    virtual void KeepSavedSettings(const SavedOrgSettings&) {}
};

using OrgSettingsStorePort = Port<OrgSettingsStore>;

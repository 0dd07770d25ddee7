#pragma once
// The settings form's view of the running data store.
#include "admin/settings/OrgSettingsStore.h"

class DataManagerOrgSettingsStore : public OrgSettingsStore {
public:
    std::optional<OrgInfoData> OrganizationInfo() const override;
    void KeepSavedSettings(const SavedOrgSettings& saved) override;
};

#pragma once
// What the data store asks of the organisation dashboard's controller, which lives in a
// higher layer: its component implements this beside its component base, and the data store
// finds it among the loaded scenes.
class IOrganizationDashboard {
public:
    virtual ~IOrganizationDashboard() = default;
    // Refreshes the statistics block (it requests its own figures).
    virtual void RefreshOrganizationHomeStats() = 0;
    // Writes the organisation's name and counts from DataManager::OrganizationInfo.
    virtual void ShowOrgStats() = 0;
};

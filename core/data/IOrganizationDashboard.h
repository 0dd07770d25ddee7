#pragma once
// What the data store asks of the organisation dashboard's controller, which lives in a
// higher layer: its component implements this beside its component base and registers itself
// while it lives, so the data store reaches it without searching the scenes.
#include <QPointer>

class Behaviour;

class IOrganizationDashboard {
public:
    virtual ~IOrganizationDashboard() = default;
    // Refreshes the statistics block (it requests its own figures).
    virtual void RefreshOrganizationHomeStats() = 0;
    // Writes the organisation's name and counts from DataManager::OrganizationInfo.
    virtual void ShowOrgStats() = 0;
    // True until the service has reported a user of the organisation with a baseline: the
    // statistics page shows demo data behind its blocker meanwhile.
    virtual bool UseFakeStatsData() const { return true; }
};

// The loaded organisation dashboards, oldest first. A dashboard is held by its component's weak
// handle, so one whose scene has gone is never returned. Main loop only.
namespace OrganizationDashboardPort {
// `component` is the Behaviour that carries `dashboard` (usually the same object).
void Register(Behaviour* component, IOrganizationDashboard* dashboard);
// The first registered dashboard still alive; none when no such scene is loaded.
IOrganizationDashboard* Current();
// The component of Current(), for callers that keep a weak handle across a reply.
QPointer<Behaviour> CurrentComponent();
}

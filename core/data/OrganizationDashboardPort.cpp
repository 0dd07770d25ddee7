/*
 * Keeps dashboards in registration order and finds the first one alive. Both lookups share
 * First(), so called back to back they describe the same entry; entries whose component is gone
 * are dropped during a lookup.
 */
#include "core/data/IOrganizationDashboard.h"

#include "engine/core/Behaviour.h"

#include <utility>
#include <vector>

namespace {
struct Entry {
    QPointer<Behaviour> component;
    IOrganizationDashboard* dashboard = nullptr;
    bool Alive() const { return component && !component->IsDestroyed(); }
};

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

// The pointer refers into the vector, so use it before the next Register or First() call can move
// the entries.
const Entry* First()
{
    std::vector<Entry>& entries = Entries();
    std::erase_if(entries, [](const Entry& e) { return !e.component; });
    for (const Entry& e : entries)
        if (e.Alive()) return &e;
    return nullptr;
}
}

void OrganizationDashboardPort::Register(Behaviour* component, IOrganizationDashboard* dashboard)
{
    if (!component || !dashboard) return;
    Entries().push_back({component, dashboard});
}

IOrganizationDashboard* OrganizationDashboardPort::Current()
{
    const Entry* e = First();
    return e ? e->dashboard : nullptr;
}

QPointer<Behaviour> OrganizationDashboardPort::CurrentComponent()
{
    const Entry* e = First();
    return e ? e->component : QPointer<Behaviour>();
}

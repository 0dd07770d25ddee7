#pragma once
// The organisation dashboard's widgets as the screen builder makes them (PopulateOrganizationDashboard
// wires them): the chrome with the header's actions and the page tabs, the home, the help page
// and the host of the feature pages.
#include "dashboards/PopulateOrganizationDashboard.h"

#include <memory>

class Scene;

namespace OrganizationDashboardLayout {
// Fills every widget of `view`; the chrome holds them.
std::unique_ptr<DashboardChrome> Make(Scene& scene, OrganizationDashboardView& view);
}

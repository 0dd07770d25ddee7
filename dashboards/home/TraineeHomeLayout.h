#pragma once
// The trainee dashboard's widgets as the screen builder makes them (PopulateEndUserDashboard::Build
// wires them): the chrome with the header's extras and the menu, the home, the leaderboard
// panel, the help page and the host of the feature pages.
#include "dashboards/PopulateEndUserDashboard.h"

#include <memory>

class Scene;

namespace TraineeHomeLayout {
// Fills every widget of `view`, the leaderboard switch and the locks' tooltips; the chrome holds them.
std::unique_ptr<DashboardChrome> Make(Scene& scene, EndUserDashboardView& view);
}

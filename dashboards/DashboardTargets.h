#pragma once
// The controls of the dashboards that tours point at (the service names them by these ids),
// each with the auto-completion that dismisses its highlight once the user has done what it
// shows.
struct EndUserDashboardView;
struct OrganizationDashboardView;

namespace DashboardTargets {
inline constexpr const char* Start = "Start";                     // the start-session button
inline constexpr const char* OpenTraining = "OpenTraining";       // the open-training page's button
inline constexpr const char* InitialBaseline = "InitialBaseline"; // the sessions-completed figure
inline constexpr const char* OrgPage = "OrgPage";                 // the members figure

void PlaceTrainee(const EndUserDashboardView& view);
void PlaceOrganisation(const OrganizationDashboardView& view);
}

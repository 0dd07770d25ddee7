#pragma once
// The controls of the dashboards that tours point at (the service names them by these ids),
// each with the auto-completion that dismisses its highlight once the user has done what it
// shows. Pages that other folders build are found by their object names.
class QWidget;
struct EndUserDashboardView;
struct OrganizationDashboardView;

namespace DashboardTargets {
inline constexpr const char* Start = "Start";                     // the start-session button
inline constexpr const char* OpenTraining = "OpenTraining";       // the open-training page's button
inline constexpr const char* InitialBaseline = "InitialBaseline"; // the sessions-completed figure
inline constexpr const char* OrgPage = "OrgPage";                 // the members figure
inline constexpr const char* AdminStats = "AdminStats";           // the statistics page's tab
inline constexpr const char* IndividualStats = "IndividualStats"; // the session details page's picker

// Object names of what the organisation dashboard's statistics tab and page are made with.
inline constexpr const char* StatsTabName = "StatsTab";
inline constexpr const char* StatsPageName = "Stats";
// The control of the session details page that its target sits on; the page itself without it.
inline constexpr const char* IndividualStatsControlName = "SelectSession";

void PlaceTrainee(const EndUserDashboardView& view);
// After the pages are built: the statistics tab is armed when statistics become available and
// completed once the page shows real statistics.
void PlaceOrganisation(const OrganizationDashboardView& view);
// On the session details page just built into `page`.
void PlaceIndividualStats(QWidget* page);
}

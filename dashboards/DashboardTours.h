#pragma once
// The guided tours the dashboards ask for when they start; the tour engine decides what shows.
namespace DashboardTours {
// The trainee home: "CompleteSession" with the number of past sessions, then "LoadEnduser",
// through the shared queue so that at most one of them opens a popup tour. Not fired yet: it
// comes with the trainee home's start-up, whose try-out closes the welcome before it plays.
void QueueTraineeTours(int pastSessions);
// The organisation home: "LoadAdmin".
void FireAdminTours();
}

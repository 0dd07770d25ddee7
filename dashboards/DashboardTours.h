#pragma once
// The guided tours the dashboards ask for when they start; the tour engine decides what shows.
#include <functional>

namespace DashboardTours {
// The trainee home: "CompleteSession" with the number of past sessions, then "LoadEnduser",
// through the shared queue so that at most one of them opens a popup tour; `welcomeClosed`
// runs when "LoadEnduser" closes (not when its request failed).
void QueueTraineeTours(int pastSessions, std::function<void()> welcomeClosed);
}

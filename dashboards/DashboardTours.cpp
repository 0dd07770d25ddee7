#include "dashboards/DashboardTours.h"

#include "core/tours/TourTriggers.h"

#include <QtGlobal>

void DashboardTours::QueueTraineeTours(int pastSessions)
{
    TourTriggers& tours = TourTriggersPort::Get();
    EventSequence completed(SequenceTrigger::CompleteSession);
    completed.Parameters = Json{{"sessionNumber", pastSessions}};
    tours.QueuePopupEvent(std::move(completed));
    EventSequence welcome(SequenceTrigger::LoadEnduser);
    // The new-features, baseline and family steps of the chain come with the trainee home.
    welcome.OnClose = [](bool shown) { qInfo("Trainee home tours: LoadEnduser closed (%d)", int(shown)); };
    tours.QueuePopupEvent(std::move(welcome));
    tours.TriggerPopupQueue();
}

void DashboardTours::FireAdminTours()
{
    EventSequence welcome(SequenceTrigger::LoadAdmin);
    // The leaderboard step after it comes with the organisation home.
    welcome.OnClose = [](bool shown) { qInfo("Organisation home tours: LoadAdmin closed (%d)", int(shown)); };
    TourTriggersPort::Get().TriggerEvent(std::move(welcome));
}

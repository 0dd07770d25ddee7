/*
 * Queues the trainee home's two triggers, then fires the shared queue once.
 */
#include "dashboards/DashboardTours.h"

#include "core/tours/TourTriggers.h"

#include <QtGlobal>
#include <utility>

void DashboardTours::QueueTraineeTours(int pastSessions, std::function<void()> welcomeClosed)
{
    TourTriggers& tours = TourTriggersPort::Get();
    EventSequence completed(SequenceTrigger::CompleteSession);
    completed.With("sessionNumber", pastSessions);
    tours.QueuePopupEvent(std::move(completed));
    EventSequence welcome(SequenceTrigger::LoadEnduser);
    // Runs however the sequence closes, as the flag is ignored. The port's default queue drops
    // sequences, so there it never runs.
    welcome.OnClose = [welcomeClosed = std::move(welcomeClosed)](bool) {
        if (welcomeClosed) welcomeClosed();
    };
    tours.QueuePopupEvent(std::move(welcome));
    tours.TriggerPopupQueue();
}

/*
 * Keeps the run's tour engine for scene players and places the same object behind the tour
 * triggers' port.
 */
#include "app/AppTours.h"

#include "onboarding/EventSequenceManager.h"

namespace {
std::shared_ptr<EventSequenceManager>& Installed()
{
    static std::shared_ptr<EventSequenceManager> engine;
    return engine;
}
}

void SetTourEngine(std::shared_ptr<EventSequenceManager> engine)
{
    // Copied first, because the move below empties `engine`.
    Installed() = engine;
    if (engine) TourTriggersPort::Install(std::move(engine));
    else TourTriggersPort::Reset();
}

std::shared_ptr<EventSequenceManager> TourEngine() { return Installed(); }

#pragma once
// The one tour engine of the run: behind TourTriggersPort for the screens, and handed to the
// player of each scene with tours.
#include <memory>

class EventSequenceManager;

// Installs `engine` behind TourTriggersPort (null: the port's default again).
void SetTourEngine(std::shared_ptr<EventSequenceManager> engine);
std::shared_ptr<EventSequenceManager> TourEngine();

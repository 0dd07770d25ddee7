#pragma once
// Where every screen hooks into the guided tours. Screens live in the feature folders and the
// tour engine (onboarding/) above them, so screens call this port and app/ installs the
// engine behind it (Port<TourTriggers>::Install). Until then a trigger shows nothing.
#include "core/tours/EventSequence.h"
#include "engine/core/Port.h"

class TourTriggers {
public:
    virtual ~TourTriggers() = default;
    // Fires one trigger at once.
    virtual void TriggerEvent(EventSequence) {}
    // Adds a trigger to the shared queue so that at most one popup tour opens for the queue.
    virtual void QueuePopupEvent(EventSequence) {}
    // Fires the queued triggers in order.
    virtual void TriggerPopupQueue() {}
    // Whether a tour sequence is being played now.
    virtual bool IsSequenceActive() const { return false; }
    // Ends the running step and shows the next one (past the last, the sequence closes).
    virtual void NextStep() {}
};

using TourTriggersPort = Port<TourTriggers>;

#pragma once
// Where every screen hooks into the guided tours. Screens live in the feature folders and the
// tour engine (onboarding/) above them, so screens call this port and app/ installs the
// engine behind it (Port<TourTriggers>::Install). Until then the defaults play a sequence
// here without asking the service: its start, each action at its step, then its close, so
// a screen that waits for a tour to end goes on.
#include "core/tours/EventSequence.h"
#include "engine/core/Port.h"

#include <QString>

#include <cstddef>
#include <optional>

class TourTriggers {
public:
    virtual ~TourTriggers() = default;
    // Fires one trigger at once. The default runs OnStart and the first action; a sequence
    // without actions closes at once (OnClose(false)). A sequence still playing is closed first.
    virtual void TriggerEvent(EventSequence sequence);
    // Adds a trigger to the shared queue so that at most one popup tour opens for the queue.
    virtual void QueuePopupEvent(EventSequence) {}
    // Fires the queued triggers in order.
    virtual void TriggerPopupQueue() {}
    // Whether a tour sequence is being played now.
    virtual bool IsSequenceActive() const { return _playing.has_value(); }
    // Ends the running step and shows the next one (past the last, the sequence closes).
    virtual void NextStep();
    // Marks seen the sequence that armed the scene's highlight target `highlightId`, when one
    // did (the auto-completions, once their page's condition holds).
    virtual void AutoCompleteHighlightSequence(const QString&) {}

private:
    void Close();
    std::optional<EventSequence> _playing;
    std::size_t _nextAction = 0;
};

using TourTriggersPort = Port<TourTriggers>;

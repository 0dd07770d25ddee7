#pragma once
// The tour engine behind TourTriggersPort: posts each trigger to the service and dispatches
// the reply (at most one popup tour per reply, highlights armed), reporting back through the
// request's callbacks. One for the whole run; its calls are hosted by the session's data store
// so that they survive a change of scene. Main loop only.
#include "core/tours/TourTriggers.h"
#include "engine/core/Task.h"
#include "onboarding/TourPlayer.h"
#include "records/OnboardingData.h"

#include <deque>
#include <memory>

class EventSequenceManager : public TourTriggers, public std::enable_shared_from_this<EventSequenceManager> {
public:
    EventSequenceManager();

    void TriggerEvent(EventSequence sequence) override;
    void QueuePopupEvent(EventSequence sequence) override;
    void TriggerPopupQueue() override;
    bool IsSequenceActive() const override { return _player->IsSequenceActive(); }
    void NextStep() override { _player->NextStep(); }
    void AutoCompleteHighlightSequence(const QString& highlightId) override
    {
        _player->AutoCompleteHighlightSequence(highlightId);
    }

    // Each visit of the login scene: requests still out are forgotten (their replies belong to
    // the old sign-in and are dropped) and triggers queued by that sign-in are dropped too.
    void ResetOnboardingCalls();
    // The scene's player; null puts back the logging default.
    void SetPlayer(std::shared_ptr<TourPlayer> player);

    // Trigger requests whose reply has not been handled yet; players show nothing until 0.
    int RunningOnboardingCalls() const { return _runningCalls; }
    std::size_t QueuedCount() const { return _queue.size(); }

    // Hands a reply that came for `request` to the player and the request's callbacks.
    void Dispatch(const EventSequence& request, const OnboardingData& reply);

private:
    static Task Request(std::weak_ptr<EventSequenceManager> engine, EventSequence sequence, int loginCount);
    void Failed(const EventSequence& request);
    void Release();

    std::deque<EventSequence> _queue;
    int _runningCalls = 0;
    std::shared_ptr<TourPlayer> _player;
};

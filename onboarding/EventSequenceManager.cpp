/*
 * Sends tour triggers as coroutines and turns their replies into player calls and request
 * callbacks. TriggerEvent raises the running count and starts Request, which awaits the reply;
 * Dispatch or Failed then lowers the count and moves on to the queue. The queue advances one
 * trigger at a time, and a popup tour empties it. The login count taken when a trigger is sent is
 * compared again on its reply, to tell a stale one.
 */
#include "onboarding/EventSequenceManager.h"

#include "core/net/APIUtils.h"
#include "core/net/ApiSession.h"
#include "onboarding/TriggerRequest.h"

#include <QtGlobal>

#include <exception>

namespace {
int CurrentLoginCount()
{
    IApiDataStore* store = ApiSessionPort::Get().DataStore();
    return store ? store->GetLoginCount() : 0;
}
}

EventSequenceManager::EventSequenceManager() : _player(std::make_shared<TourPlayer>()) {}

void EventSequenceManager::SetPlayer(std::shared_ptr<TourPlayer> player)
{
    // _player is never null, so the header's forwarding methods can call it unchecked.
    _player = player ? std::move(player) : std::make_shared<TourPlayer>();
}

void EventSequenceManager::TriggerEvent(EventSequence sequence)
{
    const int loginCount = CurrentLoginCount();
    // Raised before the task is handed over, so a player polling the count already waits for this
    // request.
    ++_runningCalls;
    ApiSessionPort::Get().RunTask(Request(weak_from_this(), std::move(sequence), loginCount));
}

void EventSequenceManager::QueuePopupEvent(EventSequence sequence) { _queue.push_back(std::move(sequence)); }

void EventSequenceManager::TriggerPopupQueue()
{
    if (_queue.empty()) return;
    EventSequence next = std::move(_queue.front());
    _queue.pop_front();
    TriggerEvent(std::move(next));
}

void EventSequenceManager::ResetOnboardingCalls()
{
    _runningCalls = 0;
    _queue.clear();
}

Task EventSequenceManager::Request(std::weak_ptr<EventSequenceManager> engine, EventSequence sequence, int loginCount)
{
    const QString path = TriggerRequestPath(sequence);
    const ApiResult<OnboardingData> reply =
        co_await APIUtils::Post<OnboardingData>(path, CallOptions().Json(TriggerRequestBody(sequence.Parameters)));
    std::shared_ptr<EventSequenceManager> self = engine.lock();
    // A reply of an earlier sign-in runs nothing: the login scene has reset the count already.
    if (!self || reply.IsDropped() || CurrentLoginCount() != loginCount) co_return;
    try {
        if (reply) self->Dispatch(sequence, reply.Value());
        else self->Failed(sequence);
    } catch (const std::exception& error) {
        qWarning("[%s]: %s", qUtf8Printable(path), error.what());
    }
}

void EventSequenceManager::Release()
{
    // Stays at 0 when OnStart has reset the count, or when Dispatch is called without a
    // TriggerEvent before it.
    if (_runningCalls > 0) --_runningCalls;
}

void EventSequenceManager::Dispatch(const EventSequence& request, const OnboardingData& reply)
{
    // OnStart runs while this request still counts: a trigger fired in it takes the count from 1
    // to 2 and Release back to 1, so waiting players see no 0 in between.
    if (request.OnStart) request.OnStart();
    Release();
    const bool found = reply.IsSuccess() && reply.Data && !reply.Data->Sequences.empty();
    bool popupStarted = false;
    if (found) {
        for (const Onboarding::Sequence& sequence : reply.Data->Sequences) {
            const QString type = sequence.Type.toLower();
            if (type == "popup") {
                if (popupStarted) continue;
                popupStarted = true;
                // With A and B queued, a popup in A's reply means B is not sent.
                _queue.clear();
                _player->ShowSequence(sequence, request);
            } else if (type == "highlight" && !sequence.Steps.empty()) {
                _player->ShowHighlight(sequence.Instance, sequence.Steps.front(), request.IsBypassCount,
                                       request.OnShowPopup);
            } else if (type == "highlight_popup" && !sequence.Steps.empty()) {
                _player->ShowHighlightPopup(sequence, request);
            }
        }
    }
    // A popup tour reports its own end.
    if (popupStarted) return;
    // The next queued trigger counts as running before OnClose is called. `found` tells only that
    // the reply held a sequence, whatever its type.
    TriggerPopupQueue();
    if (request.OnClose) request.OnClose(found);
}

void EventSequenceManager::Failed(const EventSequence& request)
{
    // The runner has shown its toast. Release the request as an empty reply would, so later
    // tours and a screen waiting on this one are not held back for the rest of the sign-in.
    if (request.OnStart) request.OnStart();
    Release();
    TriggerPopupQueue();
    if (request.OnClose) request.OnClose(false);
}

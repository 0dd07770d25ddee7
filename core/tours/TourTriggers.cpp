#include "core/tours/TourTriggers.h"

void TourTriggers::TriggerEvent(EventSequence sequence)
{
    if (_playing) Close();
    _playing = std::move(sequence);
    _nextAction = 0;
    // Each callback may end this sequence or start another one: the state is read afresh after it.
    if (EventSequence::Action onStart = _playing->OnStart) onStart();
    if (_playing && _nextAction == 0) NextStep();
}

void TourTriggers::NextStep()
{
    if (!_playing) return;
    if (_nextAction >= _playing->OnActionList.size()) {
        Close();
        return;
    }
    EventSequence::Action action = _playing->OnActionList[_nextAction++];
    if (action) action();
}

void TourTriggers::Close()
{
    std::function<void(bool)> onClose = std::move(_playing->OnClose);
    _playing.reset();
    _nextAction = 0;
    if (onClose) onClose(false);
}

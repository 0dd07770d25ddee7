/*
 * Lasts a single update: the balls pick the targets, the controller stores the list, and only then
 * does presentation become current, so it starts with targets chosen.
 */
#include "training/states/TrialPreEventsState.h"

#include "training/controller/ExecuteProtocol.h"
#include "training/states/TrialPresentationState.h"

void TrialPreEventsState::ToTrialPresentationState() { _protocol.SetCurrentState(&_protocol.PresentationState()); }

void TrialPreEventsState::SetTargets()
{
    _protocol._selectedTargetsList = _protocol.Balls().SetTargets(_protocol._numberOfTargets, _protocol._blueTargets);
}

void TrialPreEventsState::UpdateState()
{
    SetTargets();
    ToTrialPresentationState();
}

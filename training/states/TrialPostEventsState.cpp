/*
 * Offers a way back to presentation that its own empty UpdateState never takes.
 */
#include "training/states/TrialPostEventsState.h"

#include "training/controller/ExecuteProtocol.h"
#include "training/states/TrialPresentationState.h"

void TrialPostEventsState::ToTrialPresentationState() { _protocol.SetCurrentState(&_protocol.PresentationState()); }

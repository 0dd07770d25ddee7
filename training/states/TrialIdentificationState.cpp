#include "training/states/TrialIdentificationState.h"

#include "training/VXOEventManager.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/controller/TrialEventNames.h"

// The listener evaluates and moves the trial on.
void TrialIdentificationState::ToTrialCorrectionState()
{
    _protocol.Events().TriggerEvent(TrialEventNames::OnIdentificationExit);
}

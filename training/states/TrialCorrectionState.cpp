/*
 * Times the feedback phase and eases the arena back to rest meanwhile. UpdateState ends the phase
 * by clearing the target numbers and going to presentation, while ResetCubeRotation is a separate
 * task; both take their length from Threshold.
 */
#include "training/states/TrialCorrectionState.h"

#include "engine/core/Time.h"
#include "training/VXOEventManager.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/controller/TrialEventNames.h"
#include "training/states/TrialPostEventsState.h"
#include "training/states/TrialPresentationState.h"

float TrialCorrectionState::Threshold() const
{
    // A duration of zero or less falls back to the default.
    return _protocol.AnswerDuration() > 0 ? _protocol.AnswerDuration() : ExecuteProtocol::DefaultPhaseSeconds;
}

void TrialCorrectionState::ToTrialPresentationState()
{
    _protocol.Events().TriggerEvent(TrialEventNames::OnCorrectionExit);
    _protocol.SetCurrentState(&_protocol.PresentationState());
}

void TrialCorrectionState::ToPostEvents()
{
    _protocol.Events().TriggerEvent(TrialEventNames::OnCorrectionExit);
    _protocol.SetCurrentState(&_protocol.PostEventsState());
}

void TrialCorrectionState::UpdateState()
{
    timer += Time::DeltaTime();
    if (timer < Threshold()) return;
    timer = 0;
    _protocol.Balls().AssignTargetNumbers(false);
    ToTrialPresentationState();
}

Task TrialCorrectionState::ResetCubeRotation()
{
    ArenaContainer& container = _protocol.ContainerTransform();
    const float threshold = Threshold();
    float elapsed = 0;
    while (elapsed < threshold) {
        // Each step starts from the current rotation, so the fraction applies to what is left:
        // with a 2 s threshold, at 1 s the remaining tilt is halved. The fraction stays below 1,
        // hence the exact assignment after the loop.
        container.localRotation = QQuaternion::nlerp(container.localRotation, QQuaternion(), elapsed / threshold);
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    container.localRotation = QQuaternion();
}

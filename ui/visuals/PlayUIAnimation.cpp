/*
 * Turns a clip name and a direction into a play call with a signed speed and a start position
 * given as a fraction of the clip's length. Without a start time, it goes on from the clip's
 * current time.
 */
#include "ui/visuals/PlayUIAnimation.h"

#include "engine/core/EngineObject.h"

void PlayUIAnimation::PlayAnim(const QString& anim, bool forward, std::optional<float> skipToFrame)
{
    if (!AnimComponent && Host()) AnimComponent = Engine::GetComponent<Animator>(Host());
    Animator* animator = AnimComponent;
    if (!animator) return;
    const double length = animator->ClipLength(anim);
    auto normalized = [length](double time) { return length > 0 ? float(time / length) : 0.0f; };
    if (skipToFrame) {
        const double time = *skipToFrame;
        animator->Play(anim, time == 0 ? -1.0f : 1.0f, normalized(time));
        return;
    }
    double time = animator->ClipTime(anim);
    if (!forward && time <= 0) time = length;  // backwards from the start: from the end
    if (forward && time >= length) time = 0;   // forwards from the end: from the start
    // In a 2 s clip standing at 0.5 s, backwards starts at 0.25; standing at 0 s, it starts at 1.
    animator->Play(anim, forward ? 1.0f : -1.0f, length > 0 ? normalized(time) : (forward ? 0.0f : 1.0f));
}

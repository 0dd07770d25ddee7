/*
 * Runs one fade at a time and remembers how far it got. The pointer handlers work only while
 * interactable, but owners can call the Handle methods directly. Derived classes supply the look
 * through ApplyBlend.
 */
#include "ui/hover/HoverTransition.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"

void HoverTransition::OnEnable() { _currentTransitionRatio = 1; }

void HoverTransition::OnPointerEnter(const PointerEventData&)
{
    if (_isPointerHover) HandleOnPointerEnter();
}

void HoverTransition::OnPointerExit(const PointerEventData&)
{
    if (_isPointerHover) HandleOnPointerExit();
}

void HoverTransition::HandleOnPointerEnter()
{
    _isHovering = true;
    Play(true);
}

void HoverTransition::HandleOnPointerExit()
{
    _isHovering = false;
    Play(false);
}

void HoverTransition::Play(bool isEnter)
{
    // The running fade stops first, or two fades would write opposite blends in the same frame.
    _fade.Stop();
    if (Host() && Engine::ActiveInHierarchy(Host()) && IsActiveAndEnabled())
        _fade = StartTask(ShowHoverEffect(isEnter));
}

Task HoverTransition::ShowHoverEffect(bool isEnter)
{
    // A fade stopped at its very first step leaves 0, which would make the next one instant.
    if (_currentTransitionRatio <= 0) _currentTransitionRatio = 1;
    // With 0.1 seconds and a fade cut at 0.4, the next one lasts 0.04 seconds.
    const double duration = _transitionDuration * _currentTransitionRatio;
    double elapsed = 0;
    while (elapsed < duration) {
        _currentTransitionRatio = float(elapsed / duration);
        ApplyBlend(isEnter, _currentTransitionRatio);
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
    ApplyBlend(isEnter, 1);
    // A fade that ran to its end leaves the full duration for the next one.
    _currentTransitionRatio = 1;
}

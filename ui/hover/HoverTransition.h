#pragma once
// The base of the timed hover fades: pointer enter fades to the hover look, exit back, on
// game time. A fade cut short at a fraction r makes the next one last r times as long, so a
// quick in-and-out does not jump.
#include "engine/core/Task.h"
#include "engine/widgets/PointerHandler.h"

class HoverTransition : public PointerHandler {
public:
    bool Interactable() const { return _isPointerHover; }
    void SetInteractable(bool on) { _isPointerHover = on; }
    double TransitionDuration() const { return _transitionDuration; }
    void SetTransitionDuration(double seconds) { _transitionDuration = seconds; }
    bool IsHovering() const { return _isHovering; }
    float CurrentTransitionRatio() const { return _currentTransitionRatio; }

    // Also called by owners to play the hover look.
    void HandleOnPointerEnter();
    void HandleOnPointerExit();
    virtual Task ShowHoverEffect(bool isEnter);

    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    bool WantsPress() const override { return false; }

protected:
    void OnEnable() override;
    // Shows the look at blend t (0 = start, 1 = target) of an enter or exit fade.
    virtual void ApplyBlend(bool isEnter, float t) = 0;

private:
    void Play(bool isEnter);
    double _transitionDuration = 0.1;
    bool _isPointerHover = true;
    float _currentTransitionRatio = 1;
    bool _isHovering = false;
    TaskHandle _fade;
};

#pragma once
// Per-state colours or sprites of several graphics, driven by the pointer over its widget.
// A forced styling keeps the look it was given until the force is lifted (a pressed look
// still shows); a disabled one shows only its disabled look.
#include "engine/widgets/PointerHandler.h"
#include "ui/hover/GraphicStyling.h"

#include <vector>

class HoverStyling : public PointerHandler {
public:
    using State = HoverState;

    std::vector<GraphicStyling> GraphicsToTransition;

    bool IsDisabled() const { return isDisabled; }
    void SetIsDisabled(bool disabled);
    bool IsHovering() const { return isHovering; }
    bool IsForced() const { return forceHover; }

    void SetForceHoverState(bool force, State overrideState);
    void ForceRetransition();
    void TransitionChange(State state, bool onEnable, bool forceReapply);

    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    bool WantsPress() const override { return true; }

protected:
    void OnEnable() override;

private:
    static void Apply(GraphicStyling& styling, State state, bool instant);
    bool isDisabled = false;
    bool isHovering = false;
    bool forceHover = false;
};

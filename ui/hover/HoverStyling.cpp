/*
 * Moves every listed graphic from state to state, each remembering the one it last took. Pointer
 * events, disabling and forcing all go through TransitionChange, which filters the request for
 * each graphic and hands it to Apply to swap a sprite or fade a tint. The disabled and force flags
 * must be set before that call: the first is read inside it, the second by the pointer handlers.
 */
#include "ui/hover/HoverStyling.h"

#include "ui/theme/ThemePalette.h"

void HoverStyling::OnEnable()
{
    for (GraphicStyling& s : GraphicsToTransition) {
        // Unset matches neither state requested below, so the first look is applied even if it
        // equals the one from before disabling.
        s.CurrentState = State::Unset;
        if (s.transition == GraphicStyling::Transition::SpriteSwap) s.Image = qobject_cast<::Image*>(s.Graphic.data());
    }
    TransitionChange(isDisabled ? State::Disabled : State::Released, true, false);
}

void HoverStyling::SetIsDisabled(bool disabled)
{
    // Clearing the flag first lets the Released request through; with it still set, the filter
    // would drop it.
    isDisabled = disabled;
    TransitionChange(disabled ? State::Disabled : State::Released, false, false);
}

void HoverStyling::SetForceHoverState(bool force, State overrideState)
{
    forceHover = force;
    TransitionChange(force ? overrideState : State::Released, false, false);
}

// For use after the colours or sprites were edited, since asking for the current state again would
// be skipped.
void HoverStyling::ForceRetransition() { TransitionChange(State::Unset, false, true); }

void HoverStyling::TransitionChange(State state, bool onEnable, bool forceReapply)
{
    for (GraphicStyling& s : GraphicsToTransition) {
        if (!s.Graphic) continue;
        State applied = state;
        if (forceReapply) {
            // Each graphic keeps its own state here, and the filters for repeated and disabled
            // requests do not apply.
            applied = s.CurrentState;
        } else {
            // Skipping a repeat keeps a running fade from being started again.
            if (state == s.CurrentState) continue;
            if (isDisabled && state != State::Disabled) continue;
        }
        s.CurrentState = applied;
        Apply(s, applied, onEnable);
    }
}

void HoverStyling::Apply(GraphicStyling& s, State state, bool instant)
{
    // The cached image is used when there is one; entries added after enabling have none yet and
    // are cast here.
    if (s.transition == GraphicStyling::Transition::SpriteSwap) {
        ::Image* image = s.Image ? s.Image.data() : qobject_cast<::Image*>(s.Graphic.data());
        if (!image) return;
        switch (state) {
        case State::HoverIn: image->SetSprite(s.HighlightedSprite); break;
        case State::HoverOut:
        case State::Released: image->SetSprite(s.NormalSprite); break;
        case State::Pressed: image->SetSprite(s.PressedSprite); break;
        case State::Disabled: image->SetSprite(s.DisabledSprite); break;
        case State::Unset: break;
        }
        return;
    }
    QColor target = Palette::NoTint();
    switch (state) {
    case State::HoverIn: target = s.colors.highlighted; break;
    case State::Pressed: target = s.colors.pressed; break;
    case State::Disabled: target = s.colors.disabled; break;
    case State::HoverOut:
    case State::Released: target = s.colors.normal; break;
    // A graphic that has not taken a state yet gets no tint when it is reapplied.
    case State::Unset: break;
    }
    // Interface feedback must not freeze while game time is paused.
    s.Graphic->CrossFadeColor(target, instant ? 0.0 : s.colors.fadeDuration, true, true);
}

void HoverStyling::OnPointerEnter(const PointerEventData&)
{
    if (forceHover) return;
    isHovering = true;
    TransitionChange(State::HoverIn, false, false);
}

void HoverStyling::OnPointerExit(const PointerEventData&)
{
    if (forceHover) return;
    isHovering = false;
    TransitionChange(State::HoverOut, false, false);
}

void HoverStyling::OnPointerDown(const PointerEventData&) { TransitionChange(State::Pressed, false, false); }

void HoverStyling::OnPointerUp(const PointerEventData&)
{
    if (forceHover) return;
    // A press released over the widget returns to the hover look; one dragged off it first ends in
    // the normal look.
    TransitionChange(isHovering ? State::HoverIn : State::Released, false, false);
}

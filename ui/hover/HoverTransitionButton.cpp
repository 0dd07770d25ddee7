/*
 * Paints icon and text as one pair and the background separately, each between a resting and a
 * hovered colour. Enabling shows the resting colours, ApplyBlend paints each step in between, and
 * the two setters repaint only when their colour belongs to the current hover state.
 */
#include "ui/hover/HoverTransitionButton.h"

#include "engine/widgets/Tween.h"

void HoverTransitionButton::OnEnable()
{
    HoverTransition::OnEnable();
    ShowIconColor(_iconDefaultColor);
    if (_background) _background->SetColor(_backgroundDefaultColor);
}

void HoverTransitionButton::ShowIconColor(const QColor& color)
{
    if (_icon) _icon->SetColor(color);
    if (_text) _text->SetColor(color);
}

void HoverTransitionButton::ApplyBlend(bool isEnter, float t)
{
    const QColor& iconFrom = isEnter ? _iconDefaultColor : _iconHoverColor;
    const QColor& iconTo = isEnter ? _iconHoverColor : _iconDefaultColor;
    ShowIconColor(Tween::Lerp(iconFrom, iconTo, t));
    if (_background) {
        const QColor& from = isEnter ? _backgroundDefaultColor : _backgroundHoverColor;
        const QColor& to = isEnter ? _backgroundHoverColor : _backgroundDefaultColor;
        _background->SetColor(Tween::Lerp(from, to, t));
    }
}

void HoverTransitionButton::SetIconDefaultColor(const QColor& color)
{
    _iconDefaultColor = color;
    // While hovered the new colour is only stored; the next fade out ends on it.
    if (!IsHovering()) ShowIconColor(color);
}

void HoverTransitionButton::SetIconHoverColor(const QColor& color)
{
    _iconHoverColor = color;
    if (IsHovering()) ShowIconColor(color);
}

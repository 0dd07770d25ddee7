/*
 * Writes only an image's alpha and resets it on enable and disable, so a fade cut short does not
 * linger.
 */
#include "ui/hover/HoverTransitionImageAlpha.h"

void HoverTransitionImageAlpha::SetAlpha(float alpha)
{
    if (!_image) return;
    QColor c = _image->Color();
    c.setAlphaF(alpha);
    _image->SetColor(c);
}

void HoverTransitionImageAlpha::OnEnable()
{
    HoverTransition::OnEnable();
    SetAlpha(_defaultAlpha);
}

void HoverTransitionImageAlpha::OnDisable()
{
    HoverTransition::OnDisable();
    SetAlpha(_defaultAlpha);
}

void HoverTransitionImageAlpha::ApplyBlend(bool isEnter, float t)
{
    const float from = isEnter ? _defaultAlpha : _hoverAlpha;
    const float to = isEnter ? _hoverAlpha : _defaultAlpha;
    // Leaving with alphas 0 and 1 at t 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
    SetAlpha(from + (to - from) * t);
}

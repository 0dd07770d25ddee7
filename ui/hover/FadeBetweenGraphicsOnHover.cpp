/*
 * Each pointer event starts two opposite fades of equal length, so one graphic appears as the
 * other goes.
 */
#include "ui/hover/FadeBetweenGraphicsOnHover.h"

void FadeBetweenGraphicsOnHover::OnEnable()
{
    // A zero duration hides the second graphic at once, so it does not fade out visibly on
    // enabling.
    if (Graphic2) Graphic2->CrossFadeAlpha(0, 0, false);
}

void FadeBetweenGraphicsOnHover::OnPointerEnter(const PointerEventData&)
{
    if (Graphic1) Graphic1->CrossFadeAlpha(0, FadeDuration, false);
    if (Graphic2) Graphic2->CrossFadeAlpha(1, FadeDuration, false);
}

void FadeBetweenGraphicsOnHover::OnPointerExit(const PointerEventData&)
{
    if (Graphic1) Graphic1->CrossFadeAlpha(1, FadeDuration, false);
    if (Graphic2) Graphic2->CrossFadeAlpha(0, FadeDuration, false);
}

/*
 * Passes both colours and the angle to the host when it is an image.
 */
#include "ui/visuals/UIGradient.h"

void UIGradient::Apply()
{
    if (auto* image = qobject_cast<Image*>(Host())) image->SetGradient(Color1, Color2, Angle);
}

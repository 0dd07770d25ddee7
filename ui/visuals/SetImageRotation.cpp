/*
 * Turns the host image by half a turn from its present angle, the sign following the flag.
 */
#include "ui/visuals/SetImageRotation.h"

#include "engine/widgets/Image.h"

void SetImageRotation::SetRotation180(bool toggle)
{
    if (auto* image = qobject_cast<Image*>(Host())) image->Rotate(toggle ? 180 : -180);
}

/*
 * Turns the host image by speed times unscaled frame time: 200 over 0.02 s gives 4 degrees.
 */
#include "ui/visuals/LoadingIconRotation.h"

#include "engine/core/Time.h"
#include "engine/widgets/Image.h"

void LoadingIconRotation::Update()
{
    if (auto* image = qobject_cast<Image*>(Host())) image->Rotate(Speed * Time::UnscaledDeltaTime());
}

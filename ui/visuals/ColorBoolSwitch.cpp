/*
 * Colours the assigned graphic, or else its host, with color2 for true and color1 for false.
 */
#include "ui/visuals/ColorBoolSwitch.h"

void ColorBoolSwitch::Awake()
{
    if (!graphic) graphic = qobject_cast<Graphic*>(Host());
}

void ColorBoolSwitch::ToggleColor(bool toggle)
{
    // Repeats Awake's lookup for a call that comes before it.
    if (!graphic) graphic = qobject_cast<Graphic*>(Host());
    if (graphic) graphic->SetColor(toggle ? color2 : color1);
}

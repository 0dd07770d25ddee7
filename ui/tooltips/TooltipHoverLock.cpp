/*
 * Switches a feature and its lock in opposite directions with one flag: the listed parts follow
 * the status, while the lock's own host gets the inverse. Entries that are null, such as destroyed
 * widgets, are skipped.
 */
#include "ui/tooltips/TooltipHoverLock.h"

#include "engine/core/EngineObject.h"

void TooltipHoverLock::SetContent(bool status)
{
    for (const auto& image : _images)
        if (image) image->SetColor(status ? _imageColorEnabled : _imageColorDisabled);
    for (const auto& text : _texts)
        if (text) text->SetColor(status ? _textColorEnabled : _textColorDisabled);
    for (const auto& control : _selectables)
        if (control) control->SetInteractable(status);
    for (const auto& styling : _hoverStylings)
        if (styling) styling->SetEnabled(status);
    for (const auto& object : _objects)
        if (object) Engine::SetActive(object, status);
    if (Host()) Engine::SetActive(Host(), !status);
}

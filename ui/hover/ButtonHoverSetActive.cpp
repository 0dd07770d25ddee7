/*
 * Switches the listed objects together, passing over deleted ones and the component's own host.
 */
#include "ui/hover/ButtonHoverSetActive.h"

#include "engine/core/EngineObject.h"

void ButtonHoverSetActive::SetObjectsActive(bool active)
{
    for (const auto& object : Objects)
        if (object && object != Host()) Engine::SetActive(object, active);
}

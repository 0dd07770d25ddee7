/*
 * Compares the dropdown's expanded state with a remembered flag and turns the arrow only when they
 * differ, so repeated updates in one state add no further turns.
 */
#include "ui/dropdowns/ArrowDropdownRotation.h"

#include "engine/core/EngineObject.h"

void ArrowDropdownRotation::Start()
{
    if (!Dropdown) Dropdown = qobject_cast<::Dropdown*>(Host());
}

void ArrowDropdownRotation::Update()
{
    if (!Dropdown) return;
    const bool expanded = Dropdown->IsExpanded();
    if (!dropdownOpen && expanded) {
        dropdownOpen = true;
        if (ArrowImage) ArrowImage->Rotate(180);
    } else if (dropdownOpen && !expanded && (!Calendar || !Engine::ActiveInHierarchy(Calendar))) {
        dropdownOpen = false;
        if (ArrowImage) ArrowImage->Rotate(-180);
    }
}

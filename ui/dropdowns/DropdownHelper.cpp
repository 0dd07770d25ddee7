/*
 * Shows either label or placeholder, and IsValueSelected reads the label's active flag back;
 * ResetPlaceholder sets the dropdown to 0 in both directions.
 */
#include "ui/dropdowns/DropdownHelper.h"

#include "engine/core/EngineObject.h"

void DropdownHelper::ResetPlaceholder(bool reset)
{
    if (Label) Engine::SetActive(Label, !reset);
    if (Placeholder) Engine::SetActive(Placeholder, reset);
    if (Dropdown) Dropdown->SetValue(0);
}

bool DropdownHelper::IsValueSelected() const { return Label && Engine::ActiveSelf(Label); }

QString DropdownHelper::GetTextValue() const { return Dropdown ? Dropdown->CaptionText() : QString(); }

/*
 * Writes one text per row slot, coloured by the member's active state. Clear empties the text but
 * leaves the colour, which the next SetProperty sets again.
 */
#include "core/tables/TableColumnText.h"

#include "engine/core/EngineObject.h"
#include "ui/tooltips/TooltipHoverLabel.h"

// Needs a live label; slots are numbered in the order they are added.
void TableColumnText::AddSlot(Label* text)
{
    text->SetTruncate(true);
    text->SetRichText(false);  // member names are shown as typed, never as markup
    Engine::AddComponent<TooltipHoverLabel>(text)->_textUI = text;
    _texts.emplace_back(text);
}

void TableColumnText::SetProperty(int index, const QString& data, bool isActive)
{
    if (!HasSlot(index) || !_texts[std::size_t(index)]) return;
    Label* text = _texts[std::size_t(index)];
    text->SetText(data);
    text->SetColor(isActive ? _activeColor : _inactiveColor);
}

void TableColumnText::Clear(int index)
{
    if (HasSlot(index) && _texts[std::size_t(index)]) _texts[std::size_t(index)]->SetText({});
}

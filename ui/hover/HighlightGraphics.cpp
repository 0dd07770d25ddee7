/*
 * Swaps only the normal colour of buttons and hover entries, leaving their other state colours
 * alone. Awake stores the normal colours before Start paints the highlight, because afterwards the
 * originals could no longer be read back. SetIsHighlighted records the state, while SetHighlight
 * only paints it.
 */
#include "ui/hover/HighlightGraphics.h"

#include "ui/theme/ThemePalette.h"

void HighlightGraphics::Awake() { SetNormalColors(); }

void HighlightGraphics::Start() { SetHighlight(isHighlighted); }

// Call this while the highlight is off, or the highlight colour is stored as the normal one.
void HighlightGraphics::SetNormalColors()
{
    normalColor.clear();
    for (const auto& button : Graphics) normalColor.push_back(button ? button->Colors().normal : Palette::NoTint());
    // One colour is stored for all listed entries, taken from the first index, so they all return
    // to that colour.
    if (HoverStylings && !HoverStylingIndex.empty()) {
        const int first = HoverStylingIndex.front();
        if (first >= 0 && first < int(HoverStylings->GraphicsToTransition.size()))
            hoverStylingNormalColor = HoverStylings->GraphicsToTransition[first].colors.normal;
    }
}

void HighlightGraphics::SetIsHighlighted(bool highlighted)
{
    isHighlighted = highlighted;
    SetHighlight(highlighted);
}

void HighlightGraphics::SetHighlight(bool highlighted)
{
    // Buttons added after the colours were stored keep their own colour as the normal one.
    while (normalColor.size() < Graphics.size())
        normalColor.push_back(Graphics[normalColor.size()] ? Graphics[normalColor.size()]->Colors().normal
                                                           : Palette::NoTint());
    for (std::size_t i = 0; i < Graphics.size(); ++i) {
        if (!Graphics[i]) continue;
        ColorBlock block = Graphics[i]->Colors();
        block.normal = highlighted ? HighlightColor : normalColor[i];
        Graphics[i]->SetColors(block);
    }
    if (!HoverStylings) return;
    auto& entries = HoverStylings->GraphicsToTransition;
    for (int index : HoverStylingIndex) {
        if (index < 0 || index >= int(entries.size())) continue;
        entries[index].colors.normal = highlighted ? HighlightColor : hoverStylingNormalColor;
    }
    // The entries' colours were changed in place, so each entry is reapplied in the state it
    // already has; the Unset passed here is not used.
    HoverStylings->TransitionChange(HoverStyling::State::Unset, false, true);
}

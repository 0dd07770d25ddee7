#pragma once
// One graphic styled by HoverStyling: a colour tint from a colour block, or a sprite per state.
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"

#include <QPixmap>
#include <QPointer>

enum class HoverState { Unset = 0, HoverIn = 1, HoverOut = 2, Pressed = 3, Released = 4, Disabled = 5 };

struct GraphicStyling {
    enum class Transition { ColorTint, SpriteSwap };

    QPointer<::Graphic> Graphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    QPixmap NormalSprite;
    QPixmap HighlightedSprite;
    QPixmap PressedSprite;
    QPixmap DisabledSprite;
    QPointer<::Image> Image;  // Graphic seen as an image; cached when the styling is enabled
    HoverState CurrentState = HoverState::Unset;
};

/*
 * Derives the list row's button from the ghost button and supplies two sets of tints for the fill
 * and the caption. The two sets answer the same states differently, which is why they are kept
 * apart.
 */
#include "ui/theme/ListRowStyles.h"

#include "engine/widgets/Palette.h"

const ButtonStyle& ButtonStyles::ListRow()
{
    static const ButtonStyle s = [] {
        // A copy, so the changes below leave the shared ghost style as it is; whatever is not
        // overridden follows it.
        ButtonStyle b = Ghost();
        b.bg = b.bgOver = b.bgPressed = Palette::Transparent();
        b.height = 34;
        return b;
    }();
    return s;
}

QColor ListRowColors::Fill() { return Palette::AccentSoft(); }

ColorBlock ListRowColors::FillTints()
{
    ColorBlock b;
    b.normal = Palette::HiddenTint();
    b.highlighted = b.selected = Palette::NoTint();
    b.pressed = Palette::TintPressed();
    b.disabled = Palette::HiddenTint();
    return b;
}

ColorBlock ListRowColors::CaptionTints()
{
    ColorBlock b;
    b.normal = b.highlighted = b.pressed = b.selected = Palette::NoTint();
    b.disabled = Palette::TintDisabled();
    return b;
}

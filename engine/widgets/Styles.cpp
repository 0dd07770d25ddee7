/*
 * Builds the shared style instances from palette colours. Each accessor makes its instance on the
 * first call and then returns the same one, so the references stay valid and the palette is not
 * asked again. Sizes, paddings and radii come from the defaults in the structs.
 */
#include "engine/widgets/Styles.h"

#include "engine/widgets/Palette.h"

namespace {
// Without a border argument the border is fully transparent.
ButtonStyle Make(QColor bg, QColor over, QColor pressed, QColor fg, QColor border = QColor(0, 0, 0, 0))
{
    ButtonStyle s;
    s.bg = bg;
    s.bgOver = over;
    s.bgPressed = pressed;
    s.fg = fg;
    s.border = border;
    return s;
}
}

const ButtonStyle& ButtonStyles::Primary()
{
    static const ButtonStyle s =
        Make(Palette::Accent(), Palette::AccentOver(), Palette::AccentPressed(), Palette::TextOnAccent());
    return s;
}

const ButtonStyle& ButtonStyles::Secondary()
{
    static const ButtonStyle s =
        Make(Palette::Surface(), Palette::SurfaceAlt(), Palette::Border(), Palette::Text(), Palette::Border());
    return s;
}

const ButtonStyle& ButtonStyles::Danger()
{
    static const ButtonStyle s =
        Make(Palette::Danger(), Palette::DangerOver(), Palette::DangerPressed(), Palette::TextOnAccent());
    return s;
}

const ButtonStyle& ButtonStyles::Ghost()
{
    static const ButtonStyle s =
        Make(Palette::Transparent(), Palette::AccentSoft(), QColor(0xD0, 0xDD, 0xFA), Palette::Accent());
    return s;
}

const FieldStyle& Styles::Field()
{
    // The values fill the struct by position, and as all are colours a swapped pair would still
    // compile.
    static const FieldStyle s{Palette::Surface(), Palette::Border(), Palette::Accent(), Palette::Text(),
                              Palette::TextMuted()};
    return s;
}

const ToggleStyle& Styles::Toggle()
{
    static const ToggleStyle s{Palette::Surface(), Palette::Accent(), Palette::Surface(), Palette::Border(),
                               Palette::Text()};
    return s;
}

const SliderStyle& Styles::Slider()
{
    // In order: track, fill, handle, handle border; the handle is a surface-coloured disc ringed
    // in the accent colour.
    static const SliderStyle s{Palette::SurfaceAlt(), Palette::Accent(), Palette::Surface(), Palette::Accent()};
    return s;
}

const PanelStyle& Styles::Panel()
{
    static const PanelStyle s{Palette::Surface(), Palette::Border(), QColor(0, 0, 0, 40)};
    return s;
}

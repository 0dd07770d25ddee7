/*
 * Builds the form look on the first call from the shared field, text, surface and palette styles,
 * so the dropdown matches the fields beside it. Later calls return the same object, so a change in
 * those sources after that does not reach it.
 */
#include "ui/theme/CategoryDropdownStyles.h"

#include "engine/widgets/Styles.h"

namespace CategoryDropdownStyles {
const CategoryDropdownStyle& Form()
{
    static const CategoryDropdownStyle s = [] {
        const FieldStyle& field = Styles::Field();
        CategoryDropdownStyle d;
        d.field.fill = field.bg;
        d.field.border = field.border;
        d.field.borderWidth = 1;
        d.field.radius = field.radius;
        d.panel = SurfaceStyles::Menu();
        d.chosen = TextStyles::Body().WithColor(field.fg);
        d.placeholder = TextStyles::Body().WithColor(field.placeholder);
        d.heading = TextStyles::CaptionStrong();
        d.row = TextStyles::Body();
        d.expandedHeading = Palette::Accent();
        d.collapsedHeading = Palette::TextMuted();
        d.arrow = Palette::TextMuted();
        d.line = Palette::Border();
        d.check = Palette::Accent();
        d.height = field.height;
        // Sizes not set here, such as the row and heading heights, keep the struct's defaults.
        d.textInset = field.padding.left();
        return d;
    }();
    return s;
}
}

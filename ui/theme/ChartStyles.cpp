/*
 * Supplies the charts' line, fill, point and bar looks and the widgets' colours by value, without
 * keeping any state. Some colours are asked from Palette on each call and follow it; the others
 * are fixed here and have to be changed here.
 */
#include "ui/theme/ChartStyles.h"

#include "engine/widgets/Palette.h"
#include "ui/theme/ThemePalette.h"

namespace ChartStyles {
ChartLineStyle UserLine(UserLook look)
{
    // With no default case, a compiler can warn when a new look is not handled. Normal leaves the
    // switch for the return below, which also serves a value outside the enum.
    switch (look) {
    // Alpha 90 of 255 is about 35 percent, so other lines show through the dimmed ones.
    case UserLook::Dimmed: return {QColor(0x8A, 0x94, 0xA6, 90), 2, Qt::SolidLine};
    case UserLook::Highlight: return {QColor(0x2F, 0x6F, 0xED), 3, Qt::SolidLine};
    // Width grows from 2 to 3 to 3.5 for normal, hovered and selected, so the state does not rest
    // on colour alone.
    case UserLook::Selected: return {QColor(0xF5, 0x8A, 0x1F), 3.5, Qt::SolidLine};
    case UserLook::Normal: break;
    }
    return {QColor(0x5B, 0x8D, 0xEF), 2, Qt::SolidLine};
}
// The border has the plot background's colour, which sets the dot apart from the line running
// through it.
ChartPointStyle UserPoint() { return {QColor(0x5B, 0x8D, 0xEF), Palette::Surface(), 7, ChartPointStyle::Shape::Circle}; }
ChartLineStyle AverageLine() { return {QColor(0x1F, 0x23, 0x2B), 2.5, Qt::DashLine}; }
ChartLineStyle AllGroupsLine(bool highlighted)
{
    return highlighted ? ChartLineStyle{QColor(0x0F, 0x8A, 0x52), 4, Qt::SolidLine}
                       : ChartLineStyle{QColor(0x1E, 0x9E, 0x62), 2.5, Qt::SolidLine};
}
ChartLineStyle BandEdge() { return {QColor(0x9A, 0x7B, 0xE8, 140), 1, Qt::SolidLine}; }
ChartFillStyle BandFill(bool highlighted)
{
    // Alpha rises from 45 to 110, about 18 to 43 percent; the band stays see-through even when
    // highlighted.
    return {highlighted ? QColor(0x6A, 0x4C, 0xE0, 110) : QColor(0x6A, 0x4C, 0xE0, 45)};
}
ChartLineStyle ScoreLine() { return {QColor(0x2F, 0x6F, 0xED), 2.5, Qt::SolidLine}; }
// The dashes tell it from the solid score line without relying on colour.
ChartLineStyle SpeedLine() { return {QColor(0xE8, 0xA3, 0x17), 2, Qt::DashLine}; }
ChartFillStyle UnderLineFill() { return {QColor(0x2F, 0x6F, 0xED, 40)}; }
ChartPointStyle DataPoint() { return {QColor(0x2F, 0x6F, 0xED), Palette::Surface(), 8, ChartPointStyle::Shape::Circle}; }
ChartPointStyle HighlightPoint()
{
    return {QColor(0xF5, 0x8A, 0x1F), Palette::Surface(), 11, ChartPointStyle::Shape::Circle};
}
ChartLineStyle ZeroLine() { return {QColor(0x6B, 0x72, 0x80), 1, Qt::SolidLine}; }
ChartBarStyle Bar(BarLook look)
{
    // The inverted looks are reds and the others blues, each with a border darker than its fill.
    // Normal shares the final return with values outside the enum.
    switch (look) {
    case BarLook::NormalInverted: return {QColor(0xE5, 0x7A, 0x7A), QColor(0xD9, 0x3B, 0x3B)};
    case BarLook::Hover: return {QColor(0x4C, 0x86, 0xF5), QColor(0x24, 0x5E, 0xD6)};
    case BarLook::HoverInverted: return {QColor(0xE0, 0x55, 0x55), QColor(0xC3, 0x2F, 0x2F)};
    case BarLook::Selected: return {QColor(0x1C, 0x4F, 0xB8), QColor(0x12, 0x35, 0x80)};
    case BarLook::SelectedInverted: return {QColor(0xA8, 0x26, 0x26), QColor(0x7A, 0x18, 0x18)};
    case BarLook::Normal: break;
    }
    return {QColor(0x8C, 0xB0, 0xF7), QColor(0x2F, 0x6F, 0xED)};
}
ChartAxisFont AxisFont() { return {12, 11, Palette::TextMuted(), Palette::SurfaceAlt()}; }
QColor PlotBackground() { return Palette::Surface(); }

QColor RingBackground() { return Palette::SurfaceAlt(); }

QColor Activity(ActivitySlice slice)
{
    // Each slice returns inside the switch, so the disabled colour is reached only by a value
    // outside the enum.
    switch (slice) {
    case ActivitySlice::Active: return Palette::Success();
    case ActivitySlice::RecentlyActive: return QColor(0x7F, 0xD1, 0xA8);
    case ActivitySlice::RecentlyInactive: return Palette::Warning();
    case ActivitySlice::Inactive: return Palette::Danger();
    }
    return Palette::Disabled();
}

QColor PieEmpty() { return Palette::SurfaceAlt(); }
// Only fill 2 is green; 1 and any other number take the brand gradient. RingTo must test the same
// number, or the two ends would come from different gradients.
QColor RingFrom(int fill) { return fill == 2 ? QColor(0x1E, 0x9E, 0x62) : Palette::BrandFrom(); }
QColor RingTo(int fill) { return fill == 2 ? QColor(0x8F, 0xD9, 0x4A) : Palette::BrandTo(); }
QColor GaugeBase() { return QColor::fromRgbF(0, 0, 0, 0.2f); }
QColor GaugeFrom() { return Palette::Accent(); }
QColor GaugeTo() { return Palette::Success(); }
QColor RadarRing() { return Palette::Accent(); }
// Alpha 200 is about 78 percent, so what lies under the line stays faintly visible.
QColor RadarLine() { return QColor(0x2F, 0x6F, 0xED, 200); }
QColor RadarHandle() { return QColor(0x6A, 0x4C, 0xE0); }
QColor RadarLabel() { return Palette::TextMuted(); }
}

/*
 * Composes the application's surfaces from three small builders, flat, bordered and gradient, and
 * adds shadows or extra borders where a surface needs them. Each public accessor runs its builder
 * once, on first call, and returns the same constant object afterwards. Palette colours are
 * therefore read at that moment, and a later change of palette would not reach a style already
 * built. Card and Menu fetch their shadows through accessors, so the order of first calls does not
 * matter.
 */
#include "ui/theme/SurfaceStyles.h"

namespace {
SurfaceStyle Flat(QColor fill, int radius = 0)
{
    SurfaceStyle s;
    s.fill = fill;
    s.radius = radius;
    return s;
}

SurfaceStyle Bordered(QColor fill, int radius)
{
    SurfaceStyle s = Flat(fill, radius);
    s.border = Palette::Border();
    s.borderWidth = 1;
    return s;
}

// Leaves the fill at its default and sets only the stops, whose positions run from 0 to 1 in
// rising order. The stops are taken by value and moved in, which spares a second copy.
SurfaceStyle Gradient(QGradientStops stops, int radius)
{
    SurfaceStyle s;
    s.gradient = std::move(stops);
    s.radius = radius;
    return s;
}
}

namespace ShadowStyles {
const ShadowStyle& Card()
{
    static const ShadowStyle s{40, 0, 12, Palette::ShadowCard()};
    return s;
}
const ShadowStyle& Popup()
{
    static const ShadowStyle s{40, 0, 12, Palette::ShadowPopup()};
    return s;
}
const ShadowStyle& Toast()
{
    static const ShadowStyle s{24, 0, 6, Palette::ShadowToast()};
    return s;
}
const ShadowStyle& List()
{
    static const ShadowStyle s{18, 0, 4, Palette::ShadowList()};
    return s;
}
}

namespace SurfaceStyles {
const SurfaceStyle& Card()
{
    static const SurfaceStyle s = [] {
        SurfaceStyle c = Bordered(Palette::Surface(), 16);
        c.shadow = ShadowStyles::Card();
        return c;
    }();
    return s;
}
const SurfaceStyle& Menu()
{
    static const SurfaceStyle s = [] {
        SurfaceStyle m = Bordered(Palette::Surface(), 8);
        m.shadow = ShadowStyles::List();
        return m;
    }();
    return s;
}
const SurfaceStyle& Panel()
{
    static const SurfaceStyle s = Bordered(Palette::Surface(), 12);
    return s;
}
const SurfaceStyle& Pill()
{
    static const SurfaceStyle s = Flat(Palette::AccentSoft(), 10);
    return s;
}
const SurfaceStyle& Avatar()
{
    // Radius 18 is half of IconSize::L (36), so a square surface of that size comes out as a
    // circle.
    static const SurfaceStyle s = Flat(Palette::AccentSoft(), 18);
    return s;
}
const SurfaceStyle& Hero()
{
    static const SurfaceStyle s = Gradient({{0, Palette::HeroFrom()}, {1, Palette::BrandTo()}}, 16);
    return s;
}
const SurfaceStyle& HeroDisc()
{
    // Radius 40 rounds an 80-pixel square, the size of IconSize::Portrait, into a full circle.
    static const SurfaceStyle s = Flat(Palette::OnAccentVeil(), 40);
    return s;
}
const SurfaceStyle& TopBar()
{
    static const SurfaceStyle s = [] {
        SurfaceStyle b = Bordered(Palette::Surface(), 0);
        // Bordered has already set the colour and the width of 1; this flag limits that border to
        // the lower edge.
        b.borderBottomOnly = true;
        return b;
    }();
    return s;
}
const SurfaceStyle& Page()
{
    static const SurfaceStyle s = Flat(Palette::Background());
    return s;
}
const SurfaceStyle& Backdrop()
{
    static const SurfaceStyle s =
        Gradient({{0, Palette::BackdropFrom()}, {0.55, Palette::BackdropMid()}, {1, Palette::BackdropTo()}}, 0);
    return s;
}
const SurfaceStyle& Rule()
{
    static const SurfaceStyle s = Flat(Palette::Border());
    return s;
}
const SurfaceStyle& RowRule()
{
    static const SurfaceStyle s = Flat(Palette::SurfaceAlt());
    return s;
}
const SurfaceStyle& Brand()
{
    static const SurfaceStyle s = Gradient({{0, Palette::BrandFrom()}, {1, Palette::BrandTo()}}, 9);
    return s;
}
const SurfaceStyle& TileOverlay()
{
    static const SurfaceStyle s = Flat(Palette::TileOverlay(), 10);
    return s;
}
const SurfaceStyle& Notice()
{
    static const SurfaceStyle s = [] {
        // Starts from Flat because Bordered would bring the neutral border colour; the warning
        // border and its width are set by hand instead.
        SurfaceStyle n = Flat(Palette::WarningSoft(), 10);
        n.border = Palette::WarningBorder();
        n.borderWidth = 1;
        return n;
    }();
    return s;
}
const SurfaceStyle& Alert()
{
    static const SurfaceStyle s = Flat(Palette::DangerSoft(), 10);
    return s;
}
}

#pragma once
// Typed surface styles (cards, panels, pills, bars, backdrops) with named instances.
#include "ui/theme/ThemePalette.h"

#include <QColor>
#include <QGradientStops>

struct ShadowStyle {
    int blur = 0;  // 0: no shadow
    int dx = 0, dy = 0;
    QColor color;
};

struct SurfaceStyle {
    QColor fill;              // used when there is no gradient
    QGradientStops gradient;  // top-left to bottom-right over the surface
    QColor border;            // invalid: none
    int borderWidth = 0;
    bool borderBottomOnly = false;  // a bar's rule under it
    int radius = 0;
    ShadowStyle shadow;
};

namespace ShadowStyles {
const ShadowStyle& Card();   // the sign-in card
const ShadowStyle& Popup();  // popup cards
const ShadowStyle& Toast();  // toasts
const ShadowStyle& List();   // floating lists
}

namespace SurfaceStyles {
const SurfaceStyle& Card();      // a raised white card (the sign-in card)
const SurfaceStyle& Menu();      // a floating list
const SurfaceStyle& Panel();     // a flat white block on the page (tiles, sections)
const SurfaceStyle& Pill();      // a small soft-accent label
const SurfaceStyle& Avatar();    // a round soft-accent disc (radius set by size)
const SurfaceStyle& Hero();      // the accent gradient card
const SurfaceStyle& HeroDisc();  // a veil disc on the hero card
const SurfaceStyle& TopBar();    // white with a rule under it
const SurfaceStyle& Page();      // the dashboards' background
const SurfaceStyle& Backdrop();  // the sign-in screen's soft gradient
const SurfaceStyle& Rule();      // a one-pixel divider
const SurfaceStyle& RowRule();   // a lighter divider between list rows
const SurfaceStyle& Brand();     // the product mark's gradient
const SurfaceStyle& Notice();    // a soft warning band (maintenance, offline)
const SurfaceStyle& Alert();     // a soft danger band
const SurfaceStyle& TileOverlay();  // the dark veil over a tile that holds its actions
}

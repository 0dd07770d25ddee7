#pragma once
// The one place that gives a widget its drop shadow, so the way shadows are drawn can change
// (a cached nine-slice, say) without touching a screen.
#include "ui/theme/SurfaceStyles.h"

class QWidget;

namespace SurfaceShadow {
// Does nothing for a style without blur. The shadow is drawn from a cached nine-slice
// (CardShadow) shaped to the corner radius of the surface.
void Apply(QWidget* widget, const ShadowStyle& style, int cornerRadius = 12);
}

/*
 * Places the two end caps of an arc and colours them from the gradient at their world angle.
 * WorldRotation must be set before SetRadialFill, which reads it for the colours.
 */
#include "ui/charts/RadialChartFill.h"

#include "engine/widgets/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double RadialChartFill::GradientAt(double worldZ, double scaling)
{
    // With scaling 2, an angle of 0 gives 0.5 and 90 gives 1.5, clamped to 1.
    return std::clamp((1 + std::sin(worldZ * std::numbers::pi / 180.0) * scaling) * 0.5, 0.0, 1.0);
}

void RadialChartFill::SetRadialFill(double fill, const std::optional<Gradient>& gradient, double gradientWidthScaling)
{
    if (fill == 0) {
        ImageStart.shown = false;
        ImageEnd.shown = false;
        return;
    }
    // A fill of 0.25 puts the end cap at 90 degrees; a fill of 1 brings it back to the start cap
    // at -180.
    ImageEnd.zRotation = RotationOffset + (1 - fill) * 360;
    if (!ImageStart.shown) {
        ImageStart.shown = true;
        ImageEnd.shown = true;
    }
    if (!gradient) return;
    for (RadialChartCap* cap : {&ImageStart, &ImageEnd}) {
        const double t = GradientAt(WorldRotation + cap->zRotation, gradientWidthScaling);
        cap->color = Tween::Lerp(gradient->first, gradient->second, static_cast<float>(t));
    }
}

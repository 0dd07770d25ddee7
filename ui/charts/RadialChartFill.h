#pragma once
// One arc fill of a RadialChart: its fill amount and its two round end caps. The arc starts
// at the top and runs clockwise; the end cap turns with the fill, and each cap takes the
// colour of the fill's two-colour gradient at its angle.
#include <QColor>

#include <optional>
#include <utility>

struct RadialChartCap {
    bool shown = false;
    double zRotation = 0;  // local, degrees, counter-clockwise
    QColor color;
};

class RadialChartFill {
public:
    using Gradient = std::pair<QColor, QColor>;

    double RotationOffset = -180;
    RadialChartCap ImageStart{false, -180, {}};  // lies where the end cap lies at fill 0
    RadialChartCap ImageEnd;
    double FillAmount = 0;  // of the fill's own radial image
    double WorldRotation = 0;  // the ring's turn about z, degrees

    void SetRadialFill(double fill, const std::optional<Gradient>& gradient, double gradientWidthScaling);
    // t of the gradient for a cap at the given world z rotation.
    static double GradientAt(double worldZ, double scaling);
};

/*
 * Spreads the base gauge's steps around a circle: SetupStep gives each step its turn, and
 * paintEvent draws one arc per step from that turn and the step's colour.
 */
#include "ui/charts/RadialChartGauge.h"

#include <QPainter>

#include <algorithm>

RadialChartGauge::RadialChartGauge(QWidget* parent, int steps, double startRotation, double endRotation)
    : ChartGauge(parent, steps),
      _startRotation(startRotation),
      _endRotation(endRotation)
{
    SetupSteps();  // the base built them before this class's turns applied
}

void RadialChartGauge::SetupStep(GaugeStep& step, int index)
{
    ChartGauge::SetupStep(step, index);
    // With the default 25 steps over 270 degrees, neighbours are 10.8 apart and the last, index
    // 24, is turned by -259.2.
    step.SetRotation(-index * (_endRotation - _startRotation) / Steps());
}

void RadialChartGauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height());
    // Inset by half the thickness so that the stroke stays inside the widget.
    const QRectF ring((width() - side) / 2.0 + Thickness / 2.0, (height() - side) / 2.0 + Thickness / 2.0,
                      side - Thickness, side - Thickness);
    const double sweep = (_endRotation - _startRotation) / Steps();
    // The first step sits at the lower left; each step's own turn places it.
    const double first = 225.0 - _startRotation;
    for (const GaugeStep& step : StepList()) {
        p.setPen(QPen(step.Color(), Thickness, Qt::SolidLine, Qt::FlatCap));
        const double start = first + step.Rotation();
        // drawArc takes sixteenths of a degree, negative for clockwise. A sweep of 10.8 is drawn
        // as 8.8, leaving a gap of 2; very narrow steps still get half a degree.
        p.drawArc(ring, static_cast<int>(start * 16), static_cast<int>(-std::max(0.5, sweep - 2.0) * 16));
    }
}

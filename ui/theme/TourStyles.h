#pragma once
// The look of the tours' highlights: the pulse circle on an armed control, the outline around
// the highlighted control and the dimming around it.
#include <QColor>

struct PulseStyle {
    QColor core, ring;
    int size;       // the circle's diameter; the ring grows to twice it
    double period;  // seconds of real time per pulse
};

namespace TourStyles {
const PulseStyle& Pulse();
QColor PurpleCircle();  // the armed control's decoration ring
QColor Outline();       // the highlighted control's outline
int OutlineWidth();
QColor Dim();           // the screen around the highlighted control
}

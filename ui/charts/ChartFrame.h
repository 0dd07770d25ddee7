#pragma once
// The common frame of the Qt Charts views: no frame or legend, the theme's plot background,
// no animation, and the axes in the theme's axis colours.
class QAbstractAxis;
class QChart;
class QChartView;

namespace ChartFrame {
// A new chart set into the view (which owns it).
QChart* Setup(QChartView* view);
void StyleAxis(QAbstractAxis* axis);
}

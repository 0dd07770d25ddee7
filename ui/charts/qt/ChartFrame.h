#pragma once
// The common frame of the Qt Charts views: no frame or legend, the theme's plot background,
// no animation, and the axes in the theme's axis colours.
struct ChartAxisFont;
struct ChartLook;
class QAbstractAxis;
class QChart;
class QChartView;

namespace ChartFrame {
// A new chart set into the view (which owns it).
QChart* Setup(QChartView* view, const ChartLook& look);
void StyleAxis(QAbstractAxis* axis, const ChartAxisFont& font);
// After the view's own resize: Qt's view raises its minimum size to its chart's, which the
// front it fills takes on, so that layouts keep giving the chart that room.
void PassMinimum(QChartView* view);
}

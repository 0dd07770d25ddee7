#pragma once
// Chart values as positions of the widgets laid over a chart: the overlays (markers, labels,
// tooltips, the dashed line) live in other branches of the screen than the chart itself.
#include "ui/charts/LineChart.h"

#include <QPointF>
#include <QWidget>

namespace ChartWorld {
// A point of `from`'s pixels in `to`'s pixels; the two need not be parent and child.
inline QPointF Map(const QWidget* from, QPointF p, const QWidget* to)
{
    if (!from || !to) return p;
    return to->mapFromGlobal(from->mapToGlobal(p));
}
// The position of chart value `value` in `in`'s pixels (the chart's values are laid over its
// viewport).
inline QPointF Of(const LineChart* chart, QPointF value, const QWidget* in)
{
    if (!chart) return {};
    return Map(chart->viewport(), chart->ValueToWidget(value), in);
}
// A point of the chart's plotting pixels in `in`'s pixels.
inline QPointF OfPlot(const LineChart* chart, QPointF plot, const QWidget* in)
{
    if (!chart) return {};
    return Map(chart->viewport(), plot, in);
}
}

#pragma once
// What the comparison graphs' per-frame pointer tracking reads: whether a filter panel lies
// over them (then they track nothing), the pointer in a chart's values, and the press.
#include <QPointF>
#include <optional>

class LineChart;
class StatsGraph;

namespace GraphPointer {
bool PanelsOpen(const StatsGraph& graph);
// None while the chart is not on screen.
std::optional<QPointF> ValueUnderPointer(const LineChart* chart);
bool PrimaryWentDown();
}

#pragma once
// The label-hiding step the progression and baseline graphs share while a new period loads:
// every category off and the axes' division labels at size 1 for 0.35 s of unscaled time,
// then each axis's own sizes back and each category as its graph wants it now (a line the
// user had hidden stays hidden; the first design switched every category on).
#include "engine/core/Task.h"
#include "ui/charts/LineChart.h"

#include <QPointer>
#include <array>
#include <functional>

namespace AxisLabelHiding {
inline constexpr double Seconds = 0.35;
// Main and sub sizes of the horizontal, then of the vertical axis.
using Sizes = std::array<int, 4>;
Sizes Of(const LineChartModel& chart);
Task Run(QPointer<LineChart> chart, Sizes own, std::function<bool(const QString&)> wanted);
}

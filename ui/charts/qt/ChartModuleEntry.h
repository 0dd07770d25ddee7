#pragma once
// The chart module's entry points, the only names it exports; ChartModule resolves them by
// these names. Each makes a view, a child of `parent` that the parent owns.
#include "ui/charts/ChartBackends.h"

#define VXO_CHARTS_EXPORT __attribute__((visibility("default")))

extern "C" {
VXO_CHARTS_EXPORT LineChartBackend* vxo_charts_new_line(QWidget* parent, LineChartHost* host, const ChartLook* look);
VXO_CHARTS_EXPORT BarChartBackend* vxo_charts_new_bar(QWidget* parent, BarChartHost* host, const ChartLook* look);
VXO_CHARTS_EXPORT PieChartBackend* vxo_charts_new_pie(QWidget* parent, const ChartLook* look);
}

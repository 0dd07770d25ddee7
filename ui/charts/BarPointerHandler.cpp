/*
 * Restyles the handler's own bar through its chart, by category name, and does nothing once the
 * chart is gone.
 */
#include "ui/charts/BarPointerHandler.h"

#include "ui/charts/BarChart.h"

void BarPointerHandler::SetBarStyle(const ChartBarStyle& style)
{
    if (_chart) _chart->SetCategoryStyle(CategoryName, style);
}

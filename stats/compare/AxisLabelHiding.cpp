/*
 * Blanks a line chart for a short wait, then restores it. Sizes must be read while the chart still
 * has its own: read during the wait, they would be the temporary 1s.
 */
#include "stats/compare/AxisLabelHiding.h"

namespace AxisLabelHiding {
Sizes Of(const LineChartModel& chart)
{
    return {chart.MainLabelSize(ChartAxis::Horizontal), chart.SubLabelSize(ChartAxis::Horizontal),
            chart.MainLabelSize(ChartAxis::Vertical), chart.SubLabelSize(ChartAxis::Vertical)};
}

Task Run(QPointer<LineChart> chart, Sizes own, std::function<bool(const QString&)> wanted)
{
    if (!chart) co_return;
    chart->StartBatch();
    for (const QString& name : chart->CategoryNames()) chart->DisableCategory(name);
    chart->SetLabelSizes(ChartAxis::Horizontal, 1, 1);
    chart->SetLabelSizes(ChartAxis::Vertical, 1, 1);
    chart->EndBatch();
    co_await WaitSecondsRealtime(Seconds);
    // The chart may be destroyed during the wait; the QPointer is then null.
    if (!chart) co_return;
    chart->StartBatch();
    chart->SetLabelSizes(ChartAxis::Horizontal, own[0], own[1]);
    chart->SetLabelSizes(ChartAxis::Vertical, own[2], own[3]);
    // Asked only now, so a toggle made during the wait counts.
    for (const QString& name : chart->CategoryNames()) chart->SetCategoryEnabled(name, !wanted || wanted(name));
    chart->EndBatch();
}
}

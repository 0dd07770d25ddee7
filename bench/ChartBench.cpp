// The line chart under load, each figure with the machine's load average beside it:
// - 10 categories x 500 points replaced in one batch (1) against point by point (0);
//   goal: the batch at least 5x faster.
// - a scroll step of a chart of 2,000 points (the axis moves, the chart is drawn);
//   goal: under a quarter of a 60 Hz frame (4.2 ms).
// - the same step from 500 to 5,000 points; goal: linear in the points.
#include "bench/LoadAverage.h"
#include "ui/charts/LineChart.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {
void Fill(LineChart& chart, int categories, int points, bool batched)
{
    if (batched) chart.StartBatch();
    for (int c = 0; c < categories; ++c) {
        const QString name = QString("User%1").arg(c);
        chart.AddCategory(name, ChartCategoryKind::Line);
        chart.ClearCategory(name);
        for (int i = 0; i < points; ++i) chart.AddPoint(name, QPointF(i + 1, c + (i % 7) * 0.1));
    }
    if (batched) chart.EndBatch();
}

void BM_ReplaceTenByFiveHundred(benchmark::State& state)
{
    LineChart chart;
    chart.resize(900, 500);
    const bool batched = state.range(0) == 1;
    for (auto _ : state) Fill(chart, 10, 500, batched);
    state.counters["load1"] = LoadAverage();
    if (batched) state.counters["goal_at_least_x_faster"] = 5;
    state.SetLabel(batched ? "one batch" : "point by point");
}
BENCHMARK(BM_ReplaceTenByFiveHundred)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScrollStep(benchmark::State& state)
{
    LineChart chart;
    chart.resize(1200, 600);
    const int points = static_cast<int>(state.range(0));
    Fill(chart, 1, points, true);
    chart.SetAutomaticView(ChartAxis::Horizontal, false);
    chart.SetViewOrigin(ChartAxis::Horizontal, 1);
    chart.SetViewSize(ChartAxis::Horizontal, 19);
    chart.SetScrollable(true);
    QImage target(chart.size(), QImage::Format_ARGB32_Premultiplied);
    double offset = 0;
    for (auto _ : state) {
        offset = offset >= points - 20 ? 0 : offset + 1;
        chart.SetHorizontalScrolling(offset);
        QPainter painter(&target);
        chart.render(&painter);
    }
    state.counters["load1"] = LoadAverage();
    if (points == 2000) ReportGoal(state, "goal_ms", 1e3 / 60 / 4);
    state.SetComplexityN(points);
}
BENCHMARK(BM_ScrollStep)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStep)->RangeMultiplier(2)->Range(500, 5000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

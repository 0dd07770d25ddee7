/*
 * Draws the home scores as one line on a chart placed in the given host. AddPoints keeps a copy of
 * the points, replaces the line and fixes the vertical range, then calls ResizeGraph, which works
 * from the kept points to choose between fitting them all and scrolling.
 */
#include "dashboards/home/PlainHomeGraph.h"

#include "ui/charts/LineChart.h"

#include "ui/builder/Builder.h"

namespace {
const QString kScores = QStringLiteral("Score");
}

PlainHomeGraph::PlainHomeGraph(QWidget* host)
{
    using namespace Builder;
    Column{Custom<LineChart>([](QWidget* parent) { return new LineChart(parent); }).Name("HomeGraph").Bind(_chart)}
        .Margins(0)
        .Fill(host);
    _chart->AddCategory(kScores, ChartCategoryKind::Line,
                        ChartCategoryStyle{ChartStyles::ScoreLine(), ChartStyles::UnderLineFill(), {},
                                           ChartStyles::DataPoint(), false});
}

QWidget* PlainHomeGraph::Widget() const { return _chart; }

void PlainHomeGraph::AddPoints(std::vector<HomeGraphPoint> points, float minVertical, float maxVertical)
{
    _points = std::move(points);
    if (!_chart) return;
    _chart->StartBatch();
    _chart->ClearCategory(kScores);
    // Index 0 lands on x = 1, the horizontal origin used by ResizeGraph.
    for (const HomeGraphPoint& p : _points) _chart->AddPoint(kScores, QPointF(p.Index + 1, p.Score));
    _chart->SetAutomaticView(ChartAxis::Vertical, false);
    _chart->SetViewOrigin(ChartAxis::Vertical, minVertical);
    // At least 1 high, so equal limits still give a range.
    _chart->SetViewSize(ChartAxis::Vertical, std::max(1.0f, maxVertical - minVertical));
    _chart->EndBatch();
    ResizeGraph(MaxPointSize(), true);
}

void PlainHomeGraph::ResizeGraph(int maxPointSize, bool scrollToEnd)
{
    if (!_chart) return;
    const int count = int(_points.size());
    _chart->StartBatch();
    // With 30 points and a limit of 10, the window is 9 wide and scrolling is set to 21: 21 + 9
    // reaches the last x, 30.
    if (count < maxPointSize) {
        _chart->SetScrollable(false);
        _chart->SetAutomaticView(ChartAxis::Horizontal, true);
    } else {
        _chart->SetScrollable(true);
        _chart->SetAutomaticView(ChartAxis::Horizontal, false);
        _chart->SetViewOrigin(ChartAxis::Horizontal, 1);
        _chart->SetViewSize(ChartAxis::Horizontal, std::max(1, maxPointSize - 1));
        if (scrollToEnd) _chart->SetHorizontalScrolling(count - maxPointSize + 1);
    }
    _chart->EndBatch();
}

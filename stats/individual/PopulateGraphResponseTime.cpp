/*
 * Draws the response time of each trial as a curve, scrolls it when there are more than
 * WindowTrials, and labels the highlighted trials. AddPoints stores and draws the times;
 * HighlightPoints then picks positions in that list. The chart's panning and the scrollbar both
 * move the same window, with _scrollbarValue holding its place from 0 to 1. Labels sit on a layer
 * outside the chart, so they are placed again on redraws and when the plot's size changes.
 * Positions count from 0 while the chart counts trials from 1.
 */
#include "stats/individual/PopulateGraphResponseTime.h"

#include "core/Extensions.h"
#include "engine/core/EngineObject.h"
#include "stats/session/ChartWorld.h"
#include "ui/charts/LineChart.h"
#include "ui/paging/CustomScrollbar.h"

#include <algorithm>

// Takes over the labels already on the layer as the start of the pool, and keeps the curve's point
// style so that ClearHighlightPoints can bring it back. The chart must have its Curve category by
// now.
PopulateGraphResponseTime::PopulateGraphResponseTime(PopulateGraphResponseTimeView built) : view(std::move(built))
{
    if (view.HighlightLinesParent)
        for (QObject* c : view.HighlightLinesParent->children())
            if (auto* h = qobject_cast<GraphHighlight*>(c)) {
                _highlights.push_back(h);
                Engine::SetActive(h, false);
            }
    if (LineChart* chart = view.Graph)
        if (const std::optional<ChartCategoryStyle> style = chart->Style(Curve)) _pointMaterial = style->point;
}

void PopulateGraphResponseTime::Start() { GetGraphEdges(); }

void PopulateGraphResponseTime::OnEnable() { GetGraphEdges(); }

void PopulateGraphResponseTime::LateUpdate()
{
    LineChart* chart = view.Graph;
    if (!chart) return;
    const int track = view.scrollbarRoot ? view.scrollbarRoot->width() : -1;
    // Nothing to do until the plot or track has changed size; -1 stands for no track. After a
    // change, the stored edges, label places and scrubber size belong to the old geometry.
    if (chart->PlotArea() == _placedPlot && track == _placedTrack) return;
    _placedPlot = chart->PlotArea();
    _placedTrack = track;
    GetGraphEdges();
    RenderHighlights();
    const int n = int(RenderedPoints.size());
    if (CustomScrollbar* bar = view.HorizontalScrollbar; bar && n > WindowTrials) {
        bar->SetScrubberSize(float(WindowTrials - 1), float(n));
        bar->ScrollTo(float(_scrollbarValue));
    }
}

// Stores the plot's left and right edges in the label layer's coordinates, widened by the padding
// so that a trial right on the edge keeps its label.
void PopulateGraphResponseTime::GetGraphEdges()
{
    if (!view.Graph || !view.HighlightLinesParent) return;
    const QRectF plot = view.Graph->PlotArea();
    const QWidget* in = view.HighlightLinesParent;
    _graphEdgeLeft = ChartWorld::OfPlot(view.Graph, {plot.left(), 0}, in).x() - _graphEdgePadding;
    _graphEdgeRight = ChartWorld::OfPlot(view.Graph, {plot.right(), 0}, in).x() + _graphEdgePadding;
}

void PopulateGraphResponseTime::AddPoints(const std::vector<float>& pointsData, double min, double max)
{
    // Set before drawing, since a redraw can run RenderHighlights, which reads its values from
    // this list.
    PointsLists = pointsData;
    RenderPoints(pointsData, min, max);
}

double PopulateGraphResponseTime::ScrollRange() const
{
    // With a window of 10 and 25 trials the range is 15, which moves the view from trials 1 to 10
    // on to 16 to 25.
    return std::max(0.0, double(RenderedPoints.size()) - WindowTrials);
}

void PopulateGraphResponseTime::RenderPoints(const std::vector<float>& points, double min, double max)
{
    LineChart* chart = view.Graph;
    RenderedPoints = points;
    if (!chart) return;
    chart->StartBatch();
    chart->ClearCategory(Curve);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF p(double(i + 1), double(points[i]));
        if (i == 0) chart->SetCurveStart(Curve, p);
        else chart->AddLinearSegment(Curve, p);
    }
    chart->MakeCurveSmooth(Curve);
    chart->SetAutomaticView(ChartAxis::Vertical, false);
    chart->SetViewOrigin(ChartAxis::Vertical, min);
    chart->SetViewSize(ChartAxis::Vertical, max + 1);
    chart->EndBatch();

    const int n = int(points.size());
    // The old listeners go first, or each new session would add another set and repeat the work.
    chart->Redrawn.RemoveListener(_redrawListener);
    chart->Panned.RemoveListener(_panListener);
    if (CustomScrollbar* bar = view.HorizontalScrollbar) bar->OnDragScrollbar.RemoveListener(_scrollbarListener);
    _redrawListener = _panListener = _scrollbarListener = 0;
    if (n <= WindowTrials) {
        // One or two points give too little width to fit a view to, so the width is fixed at 2 or
        // 3 units.
        if (n == 1 || n == 2) {
            chart->SetAutomaticView(ChartAxis::Horizontal, false);
            chart->SetViewSize(ChartAxis::Horizontal, n + 1);
        } else {
            chart->SetAutomaticView(ChartAxis::Horizontal, true);
        }
        chart->SetScrollable(false);
        chart->SetHorizontalScrolling(0);
        _handleSize = 1;
        _scrollbarValue = 0;
        if (view.scrollbarRoot) Engine::SetActive(view.scrollbarRoot, false);
        // Labels follow a redraw of a curve that does not scroll too (a resize moves it).
        _redrawListener = chart->Redrawn.AddListener(this, [this] { RenderHighlights(); });
        return;
    }
    chart->SetAutomaticView(ChartAxis::Horizontal, false);
    // Trials 1 to WindowTrials lie WindowTrials - 1 units apart from first to last.
    chart->SetViewSize(ChartAxis::Horizontal, WindowTrials - 1);
    chart->SetViewOrigin(ChartAxis::Horizontal, 1);
    chart->SetScrollable(true);
    _handleSize = double(WindowTrials - 1) / n;
    if (view.scrollbarRoot) Engine::SetActive(view.scrollbarRoot, true);
    _redrawListener = chart->Redrawn.AddListener(this, [this] { RenderHighlights(); });
    _panListener = chart->Panned.AddListener(this, [this] { OnPanned(); });
    if (CustomScrollbar* bar = view.HorizontalScrollbar) {
        bar->SetScrubberSize(float(WindowTrials - 1), float(n));
        _scrollbarListener = bar->OnDragScrollbar.AddListener(this, [this](float v) { OnScrollbarValue(v); });
        bar->ScrollTo(0);
    }
    // Called directly so that the curve returns to its start even without a scrollbar.
    OnScrollbarValue(0);
}

void PopulateGraphResponseTime::OnScrollbarValue(float value)
{
    _scrollbarValue = std::clamp(double(value), 0.0, 1.0);
    if (view.Graph && ScrollRange() > 0) view.Graph->SetHorizontalScrolling(ScrollRange() * _scrollbarValue);
}

void PopulateGraphResponseTime::OnPanned()
{
    LineChart* chart = view.Graph;
    if (!chart) return;
    const double range = ScrollRange();
    const double scrolling = std::clamp(chart->HorizontalScrolling(), 0.0, range);
    // Written back only when the drag went past either end, which keeps the first and last trial
    // at the window's edges.
    if (scrolling != chart->HorizontalScrolling()) chart->SetHorizontalScrolling(scrolling);
    _scrollbarValue = range > 0 ? scrolling / range : 0;
    if (view.HorizontalScrollbar) {
        // The bar follows the drag without feeding the value back.
        view.HorizontalScrollbar->OnDragScrollbar.RemoveListener(_scrollbarListener);
        view.HorizontalScrollbar->ScrollTo(float(_scrollbarValue));
        // The new id has to be stored, as RenderPoints uses it to remove this listener.
        _scrollbarListener =
            view.HorizontalScrollbar->OnDragScrollbar.AddListener(this, [this](float v) { OnScrollbarValue(v); });
    }
}

void PopulateGraphResponseTime::HighlightPoints(const std::vector<int>& trialsToHighlight)
{
    // Passing false shrinks the curve's own points to nothing but leaves its line. Positions {0,
    // 4} are then drawn as points at 1 and 5; an empty list leaves the bare line.
    ClearHighlightPoints(false);
    _currentHighlightedPoints = trialsToHighlight;
    if (LineChart* chart = view.Graph) {
        chart->StartBatch();
        chart->ClearCategory(Filtered);
        for (int p : trialsToHighlight)
            if (p >= 0 && p < int(PointsLists.size())) chart->AddPoint(Filtered, {double(p + 1), double(PointsLists[std::size_t(p)])});
        chart->EndBatch();
    }
    RenderHighlights();
}

// With true the saved point style returns and the highlighted positions are forgotten. Labels
// already visible stay until ClearHighlights or the next RenderHighlights hides them.
void PopulateGraphResponseTime::ClearHighlightPoints(bool isShowPoints)
{
    LineChart* chart = view.Graph;
    if (!chart) return;
    std::optional<ChartCategoryStyle> style = chart->Style(Curve);
    if (!style) return;
    chart->StartBatch();
    if (isShowPoints) {
        _currentHighlightedPoints.clear();
        style->point = _pointMaterial;
        chart->SetStyle(Curve, *style);
        chart->ClearCategory(Filtered);
    } else {
        style->point.size = 0;
        chart->SetStyle(Curve, *style);
    }
    chart->EndBatch();
}

void PopulateGraphResponseTime::ClearHighlights()
{
    for (const QPointer<GraphHighlight>& h : _highlights)
        if (h && !h->isHidden()) Engine::SetActive(h, false);
}

void PopulateGraphResponseTime::RenderHighlights()
{
    ClearHighlights();
    QWidget* parent = view.HighlightLinesParent;
    if (!parent || !view.Graph || _highlights.empty()) return;
    // The pool grows to the largest highlight so far and is reused afterwards; new labels copy the
    // first one's font.
    while (_highlights.size() < _currentHighlightedPoints.size()) {
        auto* copy = new GraphHighlight(parent);
        if (_highlights.front()) copy->setFont(_highlights.front()->font());
        Engine::SetActive(copy, false);
        _highlights.push_back(copy);
    }
    for (std::size_t i = 0; i < _currentHighlightedPoints.size(); ++i) {
        const int p = _currentHighlightedPoints[i];
        if (p < 0 || p >= int(PointsLists.size())) continue;
        const double value = double(PointsLists[std::size_t(p)]);
        const QPointF at = ChartWorld::Of(view.Graph, {double(p + 1), value}, parent);
        // Trials scrolled out of the window get no label. Theirs was hidden by ClearHighlights
        // above, so skipping is enough.
        if (at.x() < _graphEdgeLeft || at.x() > _graphEdgeRight) continue;
        GraphHighlight* label = _highlights[i];
        if (!label) continue;
        label->SetText(Extensions::ToDecimalFormat(value, 2, 0, true));
        label->PlaceAbove(at - QPointF(0, LabelLift));
        Engine::SetActive(label, true);
    }
}

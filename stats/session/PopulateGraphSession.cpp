/*
 * Draws a trainee's sessions as a score line and a speed line, and keeps the filters, scrolling
 * and marks in step with them. PointsLists holds the full list; a filter derives a subset from it,
 * and RenderPoints stores that in RenderedPoints, redraws both lines and calls ResizeGraph.
 * ResizeGraph decides between a fitted and a scrolling view and connects the listeners. Dragging
 * the scrollbar and panning the chart both end in the same stored scroll share, from 0 at the
 * first session to 1 at the last.
 */
#include "stats/session/PopulateGraphSession.h"

#include "engine/core/EngineObject.h"
#include "stats/session/PointTooltipSession.h"
#include "stats/session/SessionExerciseName.h"
#include "stats/session/StatsDate.h"
#include "ui/calendars/PeriodText.h"
#include "ui/charts/LineChart.h"
#include "ui/paging/CustomScrollbar.h"

#include <algorithm>
#include <cmath>

namespace {
const QString ScoreLine = QStringLiteral("Baseline1");
const QString SpeedLine = QStringLiteral("Baseline0");

QString LineName(int line) { return QStringLiteral("Baseline") + QString::number(line); }
}

PopulateGraphSession::PopulateGraphSession(PopulateGraphSessionView built)
    : view(std::move(built)),
      filterFrom(PeriodText::MinimumDate()),
      filterTo(PeriodText::MaximumDate())
{}

void PopulateGraphSession::Start()
{
    if (view.HighlightQuestionnaireParent)
        for (QObject* c : view.HighlightQuestionnaireParent->children())
            if (auto* h = qobject_cast<GraphHighlight*>(c)) {
                _highlights.push_back(h);
                Engine::SetActive(h, false);
            }
    ToggleGraphLine(0, true);
    // OnEnable refreshes the edges only once this is set, so an enabling before Start does nothing
    // and later ones do.
    _started = true;
    RefreshGraphEdges();
}

void PopulateGraphSession::LateUpdate()
{
    LineChart* chart = view.Graph;
    if (!chart) return;
    const int track = view.scrollbarRoot ? view.scrollbarRoot->width() : -1;
    // Without a change in the plot area or the track width there is nothing to move. The new
    // values are stored before the work, so one change is handled once.
    if (chart->PlotArea() == _placedPlot && track == _placedTrack) return;
    _placedPlot = chart->PlotArea();
    _placedTrack = track;
    RefreshGraphEdges();
    if (highlightProperty) HighlightPoints(*highlightProperty, highlightValue, true);
    RenderHighlights();
    const int n = int(RenderedPoints.size());
    // The same condition as for scrolling in ResizeGraph, turned round. The scrubber is sized and
    // placed again for the new track, from the stored share.
    if (CustomScrollbar* bar = view.HorizontalScrollbar; bar && _windowSize <= n) {
        bar->SetScrubberSize(float(_windowSize - 1), float(n));
        bar->ScrollTo(float(_scrollbarValue));
    }
    Relaid.Invoke();
}

void PopulateGraphSession::OnEnable()
{
    if (_started) RefreshGraphEdges();
}

QString PopulateGraphSession::GetExerciseName(const SessionPointData& point) { return SessionExerciseName(point); }

void PopulateGraphSession::AddPoints(const std::vector<SessionPointData>& pointsData, double min, double max)
{
    // Filters start from this full list, so widening a period or clearing a program brings
    // sessions back.
    PointsLists = pointsData;
    RenderPoints(pointsData, min, max);
    if (pointsData.size() == 2) {
        // With just two sessions, each gets its own tooltip: the first goes to 2a, the second to
        // 2b.
        for (auto [tooltip, i] : {std::pair{view.TooltipSession2a, 0}, std::pair{view.TooltipSession2b, 1}})
            if (tooltip) {
                if (tooltip->view.root) Engine::SetActive(tooltip->view.root, true);
                tooltip->FillTooltip(pointsData[std::size_t(i)]);
            }
    } else if (pointsData.size() == 1 && view.TooltipSession1) {
        if (view.TooltipSession1->view.root) Engine::SetActive(view.TooltipSession1->view.root, true);
        view.TooltipSession1->FillTooltip(pointsData[0]);
    }
    CreateHighlightedPoints();
    FillSelectors();
}

void PopulateGraphSession::RenderPoints(const std::vector<SessionPointData>& points, double min, double max)
{
    // Stored before the chart work because ResizeGraph and the redraw listener read it.
    RenderedPoints = points;
    _firstDrawnById.clear();
    _firstDrawnById.reserve(int(points.size()));
    for (int i = 0; i < int(points.size()); ++i) {
        const QString id = points[std::size_t(i)].SessionID.trimmed();
        // The first position wins for a repeated ID: "7", "8", "7 " gives 7 at 0 and 8 at 1, as
        // the IDs are trimmed.
        if (!_firstDrawnById.contains(id)) _firstDrawnById.insert(id, i);
    }
    if (LineChart* chart = view.Graph) {
        chart->StartBatch();
        chart->ClearCategory(SpeedLine);
        chart->ClearCategory(ScoreLine);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double x = double(i + 1);
            chart->AddPoint(ScoreLine, {x, double(points[i].Score)});
            chart->AddPoint(SpeedLine, {x, double(points[i].OrigScore)});
        }
        chart->SetAutomaticView(ChartAxis::Vertical, false);
        chart->SetViewOrigin(ChartAxis::Vertical, min);
        chart->SetViewSize(ChartAxis::Vertical, max);
        chart->EndBatch();
    }
    // Comes after the batch because a single session replaces the vertical view set there. Each
    // new rendering also scrolls to the last sessions.
    ResizeGraph(MaxPointSize, true);
    // Choosing the active highlight again clears it: any new rendering ends a highlight.
    if (highlightProperty) HighlightPoints(*highlightProperty, highlightValue, false);
    ShowQuestionnaireResults(_currentQuestionnaireId);
}

void PopulateGraphSession::ResizeGraph(double maxPointSize, bool isScrollToEnd)
{
    LineChart* chart = view.Graph;
    if (!chart) return;
    _windowSize = maxPointSize;
    const int n = int(RenderedPoints.size());
    // Markers and labels follow every redraw, also of a graph that does not scroll (a line
    // shown or hidden moves them too).
    chart->Redrawn.RemoveListener(_redrawListener);
    // The previous listener is removed first; otherwise each resize would add one more run of this
    // work per redraw.
    _redrawListener = chart->Redrawn.AddListener(this, [this] {
        if (highlightProperty) HighlightPoints(*highlightProperty, highlightValue, true);
        RenderHighlights();
    });

    // A full window already counts as scrolling: with a window of 20, 19 sessions are fitted,
    // while 20 scroll over a range of 0.
    if (maxPointSize > n) {
        if (n == 1) {
            chart->SetAutomaticView(ChartAxis::Horizontal, false);
            chart->SetViewSize(ChartAxis::Horizontal, 2);
            // The single point in the middle.
            chart->SetViewOrigin(ChartAxis::Vertical, double(RenderedPoints[0].Score) - 0.1);
            // A score of 0.7 gives a view from 0.6 to 0.8.
            chart->SetViewSize(ChartAxis::Vertical, 0.2);
        } else if (n == 2) {
            chart->SetAutomaticView(ChartAxis::Horizontal, false);
            chart->SetViewSize(ChartAxis::Horizontal, 3);
        } else {
            chart->SetAutomaticView(ChartAxis::Horizontal, true);
        }
        chart->SetScrollable(false);
        _handleSize = 1;
        if (view.scrollbarRoot) Engine::SetActive(view.scrollbarRoot, false);
        return;
    }
    chart->SetAutomaticView(ChartAxis::Horizontal, false);
    // Twenty points span 19 units. With 50 sessions and a window of 20 the view first covers 1 to
    // 20, the handle is 19 / 50 = 0.38 of the track, and the range of 30 brings 31 to 50 into view
    // at the end.
    chart->SetViewSize(ChartAxis::Horizontal, maxPointSize - 1);
    chart->SetViewOrigin(ChartAxis::Horizontal, 1);
    chart->SetScrollable(true);
    _handleSize = (maxPointSize - 1) / n;
    if (view.scrollbarRoot) Engine::SetActive(view.scrollbarRoot, true);
    if (CustomScrollbar* bar = view.HorizontalScrollbar) {
        bar->SetScrubberSize(float(maxPointSize - 1), float(n));
        bar->OnDragScrollbar.RemoveListener(_scrollbarListener);
        _scrollbarListener = bar->OnDragScrollbar.AddListener(this, [this](float v) { OnScrollbarValue(v); });
    }
    const double range = n - maxPointSize;
    if (isScrollToEnd) {
        SetScrollbarValue(1);
        chart->SetHorizontalScrolling(range);
    } else {
        chart->SetHorizontalScrolling(range * std::clamp(_scrollbarValue, 0.0, 1.0));
    }
    chart->Panned.RemoveListener(_panListener);
    _panListener = chart->Panned.AddListener(this, [this] { OnPanned(); });
}

void PopulateGraphSession::SetScrollbarValue(double value)
{
    _scrollbarValue = value;
    if (view.HorizontalScrollbar) view.HorizontalScrollbar->ScrollTo(float(value));
}

// The value comes from the bar itself, so it is stored without calling ScrollTo on the bar again.
void PopulateGraphSession::OnScrollbarValue(float value)
{
    _scrollbarValue = value;
    const double p = std::clamp(double(value), 0.0, 1.0);
    const double range = double(RenderedPoints.size()) - _windowSize;
    if (view.Graph) view.Graph->SetHorizontalScrolling(range * p);
}

void PopulateGraphSession::OnPanned()
{
    LineChart* chart = view.Graph;
    if (!chart) return;
    // This listener can outlast a scrolling view, as the fitted branch returns without removing
    // it. Five sessions less a window of 20 would be -15, and std::clamp needs an upper bound not
    // below the lower one.
    const double range = std::max(0.0, double(RenderedPoints.size()) - _windowSize);
    const double scrolling = std::clamp(chart->HorizontalScrolling(), 0.0, range);
    if (scrolling != chart->HorizontalScrolling()) chart->SetHorizontalScrolling(scrolling);
    // A scrolling of 12 in a range of 30 puts the bar at 0.4; a range of 0 would divide by zero.
    SetScrollbarValue(range > 0 ? scrolling / range : 0);
}

void PopulateGraphSession::FilterPointsByDate(const QDateTime& from, const QDateTime& to)
{
    filterFrom = from;
    // One day is added so that an end given as the start of day 10 still takes in the sessions
    // held during day 10. The all-time end is left alone.
    filterTo = to >= PeriodText::MaximumDate() ? to : to.addDays(1);
    const std::vector<SessionPointData> points = GetFilteredPoints();
    RenderPoints(points, 0, GetMaxYGraph(points));
}

void PopulateGraphSession::FilterPointsByProgram(const QString& program)
{
    filterProgram = program;
    const std::vector<SessionPointData> points = GetFilteredPoints();
    RenderPoints(points, 0, GetMaxYGraph(points));
}

std::vector<SessionPointData> PopulateGraphSession::GetFilteredPoints() const
{
    // The all-time ends hold every date, the unreadable (minimum) one too, whatever their zone.
    const bool fromAll = !filterFrom.isValid() || filterFrom <= PeriodText::MinimumDate() ||
                         filterFrom.date() <= StatsDate::Minimum().date();
    const bool toAll = !filterTo.isValid() || filterTo >= PeriodText::MaximumDate();
    const QString program = filterProgram.toUpper();
    std::vector<SessionPointData> out;
    out.reserve(PointsLists.size());
    for (const SessionPointData& p : PointsLists) {
        // An unreadable date is held as the minimum date, so it passes only while the period has
        // no start.
        if (!fromAll && (StatsDate::IsMinimum(p.Date) || p.Date < filterFrom)) continue;
        if (!toAll && p.Date > filterTo) continue;
        if (!program.isEmpty() && p.Program.toUpper() != program) continue;
        out.push_back(p);
    }
    return out;
}

int PopulateGraphSession::GetMaxYGraph(const std::vector<SessionPointData>& points) const
{
    // A hidden speed line does not stretch the axis: a score of 3.2 and a speed of 4.6 give 5 with
    // it shown and 4 with it hidden. No points give 0.
    const bool speedShown = !IsBaselineHidden(0);
    double top = 0;
    for (const SessionPointData& p : points) {
        if (std::isfinite(p.Score)) top = std::max(top, std::ceil(double(p.Score)));
        if (speedShown && std::isfinite(p.OrigScore)) top = std::max(top, std::ceil(double(p.OrigScore)));
    }
    // Converting a double beyond the range of int is undefined, hence the cap.
    return int(std::min(top, 1e9));
}

void PopulateGraphSession::ToggleGraphLine(int line, bool toggle)
{
    const bool remember = InitialBaselinesThickness[0] == 0 && InitialBaselinesThickness[1] == 0;
    CreateHighlightedPoints();
    LineChart* chart = view.Graph;
    const QString name = LineName(line);
    if (!chart || !chart->HasCategory(name) || line < 0 || line >= TotalBaselines) return;
    ChartCategoryStyle style = chart->Style(name).value_or(ChartCategoryStyle{});
    // The style has to be recorded before the hiding branch below zeroes it: a recorded thickness
    // of 4 becomes 0 when hidden and 4 again when shown.
    if (remember) {
        InitialBaselinesThickness[line] = style.line.thickness;
        InitialBaselinesFillMat[line] = style.fill;
        InitialBaselinesPointSize[line] = style.point.size;
    }
    if (toggle) {
        style.line.thickness = InitialBaselinesThickness[line];
        style.fill = InitialBaselinesFillMat[line];
        style.point.size = InitialBaselinesPointSize[line];
    } else {
        style.line.thickness = 0;
        style.fill = ChartFillStyle{};
        style.point.size = 0;
    }
    chart->StartBatch();
    chart->SetStyle(name, style);
    // Set after the style because GetMaxYGraph reads the line's new thickness to decide whether
    // the speeds count.
    chart->SetViewSize(ChartAxis::Vertical, GetMaxYGraph(GetFilteredPoints()));
    chart->EndBatch();
}

// Zero thickness is the only sign of a hidden line. Without a chart or a style for it, the line
// counts as shown.
bool PopulateGraphSession::IsBaselineHidden(int line) const
{
    const LineChart* chart = view.Graph;
    if (!chart) return false;
    const std::optional<ChartCategoryStyle> style = chart->Style(LineName(line));
    return style && style->line.thickness == 0;
}

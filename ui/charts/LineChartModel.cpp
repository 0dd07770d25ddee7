/*
 * Keeps chart state by category name and turns each setter call into a record of what changed.
 * Setters find the category, alter it, then call MarkChanged or MarkViewChanged; outside a batch
 * that flushes at once, inside one the outermost EndBatch does. Flush hands the collected names to
 * Apply and then raises Redrawn. Pixel conversions and pointer hit tests share VisibleRange and
 * _plotArea, so hover answers are right only while the plot area matches what is on screen.
 */
#include "ui/charts/LineChartModel.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

void LineChartModel::AddCategory(const QString& name, ChartCategoryKind kind, const ChartCategoryStyle& style)
{
    if (HasCategory(name)) return;
    // The size is read before push_back, so it equals the new category's position: the first gets
    // 0. Categories are not removed here, so stored positions stay valid.
    _index.insert(name, static_cast<int>(_categories.size()));
    _order << name;
    ChartCategory c;
    c.kind = kind;
    c.style = style;
    _categories.push_back(std::move(c));
    MarkChanged(name);
}

// The pointer leads into _categories, so a later AddCategory may move the storage and leave it
// dangling. Use it at once and do not keep it.
ChartCategory* LineChartModel::Find(const QString& name)
{
    const auto it = _index.constFind(name);
    return it == _index.constEnd() ? nullptr : &_categories[static_cast<std::size_t>(*it)];
}

const ChartCategory* LineChartModel::Category(const QString& name) const
{
    return const_cast<LineChartModel*>(this)->Find(name);
}

// Empties the points and drops smoothing, but keeps kind, style and enabled state. A smooth curve
// needs MakeCurveSmooth again after refilling.
void LineChartModel::ClearCategory(const QString& name)
{
    if (ChartCategory* c = Find(name)) {
        c->data.clear();
        c->smooth = false;
        c->Touch();
        MarkChanged(name);
    }
}

void LineChartModel::SetCategoryKind(const QString& name, ChartCategoryKind kind)
{
    if (ChartCategory* c = Find(name)) {
        c->kind = kind;
        c->Touch();
        MarkChanged(name);
    }
}

void LineChartModel::SetCategoryEnabled(const QString& name, bool on)
{
    if (ChartCategory* c = Find(name)) {
        // No Touch here or in SetStyle: it goes with changes to points, kind or smoothing.
        c->enabled = on;
        MarkChanged(name);
    }
}

bool LineChartModel::IsCategoryEnabled(const QString& name) const
{
    const ChartCategory* c = Category(name);
    return c && c->enabled;
}

std::optional<ChartCategoryStyle> LineChartModel::Style(const QString& name) const
{
    if (const ChartCategory* c = Category(name)) return c->style;
    return std::nullopt;
}

void LineChartModel::SetStyle(const QString& name, const ChartCategoryStyle& style)
{
    if (ChartCategory* c = Find(name)) {
        c->style = style;
        MarkChanged(name);
    }
}

void LineChartModel::CopyLook(const QString& from, const QString& to)
{
    // Style returns a copy, so from and to may be the same name. If either is missing, nothing
    // changes.
    if (const auto style = Style(from)) SetStyle(to, *style);
}

void LineChartModel::AddPoint(const QString& name, QPointF p)
{
    if (ChartCategory* c = Find(name)) {
        c->data.push_back(p);
        c->Touch();
        MarkChanged(name);
    }
}

void LineChartModel::SetCurveStart(const QString& name, QPointF p)
{
    if (ChartCategory* c = Find(name)) {
        // Replaces all earlier points with this single one. Unlike ClearCategory it leaves the
        // smooth flag as it was.
        c->data.assign(1, p);
        c->Touch();
        MarkChanged(name);
    }
}

void LineChartModel::MakeCurveSmooth(const QString& name)
{
    if (ChartCategory* c = Find(name); c && c->kind == ChartCategoryKind::Curve) {
        c->smooth = true;
        c->Touch();
        MarkChanged(name);
    }
}

const std::vector<QPointF>& LineChartModel::Points(const QString& name) const
{
    // Callers get a reference, so the empty answer for a missing category must outlive the call.
    static const std::vector<QPointF> none;
    const ChartCategory* c = Category(name);
    return c ? c->ReadPoints() : none;
}

// The set drops repeated names while the list keeps the order of first change: changing A, B, A in
// a batch gives A, B. Outside a batch this flushes immediately, so callers must finish their
// change before calling it.
void LineChartModel::MarkChanged(const QString& name)
{
    if (!_changedSet.contains(name)) {
        _changedSet.insert(name);
        _changed << name;
    }
    if (_batchDepth == 0) Flush();
}

void LineChartModel::MarkViewChanged()
{
    _viewChanged = true;
    if (_batchDepth == 0) Flush();
}

void LineChartModel::EndBatch()
{
    // A surplus EndBatch is ignored, which keeps the depth from going negative and blocking later
    // flushes.
    if (_batchDepth == 0) return;
    // Flushes even when the batch changed nothing; Apply then gets an empty list.
    if (--_batchDepth == 0) Flush();
}

void LineChartModel::Flush()
{
    // The record is taken and emptied before Apply and Redrawn run, so a setter called from either
    // starts a new record instead of being lost or reported twice.
    const QStringList changed = std::move(_changed);
    _changed.clear();
    _changedSet.clear();
    // Points or visibility move the fitted range of an automatic view.
    const bool viewChanged = _viewChanged || (!changed.isEmpty() && (_views[0].automatic || _views[1].automatic));
    _viewChanged = false;
    Apply(changed, viewChanged);
    Redrawn.Invoke();
}

void LineChartModel::SetAutomaticView(ChartAxis axis, bool on)
{
    _views[Axis(axis)].automatic = on;
    MarkViewChanged();
}

void LineChartModel::SetViewOrigin(ChartAxis axis, double origin)
{
    _views[Axis(axis)].origin = origin;
    MarkViewChanged();
}

void LineChartModel::SetViewSize(ChartAxis axis, double size)
{
    _views[Axis(axis)].size = size;
    MarkViewChanged();
}

void LineChartModel::SetHorizontalScrolling(double offset)
{
    // An infinite or NaN offset would spread through VisibleRange into the pixel conversions, so
    // it becomes 0.
    _scrolling = std::isfinite(offset) ? offset : 0;
    MarkViewChanged();
}

void LineChartModel::SetLabelSizes(ChartAxis axis, int mainSize, int subSize)
{
    _labelSizes[Axis(axis)][0] = std::max(1, mainSize);
    _labelSizes[Axis(axis)][1] = std::max(1, subSize);
    MarkViewChanged();
}

// Spans the drawn points of enabled categories, so the samples of a smooth curve count too. The
// axis is 0 for x, anything else for y.
ChartRange LineChartModel::Fitted(int axis) const
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const ChartCategory& c : _categories) {
        if (!c.enabled) continue;
        for (const QPointF& p : c.ReadPoints()) {
            const double v = axis == 0 ? p.x() : p.y();
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    // With no points low is still +infinity and high -infinity, so the test fails and the range
    // falls back to 0 to 1.
    if (!(low <= high)) return {0, 1};
    // Points all at 5 give 4.5 to 5.5, which keeps the conversions from dividing by a nearly zero
    // width.
    if (high - low < 1e-9) return {low - 0.5, high + 0.5};  // a flat row still gets a range
    return {low, high};
}

ChartRange LineChartModel::VisibleRange(ChartAxis axis) const
{
    const int a = Axis(axis);
    // An automatic view ignores origin, size and scrolling. Otherwise origin 10, size 5 and
    // scrolling 3 show 13 to 18 horizontally.
    if (_views[a].automatic) return Fitted(a);
    const double shift = a == 0 ? _scrolling : 0;
    const double low = _views[a].origin + shift;
    return {low, low + _views[a].size};
}

// Widget y grows downwards, so the vertical share is taken off the bottom edge. With a plot area
// of 0, 0, 100, 100 and both ranges 0 to 10, the value (2.5, 2.5) lands at (25, 75). Values out of
// range are not clamped and land outside the plot; an empty range maps to the left or bottom edge.
QPointF LineChartModel::ValueToWidget(QPointF value) const
{
    const ChartRange x = VisibleRange(ChartAxis::Horizontal);
    const ChartRange y = VisibleRange(ChartAxis::Vertical);
    const double w = x.high - x.low, h = y.high - y.low;
    const double px = _plotArea.left() + (w != 0 ? (value.x() - x.low) / w : 0) * _plotArea.width();
    const double py = _plotArea.bottom() - (h != 0 ? (value.y() - y.low) / h : 0) * _plotArea.height();
    return {px, py};
}

// The inverse of ValueToWidget. A plot area without width or height answers with the low end of
// that axis.
QPointF LineChartModel::WidgetToValue(QPointF widget) const
{
    const ChartRange x = VisibleRange(ChartAxis::Horizontal);
    const ChartRange y = VisibleRange(ChartAxis::Vertical);
    const double fx = _plotArea.width() > 0 ? (widget.x() - _plotArea.left()) / _plotArea.width() : 0;
    const double fy = _plotArea.height() > 0 ? (_plotArea.bottom() - widget.y()) / _plotArea.height() : 0;
    return {x.low + fx * (x.high - x.low), y.low + fy * (y.high - y.low)};
}

std::optional<ChartPointEvent> LineChartModel::PointAt(QPointF widget) const
{
    std::optional<ChartPointEvent> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < _order.size(); ++i) {
        const ChartCategory& c = _categories[static_cast<std::size_t>(_index.value(_order[i]))];
        if (!c.enabled || !c.style.HasPoints()) continue;
        // A point of size 10 would have a radius of 5 and is raised to 8; one of size 24 keeps 12.
        const double radius = std::max(c.style.point.size / 2, MinPointRadius);
        // Tests the points given, not the samples of a smooth curve, so the reported index fits
        // the category's data.
        for (std::size_t k = 0; k < c.data.size(); ++k) {
            const double d = QLineF(ValueToWidget(c.data[k]), widget).length();
            // The strict comparison lets the earlier category or point win a tie.
            if (d <= radius && d < bestDistance) {
                bestDistance = d;
                best = ChartPointEvent{_order[i], static_cast<int>(k), c.data[k]};
            }
        }
    }
    return best;
}

namespace {
double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    // Projects p onto the line and clamps to the segment. From (0, 0) to (10, 0), the point (5, 3)
    // gives t 0.5 and distance 3, while (13, 4) gives t 1.3, clamped to 1, and distance 5 from the
    // end. Equal ends take t 0, which avoids dividing by zero.
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}
}

QString LineChartModel::LineAt(QPointF widget) const
{
    // An empty name means no line, which PointerMoved and PointerLeft test for.
    QString best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const QString& name : _order) {
        const ChartCategory& c = _categories[static_cast<std::size_t>(_index.value(name))];
        if (!c.enabled || c.style.line.thickness <= 0) continue;
        const double reach = std::max(c.style.line.thickness / 2, LineHitDistance);
        // Uses the drawn points, so a smooth curve is hit along its visible shape. Fewer than two
        // points make no segment and cannot be hit.
        const std::vector<QPointF>& points = c.ReadPoints();
        for (std::size_t k = 1; k < points.size(); ++k) {
            const double d = DistanceToSegment(widget, ValueToWidget(points[k - 1]), ValueToWidget(points[k]));
            if (d <= reach && d < bestDistance) {
                bestDistance = d;
                best = name;
            }
        }
    }
    return best;
}

void LineChartModel::PointerMoved(QPointF widget)
{
    // The margin equals the smallest point radius, so a point on the plot's edge can still be
    // hovered from just outside. Beyond it both hovers end.
    const bool inside = _plotArea.adjusted(-MinPointRadius, -MinPointRadius, MinPointRadius, MinPointRadius)
                            .contains(widget);
    const std::optional<ChartPointEvent> point = inside ? PointAt(widget) : std::nullopt;
    if (point != _hoveredPoint) {
        // The new state is stored before the events, so a handler asking HoveredPoint sees the new
        // answer. Leaving is raised before entering. The comparison includes the value, so a point
        // whose value changed under the pointer is left and entered again.
        const std::optional<ChartPointEvent> left = std::exchange(_hoveredPoint, point);
        if (left) PointLeft.Invoke(*left);
        if (point) PointHovered.Invoke(*point);
    }
    const QString line = inside ? LineAt(widget) : QString();
    if (line != _hoveredLine) {
        const QString left = std::exchange(_hoveredLine, line);
        if (!left.isEmpty()) LineLeft.Invoke();
        if (!line.isEmpty()) LineHovered.Invoke(line);
    }
}

void LineChartModel::PointerPressed(QPointF widget)
{
    // Brings the hover up to date first, so a press without an earlier move still finds its point,
    // and hover events precede the click.
    PointerMoved(widget);
    if (_hoveredPoint) PointClicked.Invoke(*_hoveredPoint);
}

void LineChartModel::PointerLeft()
{
    if (const auto left = std::exchange(_hoveredPoint, std::nullopt)) PointLeft.Invoke(*left);
    if (!std::exchange(_hoveredLine, QString()).isEmpty()) LineLeft.Invoke();
}

void LineChartModel::Scroll(double offset)
{
    SetHorizontalScrolling(offset);
    // Only scrolling by the user's drag or keys raises Panned; SetHorizontalScrolling alone does
    // not. Inside a batch Panned comes before the redraw.
    Panned.Invoke();
}

void LineChartModel::PanBy(double pixels)
{
    if (!_scrollable || _views[0].automatic || _plotArea.width() <= 0) return;
    // Converts pixels to values: with a plot 200 wide and a view of size 10, dragging 40 to the
    // right lowers the scrolling by 2.
    Scroll(_scrolling - pixels / _plotArea.width() * _views[0].size);
}

bool LineChartModel::ScrollKey(int key)
{
    if (!_scrollable || _views[0].automatic) return false;
    switch (key) {
    // An arrow key moves by one unit of value, whatever the view's size.
    case Qt::Key_Left: Scroll(_scrolling - 1); return true;
    case Qt::Key_Right: Scroll(_scrolling + 1); return true;
    case Qt::Key_Home: Scroll(0); return true;
    case Qt::Key_End: {
        // The last point at the right edge.
        double last = -std::numeric_limits<double>::infinity();
        for (const ChartCategory& c : _categories)
            if (c.enabled)
                for (const QPointF& p : c.ReadPoints()) last = std::max(last, p.x());
        // With the last point at 30, origin 0 and size 10, this scrolls to 20 and shows 20 to 30.
        // The floor of 0 applies when the points already fit. Without enabled points nothing
        // scrolls, but the key still counts as taken.
        if (std::isfinite(last)) Scroll(std::max(0.0, last - _views[0].origin - _views[0].size));
        return true;
    }
    default: return false;
    }
}

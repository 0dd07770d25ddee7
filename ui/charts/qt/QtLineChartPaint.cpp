// The line chart's own painting of what Qt Charts lays out: each series from the points and
// looks its Qt series hold, the grid, the axis lines and the horizontal axis's labels. Qt
// Charts strokes a series as one path, and its rasterizer's cost grows far faster than the
// path's length, and it fills translucent areas with antialiased edges at many times the cost
// of plain ones: together most of a scroll step.
#include "ui/charts/qt/QtLineChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>

namespace {
// Segments stroked in one go: short runs cost little, and their joints, two round caps over
// each other, look like the round join they replace.
constexpr int RunLength = 4;

bool RunsLookWhole(const QPen& pen)
{
    return pen.capStyle() == Qt::RoundCap && pen.joinStyle() == Qt::RoundJoin && pen.color().alpha() == 255 &&
           pen.brush().style() == Qt::SolidPattern;
}

// The pixel row or column a one-pixel line at this coordinate covers most.
int Pixel(double at) { return int(std::lround(at - 0.5)); }
}

QPointF QtLineChart::Plotted(QPointF value) const
{
    const QRectF plot = chart()->plotArea();
    const double w = _axisX->max() - _axisX->min(), h = _axisY->max() - _axisY->min();
    const double x = w != 0 ? (value.x() - _axisX->min()) * plot.width() / w : 0;
    const double y = h != 0 ? (value.y() - _axisY->min()) * plot.height() / h : 0;
    return {plot.left() + x, plot.bottom() - y};
}

QRectF QtLineChart::LineClip() const
{
    // As Qt Charts clips its lines: widened by up to half a pixel so that lines along the
    // edges show, but never past them.
    const QRectF plot = chart()->plotArea();
    const double x1 = plot.x() - int(plot.x()), y1 = plot.y() - int(plot.y());
    const double x2 = (plot.width() + 0.5) - int(plot.width() + 0.5);
    const double y2 = (plot.height() + 0.5) - int(plot.height() + 0.5);
    return plot.adjusted(-x1, -y1, std::max(x1, x2), std::max(y1, y2));
}

void QtLineChart::PaintSeries(QPainter* painter) const
{
    for (const Painted& p : _painted) {
        const auto it = _series.find(p.name);
        if (it == _series.end()) continue;
        painter->save();
        switch (p.layer) {
        case Layer::Line: PaintLine(painter, it->line); break;
        case Layer::Points: PaintPoints(painter, it->points); break;
        case Layer::Area: PaintArea(painter, *it); break;
        }
        painter->restore();
    }
}

void QtLineChart::PaintLine(QPainter* painter, const QLineSeries* line) const
{
    if (!line || !line->isVisible() || line->count() < 2) return;
    QPen pen = line->pen();
    const QList<QPointF> values = line->points();
    QPolygonF points;
    points.reserve(values.size());
    for (const QPointF& v : values) points << Plotted(v);
    painter->setClipRect(LineClip());
    painter->setBrush(Qt::NoBrush);
    if (!RunsLookWhole(pen)) {
        painter->setPen(pen);
        painter->drawPolyline(points);
        return;
    }
    // A dash pattern runs on from one run into the next (its offset counts in pen widths).
    const double width = pen.widthF() > 0 ? pen.widthF() : 1;
    const bool dashed = pen.style() != Qt::SolidLine;
    double offset = pen.dashOffset();
    for (qsizetype first = 0; first + 1 < points.size(); first += RunLength) {
        const qsizetype count = std::min<qsizetype>(RunLength + 1, points.size() - first);
        if (dashed) pen.setDashOffset(offset);
        painter->setPen(pen);
        painter->drawPolyline(points.constData() + first, int(count));
        if (dashed)
            for (qsizetype k = first; k + 1 < first + count; ++k)
                offset += QLineF(points[k], points[k + 1]).length() / width;
    }
}

void QtLineChart::PaintPoints(QPainter* painter, const QScatterSeries* points) const
{
    if (!points || !points->isVisible()) return;
    const QImage marker = points->lightMarker();
    if (marker.isNull()) return;
    // Only the points inside the plot, as Qt Charts shows its markers.
    const QRectF plot = chart()->plotArea();
    const double size = points->markerSize();
    for (const QPointF& v : points->points()) {
        const QPointF at = Plotted(v);
        if (!plot.contains(at)) continue;
        painter->drawImage(QRectF(at.x() - size / 2, at.y() - size / 2, size, size), marker);
    }
}

void QtLineChart::PaintArea(QPainter* painter, const Series& s) const
{
    if (!s.area || !s.area->isVisible() || !s.areaUpper || s.areaUpper->count() < 1) return;
    const QLineSeries* lower = s.area->lowerSeries();
    QPolygonF outline;
    for (const QPointF& v : s.areaUpper->points()) outline << Plotted(v);
    const QRectF plot = chart()->plotArea();
    if (lower) {
        const QList<QPointF> back = lower->points();
        for (auto it = back.crbegin(); it != back.crend(); ++it) outline << Plotted(*it);
    } else {
        // Down to the plot's bottom, as Qt Charts fills an area without a lower curve.
        outline << QPointF(outline.last().x(), plot.bottom()) << QPointF(outline.first().x(), plot.bottom());
    }
    const QBrush brush = s.area->brush();
    // A fill down to the axis under a line of its own colour, thick enough to cover the fill's
    // edge, needs no antialiasing: the line hides the edge.
    const QPen edge = s.line ? s.line->pen() : QPen();
    const bool edgeHidden = !lower && s.line && s.line->isVisible() && edge.widthF() >= 1.5 &&
                            edge.style() == Qt::SolidLine && edge.color().alpha() == 255 &&
                            brush.style() == Qt::SolidPattern && edge.color().rgb() == brush.color().rgb() &&
                            s.areaUpper->points() == s.line->points();
    painter->setClipRect(LineClip());
    painter->setRenderHint(QPainter::Antialiasing, !edgeHidden && painter->testRenderHint(QPainter::Antialiasing));
    painter->setPen(s.area->pen());
    painter->setBrush(brush);
    painter->drawPolygon(outline);
}

void QtLineChart::PaintGrid(QPainter* painter) const
{
    // One-pixel lines on whole pixels: crisp, and a fraction of the cost of antialiased ones.
    // The grid first, then each axis's line and ticks over it.
    const QRectF plot = chart()->plotArea();
    if (plot.isEmpty()) return;
    const int left = Pixel(plot.left()), right = Pixel(plot.right());
    const int top = Pixel(plot.top()), bottom = Pixel(plot.bottom());
    constexpr int TickLength = 4;
    const bool xShown = _xShown, yShown = _axisY->isVisible();
    std::vector<double> xTicks, yTicks;
    if (xShown) xTicks = _xGrid;
    if (yShown) yTicks = ChartTickValues(_axisY->min(), _axisY->max(), _axisY->tickInterval(), _axisY->tickAnchor());
    for (double v : xTicks) painter->fillRect(QRect(Pixel(Plotted({v, 0}).x()), top, 1, bottom - top + 1), _axisX->gridLineColor());
    for (double v : yTicks) painter->fillRect(QRect(left, Pixel(Plotted({0, v}).y()), right - left + 1, 1), _axisY->gridLineColor());
    if (xShown) {
        const QColor line = _axisX->linePenColor();
        painter->fillRect(QRect(left, bottom, right - left + 1, 1), line);
        for (double v : xTicks) painter->fillRect(QRect(Pixel(Plotted({v, 0}).x()), bottom, 1, TickLength + 1), line);
        _xLabels.Paint(painter, _xPlaced, _axisX->labelsBrush().color());
    }
    if (yShown) {
        const QColor line = _axisY->linePenColor();
        painter->fillRect(QRect(left, top, 1, bottom - top + 1), line);
        for (double v : yTicks) painter->fillRect(QRect(left - TickLength, Pixel(Plotted({0, v}).y()), TickLength, 1), line);
    }
}

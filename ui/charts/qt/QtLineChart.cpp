#include "ui/charts/qt/QtLineChart.h"

#include "ui/charts/qt/ChartModuleEntry.h"
#include "ui/charts/qt/ChartPaintLayer.h"

#include <QAreaSeries>
#include <QChart>
#include <QKeyEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
QList<QPointF> ToList(const std::vector<QPointF>& points, int first, int last)
{
    return QList<QPointF>(points.begin() + first, points.begin() + last);
}

bool ByX(const QPointF& a, const QPointF& b) { return a.x() < b.x(); }

QPen PenOf(const ChartLineStyle& s, double extra = 0)
{
    QPen pen(s.color, s.thickness + extra, s.dash, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// A series Qt Charts lays out but does not paint: the chart paints what it holds.
template <typename S>
S* Unpainted(S* series)
{
    series->setOpacity(0);
    return series;
}

// The depths Qt Charts gives its grid and its series.
constexpr double GridDepth = 2;
constexpr double SeriesDepth = 4;
}

QtLineChart::QtLineChart(QWidget* parent, LineChartHost& host, const ChartLook& look) : QtChartView(parent), _host(host)
{
    setFocusPolicy(Qt::StrongFocus);
    QChart* c = ChartFrame::Setup(this, look);
    _axisX = new QValueAxis(c);
    _axisY = new QValueAxis(c);
    c->addAxis(_axisX, Qt::AlignBottom);
    c->addAxis(_axisY, Qt::AlignLeft);
    ChartFrame::StyleAxis(_axisX, look.axis);
    ChartFrame::StyleAxis(_axisY, look.axis);
    // Qt Charts keeps the vertical axis's labels; the chart draws the grid, the axis lines and
    // the horizontal axis's labels itself. The hidden axis still gives the series their range.
    for (QValueAxis* axis : {_axisX, _axisY}) {
        axis->setGridLineVisible(false);
        axis->setLineVisible(false);
    }
    _axisX->setVisible(false);
    _xLabels.SetFont(_axisX->labelsFont());
    _margins = c->margins();
    _gridLayer = new ChartPaintLayer(c, GridDepth, [this](QPainter* p) { PaintGrid(p); });
    _seriesLayer = new ChartPaintLayer(c, SeriesDepth, [this](QPainter* p) { PaintSeries(p); });
    connect(c, &QChart::plotAreaChanged, this, [this] {
        // A layout of Qt Charts' own (the labels' room depends on it): margins set while it
        // lays out are not laid out again, so they come after.
        MeasureLaidOutRoom();
        QMetaObject::invokeMethod(this, [this] { ReserveLabelRoom(); }, Qt::QueuedConnection);
        SyncPlotArea();
    });
    viewport()->setMouseTracking(true);
}

QtLineChart::Series& QtLineChart::SeriesOf(const QString& name)
{
    auto it = _series.find(name);
    if (it != _series.end()) return *it;
    Series s;
    s.line = Unpainted(new QLineSeries(this));
    chart()->addSeries(s.line);
    _painted.push_back({name, Layer::Line});
    s.line->attachAxis(_axisX);
    s.line->attachAxis(_axisY);
    return *_series.insert(name, s);
}

QtLineChart::Slice QtLineChart::SliceOf(const std::vector<QPointF>& points) const
{
    const int n = int(points.size());
    // Points out of order along x (a curve that turns back) are held whole.
    if (n < 3 || !std::is_sorted(points.begin(), points.end(), ByX)) return {0, n};
    const ChartRange x = _host.Range(ChartAxis::Horizontal);
    const auto low = std::lower_bound(points.begin(), points.end(), QPointF(x.low, 0), ByX);
    const auto high = std::upper_bound(points.begin(), points.end(), QPointF(x.high, 0), ByX);
    return {std::max(0, int(low - points.begin()) - 1), std::min(n, int(high - points.begin()) + 1)};
}

bool QtLineChart::SlicesChanged(const QString& name) const
{
    const ChartCategory* c = _host.CategoryOf(name);
    const auto it = _series.find(name);
    if (!c || it == _series.end()) return false;
    if (SliceOf(_host.DrawnPoints(*c)) != it->lineSlice) return true;
    if (it->points && c->style.HasPoints() && SliceOf(c->data) != it->pointSlice) return true;
    if (it->area && c->style.HasFill()) {
        if (SliceOf(_host.DrawnPoints(*c)) != it->upperSlice) return true;
        const ChartCategory* other = c->style.fillTo.isEmpty() ? nullptr : _host.CategoryOf(c->style.fillTo);
        if (other && SliceOf(_host.DrawnPoints(*other)) != it->lowerSlice) return true;
    }
    return false;
}

void QtLineChart::DrawArea(const QString& name, Series& s, const ChartCategory& c)
{
    const bool wanted = c.style.HasFill();
    if (!wanted) {
        if (s.area) s.area->setVisible(false);
        return;
    }
    if (!s.area) {
        s.areaUpper = new QLineSeries(this);
        s.areaLower = new QLineSeries(this);
        s.area = Unpainted(new QAreaSeries(s.areaUpper, nullptr));
        chart()->addSeries(s.area);  // translucent fills: drawn over their lines they still show them
        _painted.push_back({name, Layer::Area});
        s.area->attachAxis(_axisX);
        s.area->attachAxis(_axisY);
    }
    s.area->setPen(Qt::NoPen);
    s.area->setBrush(c.style.fill.color);
    s.upperSlice = SliceOf(_host.DrawnPoints(c));
    s.areaUpper->replace(ToList(_host.DrawnPoints(c), s.upperSlice.first, s.upperSlice.last));
    ++_replaces;
    const ChartCategory* other = c.style.fillTo.isEmpty() ? nullptr : _host.CategoryOf(c.style.fillTo);
    if (other) {
        s.lowerSlice = SliceOf(_host.DrawnPoints(*other));
        s.areaLower->replace(ToList(_host.DrawnPoints(*other), s.lowerSlice.first, s.lowerSlice.last));
        ++_replaces;
        s.area->setLowerSeries(s.areaLower);
    } else {
        s.area->setLowerSeries(nullptr);
    }
    s.area->setVisible(c.enabled && (!other || other->enabled));
}

void QtLineChart::Draw(const QString& name)
{
    const ChartCategory* c = _host.CategoryOf(name);
    if (!c) return;
    Series& s = SeriesOf(name);
    s.lineSlice = SliceOf(_host.DrawnPoints(*c));
    s.line->replace(ToList(_host.DrawnPoints(*c), s.lineSlice.first, s.lineSlice.last));
    ++_replaces;
    s.line->setVisible(c->enabled && c->style.line.thickness > 0);
    if (c->style.HasPoints()) {
        if (!s.points) {
            s.points = Unpainted(new QScatterSeries(this));
            chart()->addSeries(s.points);
            _painted.push_back({name, Layer::Points});
            s.points->attachAxis(_axisX);
            s.points->attachAxis(_axisY);
        }
        s.pointSlice = SliceOf(c->data);
        s.points->replace(ToList(c->data, s.pointSlice.first, s.pointSlice.last));
        ++_replaces;
        s.points->setVisible(c->enabled);
    } else if (s.points) {
        s.points->setVisible(false);
    }
    DrawArea(name, s, *c);
    Restyle(name);
}

void QtLineChart::Restyle(const QString& name)
{
    const ChartCategory* c = _host.CategoryOf(name);
    const auto it = _series.find(name);
    if (!c || it == _series.end()) return;
    const bool hovered = c->style.hoverEffect && _host.Hovered() == name;
    it->line->setPen(PenOf(c->style.line, hovered ? 2 : 0));
    if (it->points && c->style.HasPoints()) {
        const ChartPointStyle& p = c->style.point;
        it->points->setMarkerShape(p.shape == ChartPointStyle::Shape::Square ? QScatterSeries::MarkerShapeRectangle
                                                                             : QScatterSeries::MarkerShapeCircle);
        it->points->setColor(p.color);
        it->points->setBorderColor(p.border.isValid() ? p.border : p.color);
        StampPoints(it->points, p);
    }
    _seriesLayer->update();
}

void QtLineChart::StampPoints(QScatterSeries* series, const ChartPointStyle& p) const
{
    // One image stamped at each point instead of a graphics item per point: the same marker
    // (the series' pen around its brush, the pen straddling the marker's edge as an item's
    // would), so the image spans the marker and the pen's outer half.
    const QPen pen = series->pen();
    const double penWidth = pen.style() == Qt::NoPen ? 0 : std::max(1.0, pen.widthF());
    const double side = p.size + penWidth;
    const double ratio = devicePixelRatioF();
    const int pixels = std::max(1, int(std::ceil(side * ratio)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(pixels / side, pixels / side);
        painter.setPen(pen);
        painter.setBrush(series->brush());
        const QRectF marker(penWidth / 2, penWidth / 2, p.size, p.size);
        if (p.shape == ChartPointStyle::Shape::Square) painter.drawRect(marker);
        else painter.drawEllipse(marker);
    }
    if (series->markerSize() != side) series->setMarkerSize(side);
    if (series->lightMarker() != image) series->setLightMarker(image);
}

void QtLineChart::Apply(const QStringList& changed, bool viewChanged)
{
    QStringList draw = changed;
    // A fill between two curves follows the curve it runs to.
    for (const QString& name : _host.Names()) {
        const ChartCategory* c = _host.CategoryOf(name);
        if (c && !c->style.fillTo.isEmpty() && changed.contains(c->style.fillTo) && !draw.contains(name)) draw << name;
    }
    // A new window takes the points that came into it.
    if (viewChanged)
        for (const QString& name : _host.Names())
            if (!draw.contains(name) && SlicesChanged(name)) draw << name;
    for (const QString& name : draw) Draw(name);
    if (viewChanged) {
        DrawAxes();
        Relayout();
    }
    SyncPlotArea();
}

void QtLineChart::SyncPlotArea()
{
    PlaceLabels();
    _gridLayer->update();
    _seriesLayer->update();
    // The scene is laid over the viewport one to one; only an offset can differ.
    _host.PlotPlaced(chart()->plotArea().translated(QPointF(mapFromScene(QPointF(0, 0)))));
}

void QtLineChart::resizeEvent(QResizeEvent* event)
{
    QtChartView::resizeEvent(event);
    Relayout();
    // A new height may want another vertical step.
    if (DrawVerticalSteps()) Relayout();
    SyncPlotArea();
}

void QtLineChart::SetOverlay()
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    viewport()->setAutoFillBackground(false);
    setBackgroundBrush(Qt::NoBrush);
    chart()->setBackgroundVisible(false);
}

void QtLineChart::PinPlotArea(const QRectF& area) { chart()->setPlotArea(area); }

bool QtLineChart::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        _host.PointerAt(static_cast<QMouseEvent*>(event)->position());
    else if (event->type() == QEvent::Leave)
        _host.PointerGone();
    return QChartView::viewportEvent(event);
}

void QtLineChart::keyPressEvent(QKeyEvent* event)
{
    if (_host.Key(event->key())) {
        event->accept();
        return;
    }
    QChartView::keyPressEvent(event);
}

LineChartBackend* vxo_charts_new_line(QWidget* parent, LineChartHost* host, const ChartLook* look)
{
    return new QtLineChart(parent, *host, *look);
}

/*
 * Draws named values as a closed outline over concentric rings. Init rounds the largest value up
 * to a whole number of steps; that maximum sets up the rings in RenderCircles and scales the
 * values in RenderPoints, so both need the same one. The handles are child widgets, while rings,
 * axes, names and lines are painted; HandleOffset places both handles and line ends, measured from
 * the centre.
 */
#include "ui/charts/CustomRadarGraph.h"

#include "engine/core/EngineObject.h"
#include "ui/theme/ChartStyles.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int HandleSize = 12;

class RadarHandle : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ChartStyles::PlotBackground(), 2));
        p.setBrush(ChartStyles::RadarHandle());
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};
}

CustomRadarGraph::CustomRadarGraph(QWidget* parent, const QStringList& fieldNames, CustomRadarGraphCircle minCircle,
                                   CustomRadarGraphCircle maxCircle, int intermediateRings, int stepsPerCircle)
    : QWidget(parent),
      _minCircle(std::move(minCircle)),
      _maxCircle(std::move(maxCircle)),
      _stepsPerCircle(std::max(stepsPerCircle, 1))
{
    // Kept apart as the fixed ends between which RenderCircles spaces the intermediate rings'
    // sizes and opacities.
    _minCircleSize = _minCircle.size;
    _maxCircleSize = _maxCircle.size;
    _minCircleOpacity = _minCircle.color.alphaF();
    _maxCircleOpacity = _maxCircle.color.alphaF();
    for (int i = 0; i < std::max(intermediateRings, 0); ++i)
        _fillCircles.push_back({QString(), _minCircleSize, _maxCircle.color, false});
    for (const QString& name : fieldNames) {
        PointData point;
        point.FieldName = name;
        auto* handle = new RadarHandle(this);
        handle->resize(HandleSize, HandleSize);
        handle->hide();
        point.slider.handle = handle;
        point.Tooltip = Engine::AddComponent<TooltipHoverItem>(handle);
        _pointData.push_back(std::move(point));
    }
    RenderCircles(0);
}

QSize CustomRadarGraph::sizeHint() const
{
    const int side = static_cast<int>(std::ceil(_maxCircleSize)) + 120;  // room for the names
    return {side, side};
}

// Counting from 0 makes empty data, or data without a positive value, give 0. With steps of 2, a
// largest value of 5 gives (5 / 2 + 1) * 2 = 6, while 6 stays 6.
int CustomRadarGraph::GetMaxValue(const QHash<QString, int>& data) const
{
    int m = 0;
    for (int v : data) m = std::max(m, v);
    if (m % _stepsPerCircle == 0) return m;
    return (m / _stepsPerCircle + 1) * _stepsPerCircle;
}

void CustomRadarGraph::Init(const QHash<QString, int>& data)
{
    const int maxValue = GetMaxValue(data);
    RenderCircles(maxValue);
    RenderPoints(data, maxValue);
}

void CustomRadarGraph::RenderCircles(int maxValue)
{
    for (CustomRadarGraphCircle& ring : _fillCircles) ring.shown = false;
    const int n = maxValue / _stepsPerCircle;
    // The outer ring stands for step n, so at most n - 1 rings lie inside it, fewer if fewer were
    // made. Below n = 2 the loop does not run, which also keeps the divisions by n away from zero.
    // With diameters 40 and 200, a maximum of 8 and steps of 2, n is 4 and the rings get 80, 120
    // and 160, labelled 2, 4 and 6.
    for (int i = 0; i <= n - 2 && i < static_cast<int>(_fillCircles.size()); ++i) {
        CustomRadarGraphCircle& ring = _fillCircles[static_cast<std::size_t>(i)];
        ring.color.setAlphaF(static_cast<float>(_minCircleOpacity + (i + 1) * (_maxCircleOpacity - _minCircleOpacity) / n));
        ring.size = _minCircleSize + (i + 1) * (_maxCircleSize - _minCircleSize) / n;
        ring.Label = QString::number(_stepsPerCircle * (i + 1));
        ring.shown = true;
    }
    _maxCircle.Label = QString::number(_stepsPerCircle * n);
    update();
}

void CustomRadarGraph::RenderPoints(const QHash<QString, int>& data, int maxValue)
{
    for (PointData& point : _pointData) {
        point.slider.maxValue = maxValue;
        // A name missing from the data counts as 0, and a value off the scale is held at its
        // nearer end, while the tooltip shows the number as given.
        point.slider.value = std::clamp(data.value(point.FieldName), 0, std::max(maxValue, 0));
        if (point.Tooltip) point.Tooltip->Text = QString::number(data.value(point.FieldName));
    }
    PlaceHandles();
    RenderLines();
}

// Needs a maxValue above 0, which PlaceHandles and RenderLines check first. A value of 0 lies on
// the innermost ring, not at the centre: with diameters 40 and 200, 4 of 8 gives the radius (40 +
// 0.5 * 160) / 2 = 60. On four axes index 1 has the angle 0 and so gives (60, 0); y is negated
// because widget coordinates grow downwards.
QPointF CustomRadarGraph::HandleOffset(int index) const
{
    const PointData& point = _pointData[static_cast<std::size_t>(index)];
    const double share = double(point.slider.value) / point.slider.maxValue;
    const double radius = (_minCircleSize + share * (_maxCircleSize - _minCircleSize)) / 2;
    // The first axis points up; the others follow clockwise.
    const double angle = (90.0 - index * 360.0 / _pointData.size()) * std::numbers::pi / 180.0;
    return {std::cos(angle) * radius, -std::sin(angle) * radius};
}

void CustomRadarGraph::PlaceHandles()
{
    for (int i = 0; i < static_cast<int>(_pointData.size()); ++i) {
        QWidget* handle = _pointData[static_cast<std::size_t>(i)].slider.handle;
        if (!handle) continue;
        // Without a value above 0 there is no scale to place a handle on.
        if (_pointData[static_cast<std::size_t>(i)].slider.maxValue <= 0) {
            handle->hide();
            continue;
        }
        const QPointF at = Centre() + HandleOffset(i);
        // The position is the handle's top left corner, hence half its size off.
        handle->move(QPoint(int(std::lround(at.x())) - HandleSize / 2, int(std::lround(at.y())) - HandleSize / 2));
        handle->show();
    }
}

void CustomRadarGraph::RenderLines()
{
    _lines.clear();
    const int n = static_cast<int>(_pointData.size());
    // RenderPoints gives each point the same maxValue, so the first answers for them.
    if (n == 0 || _pointData.front().slider.maxValue <= 0) {
        update();
        return;
    }
    // The last point joins the first: three points give 0-1, 1-2 and 2-0.
    for (int i = 0; i < n; ++i) _lines.emplace_back(HandleOffset(i), HandleOffset((i + 1) % n));
    update();
}

// Rings, axes and lines take the centre anew when painted; only the handles hold a position that
// must follow it.
void CustomRadarGraph::resizeEvent(QResizeEvent*) { PlaceHandles(); }

void CustomRadarGraph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = Centre();
    auto ring = [&](const CustomRadarGraphCircle& circle) {
        if (!circle.shown) return;
        p.setPen(QPen(circle.color, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, circle.size / 2, circle.size / 2);
        if (circle.Label.isEmpty()) return;
        p.setPen(ChartStyles::RadarLabel());
        const QRectF label(c.x() + 3, c.y() - circle.size / 2 - 1, 40, 14);
        p.drawText(label, Qt::AlignLeft | Qt::AlignTop, circle.Label);
    };
    ring(_maxCircle);
    for (auto it = _fillCircles.rbegin(); it != _fillCircles.rend(); ++it) ring(*it);
    ring(_minCircle);
    // Axes and the value names beyond the outer ring.
    const int n = static_cast<int>(_pointData.size());
    for (int i = 0; i < n; ++i) {
        const double angle = (90.0 - i * 360.0 / n) * std::numbers::pi / 180.0;
        const QPointF dir(std::cos(angle), -std::sin(angle));
        p.setPen(QPen(ChartStyles::AxisFont().grid, 1));
        p.drawLine(c + dir * (_minCircleSize / 2), c + dir * (_maxCircleSize / 2));
        p.setPen(ChartStyles::RadarLabel());
        const QPointF at = c + dir * (_maxCircleSize / 2 + 34);
        const PointData& point = _pointData[static_cast<std::size_t>(i)];
        p.drawText(QRectF(at.x() - 60, at.y() - 10, 120, 20), Qt::AlignCenter,
                   point.Caption.isEmpty() ? point.FieldName : point.Caption);
    }
    p.setPen(QPen(ChartStyles::RadarLine(), 2));
    for (const QLineF& line : _lines) p.drawLine(line.translated(c));
}

// Matched by position: surplus captions are ignored, and points beyond a shorter list keep the
// caption they had.
void CustomRadarGraph::SetCaptions(const QStringList& captions)
{
    for (std::size_t i = 0; i < _pointData.size() && i < std::size_t(captions.size()); ++i)
        _pointData[i].Caption = captions[qsizetype(i)];
    update();
}

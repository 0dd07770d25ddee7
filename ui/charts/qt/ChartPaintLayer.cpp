/*
 * Keeps a child item of the chart as large as the chart, and hands each repaint to the stored
 * callback.
 */
#include "ui/charts/qt/ChartPaintLayer.h"

#include <QChart>

ChartPaintLayer::ChartPaintLayer(QChart* chart, double depth, std::function<void(QPainter*)> paint)
    : QGraphicsItem(chart), _bounds(chart->rect()), _paint(std::move(paint))
{
    setZValue(depth);
    _resized = QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, [this, chart] {
        prepareGeometryChange();
        _bounds = chart->rect();
    });
}

// The connection's context is the chart, not this item, so a later resize would call into a
// destroyed layer.
ChartPaintLayer::~ChartPaintLayer() { QObject::disconnect(_resized); }

void ChartPaintLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    (void)option;
    (void)widget;
    _paint(painter);
}

#pragma once
// A scene item over a whole Qt chart that paints through a callback, in chart coordinates:
// how a chart draws a layer itself at the depth Qt Charts would give it.
#include <QGraphicsItem>
#include <QMetaObject>

#include <functional>

class QChart;

class ChartPaintLayer : public QGraphicsItem {
public:
    ChartPaintLayer(QChart* chart, double depth, std::function<void(QPainter*)> paint);
    ~ChartPaintLayer() override;
    ChartPaintLayer(const ChartPaintLayer&) = delete;
    ChartPaintLayer& operator=(const ChartPaintLayer&) = delete;

    QRectF boundingRect() const override { return _bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF _bounds;
    std::function<void(QPainter*)> _paint;
    QMetaObject::Connection _resized;
};

#pragma once
// The dashed vertical line under a hovered speed point: painted over the chart between two
// points of its parent, its colour fading along a gradient from the start to the end.
#include <QGradientStops>
#include <QPointF>
#include <QWidget>

class DashLine : public QWidget {
    Q_OBJECT
public:
    explicit DashLine(QWidget* parent = nullptr);
    // The two ends in the parent's pixels; the widget covers the span between them.
    void SetPoints(QPointF from, QPointF to);
    void SetGradient(const QGradientStops& stops);
    QPointF From() const { return _from; }
    QPointF To() const { return _to; }
    const QGradientStops& Gradient() const { return _stops; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPointF _from, _to;
    QGradientStops _stops;
};

#pragma once
// A Qt chart view as a chart kind's backend: the view itself is what the front lays over its
// area, and as it resizes the front takes on the minimum size Qt's view gives itself.
#include "ui/charts/ChartBackends.h"
#include "ui/charts/qt/ChartFrame.h"

#include <QChart>
#include <QChartView>

template <typename Backend>
class QtChartView : public QChartView, public Backend {
public:
    explicit QtChartView(QWidget* parent) : QChartView(parent) {}

    QWidget* View() override { return this; }
    QWidget* Viewport() const override { return viewport(); }
    QChart* Chart() const override { return chart(); }
    QPoint FromScene(QPointF scene) const override { return mapFromScene(scene); }
    QRectF PlotArea() const override { return chart()->plotArea(); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QChartView::resizeEvent(event);
        ChartFrame::PassMinimum(this);
    }
};

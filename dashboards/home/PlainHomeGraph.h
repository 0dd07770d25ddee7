#pragma once
// The trainee home's graph while no feature installs its own: the scores as one line, with
// every point drawn, a scrolling window past the point limit and no filters of its own.
#include "dashboards/home/HomeGraph.h"

#include <QPointer>

class LineChart;

class PlainHomeGraph : public HomeGraph {
public:
    explicit PlainHomeGraph(QWidget* host);
    QWidget* Widget() const override;
    void AddPoints(std::vector<HomeGraphPoint> points, float minVertical, float maxVertical) override;
    std::vector<HomeGraphPoint> RenderedPoints() const override { return _points; }
    void ResizeGraph(int maxPointSize, bool scrollToEnd) override;
    void SetHoverDisabled(bool) override {}

private:
    QPointer<LineChart> _chart;
    std::vector<HomeGraphPoint> _points;
};

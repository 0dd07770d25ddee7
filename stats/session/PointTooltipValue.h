#pragma once
// A small value label over any graph point: the hovered y with two decimals, at the point.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Label.h"
#include "ui/charts/LineChartModel.h"

#include <QPointer>

class GraphBlocker;
class LineChart;

class PointTooltipValue : public Behaviour {
    Q_OBJECT
public:
    QPointer<LineChart> Graph;
    QPointer<Label> Value;
    QPointer<GraphBlocker> _graphBlocker;

    // What it does when it starts (finds the graph's blocker, hides itself), for an owner that
    // wires it while it is hidden; runs once.
    void Begin();
    void GraphPointHover(const ChartPointEvent& args);
    void GraphPointUnhover();

protected:
    void Start() override;

private:
    QWidget* Root() const;
    bool _begun = false;
};

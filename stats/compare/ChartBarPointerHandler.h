#pragma once
// The pointer handler on each bar of the improvement graph: the pointer's enter, exit and
// press on a bar ask the graph, which answers whether the bar changes its look and to what.
#include "ui/charts/BarChart.h"

#include <QPointer>

class ImprovementGraph;

class ChartBarPointerHandler : public BarPointerHandler {
public:
    explicit ChartBarPointerHandler(ImprovementGraph* graph) : improvementGraph(graph) {}

    QPointer<ImprovementGraph> improvementGraph;

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    // The look of this handler's own bar (nothing once the bar is gone).
    void SetMaterial(const ChartBarStyle& style) { SetBarStyle(style); }
};

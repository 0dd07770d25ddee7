#pragma once
// The response time of every trial of one session as a smooth curve ("ResponseTime", trial 1
// at x = 1), with one trial class highlighted on demand: the curve's points are hidden, the
// class's trials are drawn as points of their own ("ResponseTimeFiltered") and a pooled value
// label with two decimals stands above each of them while it lies inside the plot's edges.
// Sessions of more than WindowTrials trials scroll; the labels follow every redraw.
#include "engine/core/Behaviour.h"
#include "stats/session/GraphHighlight.h"
#include "ui/charts/ChartCategoryStyle.h"

#include <QPointer>
#include <QRectF>
#include <vector>

class CustomScrollbar;
class LineChart;

struct PopulateGraphResponseTimeView {
    QPointer<LineChart> Graph;
    QPointer<CustomScrollbar> HorizontalScrollbar;
    QPointer<QWidget> scrollbarRoot;  // shown while the curve scrolls
    // Holds the value labels: its GraphHighlight children are the pool, the first the template.
    QPointer<QWidget> HighlightLinesParent;
};

class PopulateGraphResponseTime : public Behaviour {
    Q_OBJECT
public:
    static inline const QString Curve = QStringLiteral("ResponseTime");
    static inline const QString Filtered = QStringLiteral("ResponseTimeFiltered");
    static constexpr int WindowTrials = 20;  // trials in sight before the curve scrolls
    static constexpr double LabelLift = 8;   // pixels between a trial's point and its label

    explicit PopulateGraphResponseTime(PopulateGraphResponseTimeView built);
    const PopulateGraphResponseTimeView view;

    std::vector<float> PointsLists;
    std::vector<float> RenderedPoints;
    std::vector<QPointer<GraphHighlight>> _highlights;
    ChartPointStyle _pointMaterial;
    std::vector<int> _currentHighlightedPoints;
    double _graphEdgeLeft = 0, _graphEdgeRight = 0;
    double _graphEdgePadding = 5;

    void AddPoints(const std::vector<float>& pointsData, double minVerticalValue, double maxVerticalValue);
    void RenderPoints(const std::vector<float>& pointsData, double minVerticalValue, double maxVerticalValue);
    void HighlightPoints(const std::vector<int>& trialsToHighlight);
    void ClearHighlightPoints(bool isShowPoints);
    void ClearHighlights();
    void RenderHighlights();
    void GetGraphEdges();

    // The scrollbar's handle as a share of its track, 1 while the curve does not scroll.
    double ScrollbarHandleSize() const { return _handleSize; }
    double ScrollbarValue() const { return _scrollbarValue; }
    // The scrollbar's value as the user sets it (0 start, 1 end).
    void OnScrollbarValue(float value);

protected:
    void Start() override;
    void OnEnable() override;
    // The plot's rectangle is known once laid out and moves on resize: edges, labels and the
    // scrollbar follow it at the next frame.
    void LateUpdate() override;
    bool WantsFrames() const override { return false; }

private:
    void OnPanned();
    double ScrollRange() const;

    double _handleSize = 1;
    double _scrollbarValue = 0;
    QRectF _placedPlot;
    int _placedTrack = -1;
    quint64 _scrollbarListener = 0, _redrawListener = 0, _panListener = 0;
};

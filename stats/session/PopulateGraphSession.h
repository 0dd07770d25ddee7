#pragma once
// The trainee's own session graph: the score line ("Baseline1") and the speed line
// ("Baseline0") over the sessions in order (x = position + 1), scrolling once there are as
// many sessions as the window holds, filtered by period and program, with the sessions that
// share a number of targets, an exercise or a phase marked, and one question's answers written
// above the sessions. Markers and answer labels are pooled and only shown, hidden and moved.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Event.h"
#include "stats/session/GraphHighlight.h"
#include "stats/session/SessionPointData.h"
#include "ui/calendars/SessionGraphFilter.h"
#include "ui/charts/ChartCategoryStyle.h"

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class CustomScrollbar;
class LineChart;
class NestedDropdownColumn;
class PointTooltipSession;

// The graph's widgets. The marker and label layers lie over the chart; markers are made by
// the marker template under HighlightedPointTemplate, labels are copies of the first
// GraphHighlight under HighlightQuestionnaireParent.
struct PopulateGraphSessionView {
    QPointer<LineChart> Graph;
    QPointer<CustomScrollbar> HorizontalScrollbar;
    QPointer<QWidget> scrollbarRoot;  // shown while the graph scrolls
    QPointer<NestedDropdownColumn> HighlightSelector;
    QPointer<Dropdown> ProgramsDropdown;
    QPointer<PointTooltipSession> TooltipSession1, TooltipSession2a, TooltipSession2b;
    QPointer<QWidget> HighlightedPointTemplate;
    std::function<QWidget*(QWidget* parent)> markerTemplate;
    QPointer<QWidget> HighlightQuestionnaireParent;
};

class PopulateGraphSession : public Behaviour, public SessionGraphFilter {
    Q_OBJECT
public:
    using SessionPointData = ::SessionPointData;
    static constexpr int TotalBaselines = 2;
    static constexpr double LabelLift = 8;  // pixels between a session's point and its answer label

    explicit PopulateGraphSession(PopulateGraphSessionView built);
    const PopulateGraphSessionView view;

    int MaxPointSize = 20;
    std::vector<SessionPointData> PointsLists;
    std::vector<SessionPointData> RenderedPoints;
    double InitialBaselinesThickness[TotalBaselines] = {0, 0};
    double InitialBaselinesPointSize[TotalBaselines] = {0, 0};
    ChartFillStyle InitialBaselinesFillMat[TotalBaselines];
    std::vector<QPointer<QWidget>> HighlightedPoints, HighlightedSpeedPoints;
    std::vector<std::size_t> _shownHighlightMarkers;  // the pools' entries shown, so a redraw walks only the window
    QDateTime filterFrom, filterTo;
    QString filterProgram;
    std::optional<QString> highlightProperty;  // "Targets", "Exercise" or "ProgramPhase"
    QVariant highlightValue;                   // an int for "Targets", a text otherwise
    double _graphEdgeLeft = 0, _graphEdgeRight = 0;
    double _graphEdgePadding = 5;
    std::vector<QPointer<GraphHighlight>> _highlights;
    std::vector<int> _currentHighlightedPoints;
    std::vector<QString> _currentEADAnswers;
    QString _currentQuestionnaireId;

    void AddPoints(const std::vector<SessionPointData>& pointsData, double minVerticalValue, double maxVerticalValue);
    void FilterPointsByDate(const QDateTime& from, const QDateTime& to) override;
    void FilterPointsByProgram(const QString& program);
    void ShowQuestionnaireResults(const QString& questionnaireId);
    void ResizeGraph(double maxPointSize, bool isScrollToEnd);
    void ToggleLine(bool toggle) { ToggleGraphLine(0, toggle); }
    void ToggleGraphLine(int line, bool toggle);
    bool IsBaselineHidden(int line) const;
    void HighlightPoints(const QString& property, const QVariant& value, bool redraw);
    static QString GetExerciseName(const SessionPointData& point);
    std::vector<SessionPointData> GetFilteredPoints() const;
    int GetMaxYGraph(const std::vector<SessionPointData>& points) const;

    void RenderPoints(const std::vector<SessionPointData>& points, double min, double max);
    void CreateHighlightedPoints();
    void HighlightPoint(QWidget* marker, double x, double y);
    void RenderHighlights();
    void ClearHighlights();
    void RefreshGraphEdges();

    // The scrollbar's handle as a share of its track ((window - 1) / sessions), 1 without scrolling.
    double ScrollbarHandleSize() const { return _handleSize; }
    // Raised after the marks followed a new size of the chart or of the scrollbar's track.
    Event<> Relaid;

protected:
    void Start() override;
    void OnEnable() override;
    // The chart's plotting area is known once it is laid out, and moves when the screen is
    // resized: the marks and the scrollbar follow it at the next frame.
    void LateUpdate() override;
    bool WantsFrames() const override { return false; }

private:
    void FillSelectors();
    void SetScrollbarValue(double value);
    void OnScrollbarValue(float value);
    void OnPanned();
    QPointF World(QPointF value, const QWidget* in) const;
    bool Matches(const SessionPointData& point) const;

    QRectF _placedPlot;
    int _placedTrack = -1;
    double _handleSize = 1;
    double _scrollbarValue = 0;
    double _windowSize = 20;  // the size of the last ResizeGraph
    bool _started = false;
    quint64 _scrollbarListener = 0, _redrawListener = 0, _panListener = 0;
    QHash<QString, int> _firstDrawnById;  // trimmed SessionID -> first position in RenderedPoints
};

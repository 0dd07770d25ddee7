#pragma once
// The session tooltip of a session graph: date and time in the session's own offset, score,
// speed, targets, seconds, exercise, program, phase, display mode, dual task and, for stamina
// sessions, a stamina rating. On hover it moves over the point, draws a dashed line from the
// speed point down to the axis and keeps its body inside the window. A fixed tooltip
// (IsDisabledHovering) is placed, shown and filled by its owner only.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Label.h"
#include "stats/session/SessionPointData.h"
#include "ui/charts/LineChartModel.h"

#include <QGradientStops>
#include <QPointer>
#include <QWidget>
#include <functional>

class DashLine;
class GraphBlocker;
class LineChart;
class PopulateGraphSession;

// The tooltip's widgets; root is the object that moves, its bottom centre on the anchor.
struct PointTooltipSessionView {
    QPointer<QWidget> root;
    QPointer<QWidget> Pointer;  // stays over the point
    QPointer<QWidget> Popup;    // the body, moved away from a window edge
    QPointer<Label> Date, Time, Score, StaminaRating, OrigScore, Targets, Seconds, Exercise, Program, ProgramPhase,
        RenderMode, DualTask;
};

class PointTooltipSession : public Behaviour {
    Q_OBJECT
public:
    explicit PointTooltipSession(PointTooltipSessionView built);
    ~PointTooltipSession() override;

    const PointTooltipSessionView view;
    bool IsCompact = false;
    float Offset = 50;
    float OffsetThreshold = 100;
    QPointer<PopulateGraphSession> PopulateGraph;
    QPointer<LineChart> Graph;
    QPointer<::DashLine> DashLine;
    QPointer<QWidget> OrigScorePoint;
    bool IsDisabledHovering = false;
    bool CheckForSessionIdToHover = false;
    int HoverMinSessions = 0;
    QPointF TooltipOffset;
    double prevPosX = -1;
    QPointer<GraphBlocker> graphBlocker;
    // Where the pointer is on the screen, for the hit test (tests point it elsewhere).
    std::function<QPoint()> PointerPosition;

    // What the tooltip does when it starts, for an owner that wires it while it is hidden (its
    // Start then waits for its first showing): finds the graph's blocker and hides the hover
    // parts. Runs once.
    void Begin();
    virtual void FillTooltip(const SessionPointData& point);
    void GraphPointHover(const ChartPointEvent& args);
    void GraphPointUnhover();
    // White at both ends, opaque from the start to 1 - originScore / score, transparent at the
    // end; the key stays inside [0, 1] (a score of 0 or less puts it at the start).
    static QGradientStops GetDashedLineGradient(float score, float originScore);
    Task RepositionPopup();
    // The body's shift from the anchor (the pointer is shifted the other way).
    double PopupShift() const { return _shift; }
    // The anchor's position in the tooltip's parent.
    QPointF Anchor() const { return _anchor; }
    void MoveTo(QPointF anchor);

protected:
    void Start() override;
    // The chart value's position in the pixels of `in` (a widget over the chart's parent).
    QPointF World(QPointF value, const QWidget* in) const;

private:
    bool HitTestBlocked() const;
    void PlaceBody(double shift);
    double _shift = 0;
    QPointF _anchor;
    bool _begun = false;
    TaskHandle _reposition;
};

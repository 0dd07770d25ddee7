#pragma once
// The progress graph on the trainee home, as the home feeds it. The graph itself (filters,
// tooltips, scrolling) belongs to the statistics feature, which app/ installs through the
// trainee pages' port; the home only hands it points and sizes it.
#include <QString>
#include <QWidget>
#include <vector>

class TabSelector;

// One point of the graph: a past session, or a made-up sample.
struct HomeGraphPoint {
    int Index = 0;
    QString SessionID;
    int SessionNumber = 0;
    QString Date;  // service date text
    QString UTCOffset;
    QString TimeZone;
    float Score = 0;
    float OrigScore = 0;
    int Targets = 0;
    float Durations = 0;
    QString Exercise;
    QString Program;
    QString ProgramPhase;
    QString RenderMode;
    bool IsOpenTraining = false;
    QString DualTask;
    QString TrialMode;
    int TrialCount = 0;
    bool Dynamic = false;
    bool OpticFlow = false;
    bool Selective = false;
    bool Distribute = false;
    bool SustainTrial = false;
};

class HomeGraph {
public:
    virtual ~HomeGraph() = default;
    // The graph's widget (under the host it was built in); none once the scene has gone.
    virtual QWidget* Widget() const = 0;
    // Stores and draws the points on the vertical range.
    virtual void AddPoints(std::vector<HomeGraphPoint> points, float minVertical, float maxVertical) = 0;
    // The points drawn now, after the graph's own filters.
    virtual std::vector<HomeGraphPoint> RenderedPoints() const = 0;
    // Points shown before the graph scrolls.
    virtual int MaxPointSize() const { return 20; }
    virtual void ResizeGraph(int maxPointSize, bool scrollToEnd) = 0;
    // Sample points have no session to tell about.
    virtual void SetHoverDisabled(bool disabled) = 0;
    // The captions of the time-range and program choices as shown.
    virtual QString TimeCaption() const { return QStringLiteral("ALL TIME"); }
    virtual QString ProgramCaption() const { return QStringLiteral("ALL PROGRAMS"); }
    // The dashboard's page switch: a session's point can then open that session's page.
    virtual void SetPageSwitch(TabSelector* /*pages*/) {}
};

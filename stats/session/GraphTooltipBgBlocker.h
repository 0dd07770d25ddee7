#pragma once
// Connects the trainee graph's point events to its questionnaire tooltip: a hover or click
// shows it and points the tooltip's button at that session; leaving hides it 0.1 s later (of
// unscaled time, so a paused game time cannot keep it up). What opening a session's page
// does comes from the page's owner.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"
#include "ui/charts/LineChartModel.h"

#include <QPointer>
#include <functional>

class PointTooltipSessionQuestionnaire;

class GraphTooltipBgBlocker : public Behaviour {
    Q_OBJECT
public:
    QPointer<QWidget> Tooltip;
    QPointer<::PointTooltipSessionQuestionnaire> PointTooltipSessionQuestionnaire;
    QPointer<Button> TooltipButton;
    // Opens the session's statistics for a chart point; none while no page is wired.
    std::function<void(const ChartPointEvent&)> SwitchPageAndLoadStats;
    std::function<void()> ClickSound;
    static constexpr double HideDelay = 0.1;

    void PointHovered(const ChartPointEvent& e);
    void PointClicked(const ChartPointEvent& e) { PointHovered(e); }
    void ShowStatsForSession(const ChartPointEvent& e);
    void PointNonHovered();
    Task HideTooltip();
};

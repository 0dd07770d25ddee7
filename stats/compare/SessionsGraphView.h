#pragma once
// The widgets of the progression graph's card beside the shared list: the chart with the
// point circle over it, the group's name and its three counts, the band's name, the two
// legend switches (the normative band, the group's aggregate) and the scrollbar. The session
// tooltip floats on the page, outside the card's bounds.
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "stats/session/PointTooltipSession.h"
#include "ui/builder/Builder.h"

#include <QPointer>
#include <QWidget>

class CustomScrollbar;
class LineChart;
class StatsFilters;
class StatsGraph;
class StatsUsers;
struct StatsGraphView;
class SessionsGraph;

struct SessionsGraphView {
    QPointer<LineChart> Graph;
    QPointer<QWidget> plot;                  // the chart and its overlay
    QPointer<QWidget> overlay;               // over the chart, letting the pointer through
    QPointer<QWidget> SelectedPointCircle;   // on the hovered point of the selected line
    QPointer<Label> OrgDataDisplay, OrgDataUsersCount, OrgDataGroupsCount, OrgDataTrainersCount, NormalizedDataText;
    QPointer<Toggle> NormalizedToggle, OrgDataToggle;
    QPointer<QWidget> NormalizedLegend, OrgDataLegend;  // hovering them highlights their curves
    QPointer<CustomScrollbar> HorizontalScrollbar;
    QPointer<QWidget> scrollbarRoot;
    PointTooltipSessionView tooltipView;
    QPointer<PointTooltipSession> tooltip;
    QString NormativeData;  // the normative file shipped with the screen; empty: fetched

    // The chart part of the card, binding the fields above.
    Builder::Item ChartItems();
    // After the card is built: the tooltip floating on `tooltipLayer` (the page, so that the
    // card's edge does not cut it), the circle and the scrollbar's scrubber; then the controller
    // on `host`.
    static SessionsGraph* Attach(QWidget* host, QWidget* tooltipLayer, StatsGraphView list, SessionsGraphView own,
                                 StatsFilters* filters, StatsUsers* users);
};

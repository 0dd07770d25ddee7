#pragma once
// The widgets of the baseline graph's card beside the shared list: the chart with the layer of
// numbered markers over it and the four value labels of the axes, the two legends with their
// switches (the users' mean, the group's aggregate) and the group's name.
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/builder/Builder.h"

#include <QPointer>
#include <QWidget>

class BaselineGraph;
class LineChart;
class StatsFilters;
class StatsUsers;
struct StatsGraphView;

struct BaselineGraphView {
    QPointer<LineChart> Graph;
    QPointer<QWidget> UserPointsContainer;  // the marker template first, then "UserPoint" + n
    QPointer<Label> LabelHoverX, LabelHoverY, LabelHoverPointX, LabelHoverPointY;
    QPointer<Label> SelectedUsersLegend, AllGroupsLegend, OrgDataDisplay;
    QPointer<QWidget> UsersLegendRow, AllGroupsLegendRow;  // hovering them highlights their cross
    QPointer<Toggle> AllGroupsToggle;

    Builder::Item ChartItems();
    // A marker: its "Background" disc and its "Label" number, under `parent`.
    static QWidget* MakeMarker(QWidget* parent);
    // After the card is built: the marker template and value labels, then the controller.
    static BaselineGraph* Attach(QWidget* card, StatsGraphView list, BaselineGraphView own, StatsFilters* filters,
                                 StatsUsers* users);
};

#pragma once
// The widgets of the improvement graph's card beside the shared list: the bars in their
// scrolling frame with the name and value labels over them, the mean and group lines over the
// frame, the scrollbar, the two legends with the group's switch and the group's name.
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/builder/Builder.h"

#include <QPointer>
#include <QWidget>

class BarChart;
class BarChartArea;
class CustomScrollbar;
class ImprovementGraph;
class LineChart;
class StatsFilters;
class StatsUsers;
struct StatsGraphView;

struct ImprovementGraphView {
    QPointer<BarChartArea> BarChartRect;
    QPointer<BarChart> Bar;
    QPointer<LineChart> Graph;  // the lines, over the frame
    QPointer<QWidget> BarLegendsWrapper, BarValuesWrapper;  // label templates first
    QPointer<CustomScrollbar> HorizontalScrollbar;
    QPointer<QWidget> scrollbarRoot;
    QPointer<Label> SelectedUsersLegend, AllGroupsLegend, OrgDataDisplay;
    QPointer<QWidget> UsersLegendRow, AllGroupsLegendRow;
    QPointer<Toggle> AllGroupsToggle;

    Builder::Item ChartItems();
    static ImprovementGraph* Attach(QWidget* card, StatsGraphView list, ImprovementGraphView own,
                                    StatsFilters* filters, StatsUsers* users);
};

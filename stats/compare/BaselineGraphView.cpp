/*
 * Builds the widgets of the baseline graph and joins them to their controller. ChartItems
 * describes the card's column and binds the widgets into this view as they are built; Attach then
 * adds the hidden marker template and the four value labels and hands the filled view to a new
 * BaselineGraph. That order matters, because Attach puts its widgets on the layer that ChartItems
 * binds.
 */
#include "stats/compare/BaselineGraphView.h"

#include "engine/core/EngineObject.h"
#include "stats/compare/CompareLegends.h"
#include "stats/compare/BaselineGraph.h"
#include "ui/charts/LineChart.h"
#include "ui/theme/ChartStyles.h"
#include "ui/theme/CompareSizes.h"

namespace {
using namespace Builder;

// Each cross takes two categories, one per line, so six are made here: the group's, the users' and
// the hovered marker's.
LineChart* MakeChart(QWidget* parent)
{
    auto* chart = new LineChart(parent);
    chart->setObjectName(QStringLiteral("BaselineGraph"));
    ChartCategoryStyle users;
    users.line = ChartStyles::AverageLine();
    ChartCategoryStyle groups;
    groups.line = ChartStyles::AllGroupsLine(false);
    ChartCategoryStyle marker;
    // Only the colour comes from the users' line style; the width of 1 and the dashes set a
    // hovered marker's lines apart.
    marker.line = {ChartStyles::UserLine(ChartStyles::UserLook::Normal).color, 1, Qt::DashLine};
    chart->StartBatch();
    for (const char* name : {"AllGroupsCB", "AllGroupsIB"}) chart->AddCategory(QString::fromLatin1(name), ChartCategoryKind::Line, groups);
    for (const char* name : {"AverageCB", "AverageIB"}) chart->AddCategory(QString::fromLatin1(name), ChartCategoryKind::Line, users);
    for (const char* name : {"HoverPointX", "HoverPointY"}) chart->AddCategory(QString::fromLatin1(name), ChartCategoryKind::Line, marker);
    chart->EndBatch();
    return chart;
}

QWidget* Layer(QWidget* parent)
{
    auto* layer = new QWidget(parent);
    layer->setObjectName(QStringLiteral("UserPointsContainer"));
    // The layer lies over the chart, so it lets the mouse through to the chart below.
    layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    return layer;
}
}

QWidget* BaselineGraphView::MakeMarker(QWidget* parent)
{
    auto* marker = new QWidget(parent);
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker->setFixedSize(Sizes::GraphMarker + Space::S, Sizes::GraphMarker + Space::S);
    // The corner radius is half the fixed side, which turns the square into a disc: a side of 24
    // needs a radius of 12.
    Stack{Picture().Color(ChartStyles::UserPoint().color).Radius((Sizes::GraphMarker + Space::S) / 2).Name(QStringLiteral("Background")),
          Text(QStringLiteral("0"), TextStyles::Small().WithColor(Palette::TextOnAccent()))
              .TextAlign(Qt::AlignCenter)
              .Align(Qt::AlignCenter)
              .Name(QStringLiteral("Label"))}
        .Fill(marker);
    return marker;
}

Builder::Item BaselineGraphView::ChartItems()
{
    return Column{
        Row{Text(QStringLiteral("ALL GROUPS"), TextStyles::CaptionStrong()).Bind(OrgDataDisplay), Spacer()},
        Stack{Custom<LineChart>(MakeChart).MinimumHeight(CompareSizes::Graph).Bind(Graph),
              Custom<QWidget>(Layer).Bind(UserPointsContainer)}
            .Stretch(1),
        CompareLegends::UsersAndGroup(QStringLiteral("IB %1% • CB %2%"),
                                      {SelectedUsersLegend, UsersLegendRow, AllGroupsToggle, AllGroupsLegend, AllGroupsLegendRow})
            .Spacing(Space::M),
    }
        .Spacing(Space::S)
        .Stretch(3);
}

BaselineGraph* BaselineGraphView::Attach(QWidget* card, StatsGraphView list, BaselineGraphView own,
                                         StatsFilters* filters, StatsUsers* users)
{
    QWidget* marker = MakeMarker(own.UserPointsContainer);
    marker->setObjectName(QStringLiteral("UserPointTemplate"));
    marker->hide();
    // The labels go into `own` itself through these pointers, so this has to come before `own` is
    // moved into the graph.
    for (QPointer<Label>* slot : {&own.LabelHoverX, &own.LabelHoverY, &own.LabelHoverPointX, &own.LabelHoverPointY}) {
        *slot = qobject_cast<Label*>(Builder::Text({}, TextStyles::CaptionStrong()).Make(own.UserPointsContainer));
        if (*slot) (*slot)->hide();
    }
    auto* graph = new BaselineGraph(std::move(list), std::move(own), filters, users);
    Engine::AttachComponent(card, graph);
    return graph;
}

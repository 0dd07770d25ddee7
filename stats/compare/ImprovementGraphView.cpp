/*
 * Builds the chart part of the improvement card and hands it over to the graph that runs it. The
 * work comes in two steps: ChartItems describes the column and binds its main widgets to the
 * view's pointers, and Attach, which needs those widgets already made, finds the rest by type or
 * object name. The bars and their label layers sit in the area's scrolling content, while the
 * lines are children of the area itself and so have to be aligned with the bars by signal.
 */
#include "stats/compare/ImprovementGraphView.h"

#include "engine/core/EngineObject.h"
#include "stats/compare/CompareLegends.h"
#include "stats/compare/BarChartArea.h"
#include "stats/compare/ImprovementGraph.h"
#include "stats/session/ChartWorld.h"
#include "ui/charts/BarChart.h"
#include "ui/charts/LineChart.h"
#include "ui/paging/CustomScrollbar.h"
#include "ui/theme/ChartStyles.h"
#include "ui/theme/CompareSizes.h"

namespace {
using namespace Builder;

// The layer covers the bars, so it and the labels in it let the mouse through; otherwise the bars
// would get no hover or click.
QWidget* Layer(QWidget* parent)
{
    auto* layer = new QWidget(parent);
    layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    return layer;
}

// The three lines over the bars: a chart with no background and no axes of its own.
LineChart* MakeLines(QWidget* parent)
{
    auto* chart = new LineChart(parent);
    chart->setObjectName(QStringLiteral("ImprovementLines"));
    chart->SetOverlay();
    chart->SetAxisShown(ChartAxis::Horizontal, false);
    chart->SetAxisShown(ChartAxis::Vertical, false);
    ChartCategoryStyle zero, average, groups;
    zero.line = ChartStyles::ZeroLine();
    average.line = ChartStyles::AverageLine();
    groups.line = ChartStyles::AllGroupsLine(false);
    chart->StartBatch();
    chart->AddCategory(QStringLiteral("ZeroBaseline"), ChartCategoryKind::Line, zero);
    chart->AddCategory(QStringLiteral("AllGroups"), ChartCategoryKind::Line, groups);
    chart->AddCategory(QStringLiteral("Average"), ChartCategoryKind::Line, average);
    chart->EndBatch();
    return chart;
}

// Siblings made later stack higher in Qt, so the bars come first and the two label layers lie over
// them. The object names set here are the ones Attach searches for, and the two must change
// together.
BarChartArea* MakeArea(QWidget* parent)
{
    auto* area = new BarChartArea(parent);
    auto* bars = new BarChart(area->Content());
    bars->setObjectName(QStringLiteral("ImprovementBars"));
    // The names are drawn under the bars by the graph, two lines each.
    bars->SetGroupLabelsShown(false);
    // One group of bars: they share the whole width, each its own part of it.
    bars->SetBarWidth(0.9);
    bars->SetChartMargins(QMargins(Space::XS, Space::L, Space::XS, Space::XXL));
    auto* names = Layer(area->Content());
    names->setObjectName(QStringLiteral("BarLegendsWrapper"));
    auto* values = Layer(area->Content());
    values->setObjectName(QStringLiteral("BarValuesWrapper"));
    MakeLines(area);
    return area;
}
}

Builder::Item ImprovementGraphView::ChartItems()
{
    return Column{
        Row{Text(QStringLiteral("ALL GROUPS"), TextStyles::CaptionStrong()).Bind(OrgDataDisplay), Spacer()},
        Custom<BarChartArea>(MakeArea).MinimumHeight(CompareSizes::Graph).Stretch(1).Bind(BarChartRect),
        Picture().Color(Palette::SurfaceAlt()).Radius(Sizes::GraphScrollbar / 2).FixedHeight(Sizes::GraphScrollbar).Bind(scrollbarRoot),
        CompareLegends::UsersAndGroup(QStringLiteral("%1%"),
                                      {SelectedUsersLegend, UsersLegendRow, AllGroupsToggle, AllGroupsLegend, AllGroupsLegendRow})
            .Spacing(Space::M),
    }
        .Spacing(Space::S)
        .Stretch(3);
}

ImprovementGraph* ImprovementGraphView::Attach(QWidget* card, StatsGraphView list, ImprovementGraphView own,
                                               StatsFilters* filters, StatsUsers* users)
{
    BarChartArea* area = own.BarChartRect;
    QWidget* content = area->Content();
    // The bar chart is the only one of these children looked up by its type alone, so a second
    // BarChart directly in the content would make this ambiguous.
    own.Bar = content->findChild<BarChart*>(QString(), Qt::FindDirectChildrenOnly);
    own.BarLegendsWrapper = content->findChild<QWidget*>(QStringLiteral("BarLegendsWrapper"), Qt::FindDirectChildrenOnly);
    own.BarValuesWrapper = content->findChild<QWidget*>(QStringLiteral("BarValuesWrapper"), Qt::FindDirectChildrenOnly);
    own.Graph = area->findChild<LineChart*>(QStringLiteral("ImprovementLines"), Qt::FindDirectChildrenOnly);
    // Each wrapper gets one hidden label as its first child. The graph counts on it: the value of
    // bar 0 is child 1 of its wrapper, so nothing may be added ahead of it.
    for (QWidget* wrapper : {own.BarLegendsWrapper.data(), own.BarValuesWrapper.data()})
        Text({}, TextStyles::Caption()).Visible(false).Make(wrapper);
    // The lines keep to the bars' plotting rows, across the whole frame.
    QPointer<LineChart> lines = own.Graph;
    // Copies for the lambda, because the view itself is moved into the graph below. They turn null
    // once their widget is gone, which the lambda checks.
    QPointer<BarChart> bars = own.Bar;
    auto align = [lines, bars, area] {
        if (!lines || !bars) return;
        const QRectF plot = bars->ChartPlotArea();
        const QPointF top = ChartWorld::Map(bars->viewport(), QPointF(bars->mapFromScene(plot.topLeft())), lines->viewport());
        // Only the vertical place comes from the bars. The left edge is fixed at 0 and the width
        // is the area's, so the lines span the frame however far the bars are scrolled.
        lines->PinPlotArea(QRectF(0, top.y(), area->width(), plot.height()));
    };
    QObject::connect(own.Bar.data(), &BarChart::PlotAreaChanged, lines, align);
    QObject::connect(area, &BarChartArea::Relaid, lines, align);
    QWidget* scrubber = Picture().Color(Palette::Disabled()).Radius(Sizes::GraphScrollbar / 2).Make(own.scrollbarRoot);
    // The scrubber starts as wide as its track, in line with the graph's initial handle size of 1.
    scrubber->setGeometry(0, 0, own.scrollbarRoot->width(), Sizes::GraphScrollbar);
    auto* scrollbar = Engine::AddComponent<CustomScrollbar>(own.scrollbarRoot);
    scrollbar->scrollbar = scrubber;
    own.HorizontalScrollbar = scrollbar;
    // The graph keeps its view as a const member, so every pointer must be filled in before this
    // line, and neither list nor own may be used after it.
    auto* graph = new ImprovementGraph(std::move(list), std::move(own), filters, users);
    Engine::AttachComponent(card, graph);
    return graph;
}

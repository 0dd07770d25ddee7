/*
 * Builds the widgets of the progression graph and hands them to a new SessionsGraph. ChartItems
 * describes the layout and binds the made widgets to members of the view. Attach relies on those
 * members being filled, so the layout has to be made first; it then adds the marker, scrubber and
 * tooltip, which need their parents to exist, and moves the finished view into the graph.
 */
#include "stats/compare/SessionsGraphView.h"

#include "engine/core/EngineObject.h"
#include "stats/compare/SessionsGraph.h"
#include "stats/session/SessionTooltipView.h"
#include "ui/charts/LineChart.h"
#include "ui/paging/CustomScrollbar.h"
#include "ui/theme/ChartStyles.h"
#include "ui/theme/CompareSizes.h"

namespace {
using namespace Builder;

// Creates the fixed categories with their looks. SessionsGraph finds them by these exact names,
// and copies "User0" for each user line it adds.
LineChart* MakeChart(QWidget* parent)
{
    auto* chart = new LineChart(parent);
    chart->setObjectName(QStringLiteral("ProgressionGraph"));
    ChartCategoryStyle edge;
    edge.line = ChartStyles::BandEdge();
    // The top edge starts as a copy of the bottom one, then gets the fill that spans the gap to
    // "NormalizedBottom".
    ChartCategoryStyle top = edge;
    top.fill = ChartStyles::BandFill(false);
    top.fillTo = QStringLiteral("NormalizedBottom");
    ChartCategoryStyle groups;
    groups.line = ChartStyles::AllGroupsLine(false);
    ChartCategoryStyle average;
    average.line = ChartStyles::AverageLine();
    ChartCategoryStyle user;
    user.line = ChartStyles::UserLine(ChartStyles::UserLook::Normal);
    user.point = ChartStyles::UserPoint();
    user.hoverEffect = true;
    chart->StartBatch();
    chart->AddCategory(QStringLiteral("NormalizedBottom"), ChartCategoryKind::Curve, edge);
    chart->AddCategory(QStringLiteral("NormalizedTop"), ChartCategoryKind::Curve, top);
    chart->AddCategory(QStringLiteral("AllGroups"), ChartCategoryKind::Curve, groups);
    chart->AddCategory(QStringLiteral("Average"), ChartCategoryKind::Curve, average);
    // The look of every user line, never drawn into.
    chart->AddCategory(QStringLiteral("User0"), ChartCategoryKind::Line, user);
    chart->DisableCategory(QStringLiteral("User0"));
    chart->EndBatch();
    return chart;
}

QWidget* Layer(QWidget* parent)
{
    auto* layer = new QWidget(parent);
    // The layer is stacked with the chart in the same place; letting mouse events through keeps
    // hovering and clicking on the chart working.
    layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    return layer;
}
}

// The %1% in the count labels is needed: SessionsGraph reads these texts as its templates and puts
// the numbers there. Both switches start on, in step with the graph's initial flags.
Builder::Item SessionsGraphView::ChartItems()
{
    return Column{
        Row{Text(QStringLiteral("ALL GROUPS"), TextStyles::CaptionStrong()).Bind(OrgDataDisplay), Spacer(),
            Text(QStringLiteral("%1% USERS"), TextStyles::Caption()).Bind(OrgDataUsersCount),
            Text(QStringLiteral("%1% GROUPS"), TextStyles::Caption()).Bind(OrgDataGroupsCount),
            Text(QStringLiteral("%1% TRAINERS"), TextStyles::Caption()).Bind(OrgDataTrainersCount)}
            .Spacing(Space::S),
        Stack{Custom<LineChart>(MakeChart).MinimumHeight(CompareSizes::Graph).Bind(Graph),
              Custom<QWidget>(Layer).Bind(overlay)}
            .Stretch(1)
            .Bind(plot),
        Picture().Color(Palette::SurfaceAlt()).Radius(Sizes::GraphScrollbar / 2).FixedHeight(Sizes::GraphScrollbar).Bind(scrollbarRoot),
        // One legend a line: the band's name is long and the card may be narrow.
        Column{Row{Switch({}).On().Bind(NormalizedToggle), Text(QStringLiteral("NORMATIVE"), TextStyles::CaptionStrong()),
                   Text(QStringLiteral("ALL GENDERS + ALL AGES"), TextStyles::Caption()).Bind(NormalizedDataText), Spacer()}
                   .Spacing(Space::XS)
                   .Bind(NormalizedLegend),
               Row{Switch({}).On().Bind(OrgDataToggle), Text(QStringLiteral("GROUP DATA"), TextStyles::CaptionStrong()), Spacer()}
                   .Spacing(Space::XS)
                   .Bind(OrgDataLegend)}
            .Spacing(Space::XS),
    }
        .Spacing(Space::S)
        .Stretch(3);
}

// `own` is taken by value because it is completed here before it is passed on. Its overlay,
// scrollbarRoot and Graph must already be set.
SessionsGraph* SessionsGraphView::Attach(QWidget* host, QWidget* tooltipLayer, StatsGraphView list, SessionsGraphView own,
                                         StatsFilters* filters, StatsUsers* users)
{
    own.SelectedPointCircle = Picture()
                                  .Color(ChartStyles::HighlightPoint().color)
                                  .Radius(Sizes::GraphMarker / 2)
                                  .FixedSize(Sizes::GraphMarker, Sizes::GraphMarker)
                                  .Make(own.overlay);
    // The marker appears right under the pointer, so it must not take the mouse events the chart
    // needs.
    own.SelectedPointCircle->setAttribute(Qt::WA_TransparentForMouseEvents);
    own.SelectedPointCircle->hide();
    QWidget* scrubber =
        Picture().Color(Palette::Disabled()).Radius(Sizes::GraphScrollbar / 2).Make(own.scrollbarRoot);
    // The scrubber fills the whole track until the first drawing with a scrollbar sets its size.
    scrubber->setGeometry(0, 0, own.scrollbarRoot->width(), Sizes::GraphScrollbar);
    auto* scrollbar = Engine::AddComponent<CustomScrollbar>(own.scrollbarRoot);
    scrollbar->scrollbar = scrubber;
    own.HorizontalScrollbar = scrollbar;
    own.tooltipView = SessionTooltipView::Build(tooltipLayer);
    own.tooltipView.root->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* tooltip = Engine::AddComponent<PointTooltipSession>(own.tooltipView.root, own.tooltipView);
    // The fields are set before Begin, so the tooltip starts with its chart and mode known.
    tooltip->Graph = own.Graph;
    tooltip->IsDisabledHovering = true;
    tooltip->IsCompact = true;
    tooltip->Begin();
    // Stays hidden until TrackPointer finds a point to show.
    own.tooltipView.root->hide();
    own.tooltip = tooltip;
    // The graph keeps the view as a const member, so whatever it needs has to be in `own` before
    // this move, and `own` must not be read after it.
    auto* graph = new SessionsGraph(std::move(list), std::move(own), filters, users);
    Engine::AttachComponent(host, graph);
    return graph;
}

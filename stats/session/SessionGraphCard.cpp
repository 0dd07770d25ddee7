/*
 * Builds the progress card's widgets and connects them to the graph and its helpers. Create lays
 * out the card and passes the collected pointers to SessionGraphCard, whose constructor attaches
 * the tooltips and PopulateGraphSession to the chart. Start connects the listeners and leaves the
 * first Load to the next frame. Load reads the store, refills the question list and hands the
 * points to the graph. Later choices in the dropdowns and switches are passed on to the graph, and
 * the fixed tooltips follow each redraw.
 */
#include "stats/session/SessionGraphCard.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Image.h"
#include "stats/session/ChartWorld.h"
#include "stats/session/DashLine.h"
#include "stats/session/EadAnswerText.h"
#include "stats/session/GraphBlocker.h"
#include "stats/session/GraphTooltipBgBlocker.h"
#include "stats/session/SessionGraphStore.h"
#include "stats/session/SessionPointBuilder.h"
#include "stats/session/SwitchPageAndLoadStats.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"
#include "ui/calendars/CalendarRange.h"
#include "ui/calendars/DropdownCalendarManager.h"
#include "ui/charts/LineChart.h"
#include "ui/dropdowns/NestedDropdownColumn.h"
#include "ui/paging/CustomScrollbar.h"
#include "engine/widgets/ScrollView.h"
#include "ui/theme/ChartStyles.h"
#include "ui/theme/PickerColors.h"
#include "ui/theme/Metrics.h"
#include "ui/theme/SurfaceStyles.h"
#include "ui/theme/TextStyles.h"

#include <QHash>
#include <algorithm>
#include <QLayout>

namespace {
using namespace Builder;

// Makes the chart with its two lines. Only the score line has a fill beneath it and the hover
// effect; the speed line's points reuse the common point style in the line's own colour.
LineChart* MakeChart(QWidget* parent)
{
    auto* chart = new LineChart(parent);
    chart->setObjectName(QStringLiteral("SessionGraph"));
    ChartCategoryStyle score;
    score.line = ChartStyles::ScoreLine();
    score.fill = ChartStyles::UnderLineFill();
    score.point = ChartStyles::DataPoint();
    score.hoverEffect = true;
    ChartCategoryStyle speed;
    speed.line = ChartStyles::SpeedLine();
    speed.point = ChartStyles::DataPoint();
    speed.point.color = ChartStyles::SpeedLine().color;
    chart->AddCategory(QStringLiteral("Baseline1"), ChartCategoryKind::Line, score);
    chart->AddCategory(QStringLiteral("Baseline0"), ChartCategoryKind::Line, speed);
    return chart;
}

// A layer over the chart that the pointer passes through.
QWidget* Layer(QWidget* parent, const QString& name)
{
    auto* layer = new QWidget(parent);
    layer->setObjectName(name);
    layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    return layer;
}

// Makes one highlight marker; PopulateGraphSession calls it through markerTemplate whenever its
// pools grow. A corner radius of half the side turns the square into a disc.
QWidget* Marker(QWidget* parent)
{
    QWidget* marker = Picture()
                          .Color(ChartStyles::HighlightPoint().color)
                          .Radius(Sizes::GraphMarker / 2)
                          .FixedSize(Sizes::GraphMarker, Sizes::GraphMarker)
                          .Make(parent);
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    return marker;
}

// Makes one entry of the chooser, with its text still empty. All three columns use it.
QWidget* HighlightEntry(QWidget* parent)
{
    QWidget* entry = Picture().Color(PickerColors::DarkSurfaceRaised()).Radius(Radius::S).Make(parent);
    entry->setFixedHeight(Sizes::ToggleHeight);
    Row{Text(QString(), TextStyles::Small().WithColor(PickerColors::NestedEntryText()))}.Margins(Insets::Chip).Fill(entry);
    return entry;
}
}

// The local pointers and those in the view are filled by Bind while the card is built. Everything
// that uses the plot, the track or the label layer must therefore come after the Fill on host.
SessionGraphCard* SessionGraphCardView::Create(QWidget* host, QWidget* popupLayer)
{
    SessionGraphCardView v;
    QPointer<QWidget> markers, labels, track, c0, c1, c2;
    QPointer<LineChart> chart;
    QPointer<Dropdown> programs;
    Card(SurfaceStyles::Panel(),
         {Row{Text(QStringLiteral("PROGRESS"), TextStyles::SectionTitle()), Spacer(),
              CheckBox(QStringLiteral("HIGHLIGHT")).Bind(v.highlightToggle),
              Text(QStringLiteral("SELECT TO HIGHLIGHT"), TextStyles::CaptionStrong()).Bind(v.highlightCaption),
              Switch(QStringLiteral("SPEED")).On(true).Bind(v.speedToggle)}
              .Spacing(Space::M),
          Row{DropdownList({QStringLiteral("All time"), QStringLiteral("This week"), QStringLiteral("Last 14 days"),
                            QStringLiteral("Last 30 days"), QStringLiteral("Custom period")})
                  .Name(QStringLiteral("PeriodDropdown"))
                  .Stretch(1)
                  .Bind(v.period),
              DropdownList({QStringLiteral("ALL PROGRAMS")}).Name(QStringLiteral("ProgramsDropdown")).Stretch(1).Bind(programs),
              DropdownList({QStringLiteral("PRE-POST RESULTS: SHOW NONE")})
                  .Name(QStringLiteral("QuestionsDropdown"))
                  .Stretch(1)
                  .Bind(v.questions)}
              .Spacing(Space::M),
          Stack{Custom<LineChart>(MakeChart).MinimumHeight(Sizes::SessionGraphHeight).Bind(chart),
                Custom<QWidget>([](QWidget* p) { return Layer(p, QStringLiteral("HighlightedPoints")); }).Bind(markers),
                Custom<QWidget>([](QWidget* p) { return Layer(p, QStringLiteral("HighlightQuestionnaire")); })
                    .Bind(labels)}
              .Bind(v.plot),
          Picture().Color(Palette::SurfaceAlt()).Radius(Sizes::GraphScrollbar / 2).FixedHeight(Sizes::GraphScrollbar).Bind(track)})
        .Name(QStringLiteral("ProgressCard"))
        .Bind(v.root)
        .Fill(host);
    // The first answer label, the template of the others.
    new GraphHighlight(labels);

    QWidget* scrubber = Picture().Color(Palette::Disabled()).Radius(Sizes::GraphScrollbar / 2).Make(track);
    // The scrubber starts as wide as its track.
    scrubber->setGeometry(0, 0, track->width(), Sizes::GraphScrollbar);
    auto* scrollbar = Engine::AddComponent<CustomScrollbar>(track);
    scrollbar->scrollbar = scrubber;

    // The chooser: three columns of entries, each scrolling past its fourth row, on the
    // picker's dark surface.
    QPointer<ScrollView> s0, s1, s2;
    // Builds a titled column and hands back both its content and its scroll view, since the
    // selector needs the two separately.
    auto column = [](const QString& title, QPointer<QWidget>& content, QPointer<ScrollView>& scroll) {
        return Column{Text(title, TextStyles::CaptionStrong().WithColor(PickerColors::SectionCollapsed())),
                      Scroll{Column{}.Spacing(Space::XXS).Bind(content)}.Bind(scroll)}
            .Spacing(Space::XS)
            .Stretch(1);
    };
    // A plain child of the plot, made outside the card's rows, so it lies over the chart and takes
    // no space from it. Start sets its height when it opens.
    auto* panel = new Image(v.plot);
    panel->setObjectName(QStringLiteral("HighlightSelector"));
    panel->SetColor(PickerColors::DarkSurface());
    panel->SetCornerRadius(Radius::M);
    panel->setFixedWidth(Sizes::HighlightPanelWidth);
    Row{column(QStringLiteral("TARGETS"), c0, s0), column(QStringLiteral("EXERCISES"), c1, s1),
        column(QStringLiteral("PHASES"), c2, s2)}
        .Spacing(Space::M)
        .Margins(Insets::Chip)
        .Fill(panel);
    v.highlightPanel = panel;
    auto* selector = Engine::AddComponent<NestedDropdownColumn>(v.highlightPanel);
    selector->OpenToggle = v.highlightToggle;
    selector->LabelSelected = v.highlightCaption;
    // The order is a contract with FillSelectors, which fills category 0 with targets, 1 with
    // exercises and 2 with phases. Swapping columns here would put entries under the wrong title.
    const std::pair<QWidget*, QWidget*> columns[] = {{c0, s0}, {c1, s1}, {c2, s2}};
    for (auto [content, scroll] : columns) {
        selector->columnContentList.push_back({content, HighlightEntry});
        selector->columnList.push_back(scroll);
    }
    // Stays closed until the highlight toggle is switched on.
    Engine::SetActive(v.highlightPanel, false);

    v.dashLine = new ::DashLine(v.plot);
    // One tooltip for a graph with a single session and a pair for a graph with two;
    // PlaceFixedTooltips chooses by the number of rendered points.
    v.fixed1 = SessionTooltipView::Build(v.root);
    v.fixed2a = SessionTooltipView::Build(v.root);
    v.fixed2b = SessionTooltipView::Build(v.root);
    // With a popup layer the hover tooltip and the picker are not children of the card, so
    // OnDestroy has to remove them.
    v.hover = SessionTooltipView::BuildQuestionnaire(popupLayer ? popupLayer : v.root.data(), AnswerLines);
    v.customPeriod = RangePickerView::Build(popupLayer ? popupLayer : v.root.data());

    // Passes the finished widgets to the graph's controller, which the card's constructor creates
    // from this part of the view.
    v.graph.Graph = chart;
    v.graph.HorizontalScrollbar = scrollbar;
    v.graph.scrollbarRoot = track;
    v.graph.HighlightSelector = selector;
    v.graph.ProgramsDropdown = programs;
    v.graph.HighlightedPointTemplate = markers;
    v.graph.markerTemplate = Marker;
    v.graph.HighlightQuestionnaireParent = labels;
    return Engine::AddComponent<SessionGraphCard>(host, std::move(v));
}

// Order matters here: the fixed tooltips come first because the graph's view carries them, and
// their link back to the graph is set once the graph exists.
SessionGraphCard::SessionGraphCard(SessionGraphCardView built) : view(std::move(built))
{
    LineChart* chart = view.graph.Graph;
    blocker = Engine::AddComponent<GraphBlocker>(chart);
    blocker->_blockersActive = {view.highlightPanel, view.customPeriod.root};
    blocker->_blockersDropdown = {view.period, view.graph.ProgramsDropdown, view.questions};

    // Attaches a controller to a fixed tooltip and hides it. The chart and the flags are set
    // before Begin, so that it starts with them in place.
    auto attach = [&](const PointTooltipSessionView& v, bool fixed) {
        auto* t = Engine::AddComponent<PointTooltipSession>(v.root, v);
        t->Graph = chart;
        t->IsDisabledHovering = fixed;
        t->IsCompact = true;
        t->Begin();
        Engine::SetActive(v.root, false);
        return t;
    };
    tooltip1 = attach(view.fixed1, true);
    tooltip2a = attach(view.fixed2a, true);
    tooltip2b = attach(view.fixed2b, true);
    // A copy, because the card's own view is const and has no tooltips in it.
    PopulateGraphSessionView graphView = view.graph;
    graphView.TooltipSession1 = tooltip1;
    graphView.TooltipSession2a = tooltip2a;
    graphView.TooltipSession2b = tooltip2b;
    graph = Engine::AddComponent<PopulateGraphSession>(chart, std::move(graphView));
    // Closes the circle: the graph already knows these tooltips, and now they know the graph.
    for (PointTooltipSession* t : {tooltip1.data(), tooltip2a.data(), tooltip2b.data()}) t->PopulateGraph = graph;

    tooltip = Engine::AddComponent<PointTooltipSessionQuestionnaire>(view.hover.session.root, view.hover.session,
                                                                      view.hover.questionnaire);
    tooltip->PopulateGraph = graph;
    tooltip->Graph = chart;
    tooltip->DashLine = view.dashLine;
    // Half a marker upwards, as y grows downwards, so the tooltip points at the marker's upper
    // edge and not its centre.
    tooltip->TooltipOffset = QPointF(0, -Sizes::GraphMarker / 2.0);
    // Comes last, after the graph, chart, dash line and offset have been set.
    tooltip->Begin();
}

// Connects the chart, the dropdowns and the switches. The listeners test their pointers when they
// fire, because the components they use may be gone by then.
void SessionGraphCard::Start()
{
    LineChart* chart = view.graph.Graph;
    tooltipEvents = Engine::AddComponent<GraphTooltipBgBlocker>(view.root);
    tooltipEvents->Tooltip = view.hover.session.root;
    tooltipEvents->PointTooltipSessionQuestionnaire = tooltip;
    tooltipEvents->TooltipButton = view.hover.TooltipButton;
    // SetPages may have run before Start and made it already; a second one would lack the pages
    // given to the first.
    if (!pageSwitch) pageSwitch = Engine::AddComponent<SwitchPageAndLoadStats>(view.root);
    pageSwitch->_graph = graph;
    pageSwitch->_graphBlocker = blocker;
    tooltipEvents->SwitchPageAndLoadStats = [this](const ChartPointEvent& e) {
        if (pageSwitch) pageSwitch->LoadStats(e);
    };
    // Without the dashboard's pages there is no session page to open.
    if (view.hover.TooltipButton) Engine::SetActive(view.hover.TooltipButton, pageSwitch->_tabSelector != nullptr);
    if (chart) {
        chart->PointHovered.AddListener(this, [this](const ChartPointEvent& e) {
            if (tooltipEvents) tooltipEvents->PointHovered(e);
        });
        // A click goes to the tooltip first. It then opens the session's page as well, but only
        // when the pages are known and the hover tooltip is not disabled.
        chart->PointClicked.AddListener(this, [this](const ChartPointEvent& e) {
            if (tooltipEvents) tooltipEvents->PointClicked(e);
            if (pageSwitch && pageSwitch->_tabSelector && tooltipEvents && tooltip && !tooltip->IsDisabledHovering)
                tooltipEvents->ShowStatsForSession(e);
        });
        chart->PointLeft.AddListener(this, [this](const ChartPointEvent&) {
            if (tooltipEvents) tooltipEvents->PointNonHovered();
        });
        // The points move when the chart redraws and when the graph is laid out again, so the
        // fixed tooltips are placed anew after either.
        chart->Redrawn.AddListener(this, [this] { PlaceFixedTooltips(); });
        if (graph) graph->Relaid.AddListener(this, [this] { PlaceFixedTooltips(); });
    }
    // The period manager and the calendar range need each other: the manager gets the picker to
    // open, and the range gets the manager to report to.
    periods = Engine::AddComponent<DropdownCalendarManager>(view.period);
    periods->SetGraph(graph);
    periods->Calendar = view.customPeriod.root;
    periods->CalendarRange = view.customPeriod.range;
    if (view.customPeriod.range) view.customPeriod.range->CalendarManager = periods;
    // Only the item that opens the calendar needs the picker moved; the other periods leave it
    // where it is.
    if (view.period)
        view.period->onValueChanged.AddListener(this, [this](int i) {
            if (periods && i == periods->CalendarOpenItem) PlaceCustomPeriod();
        });
    if (Dropdown* programs = view.graph.ProgramsDropdown)
        programs->onValueChanged.AddListener(this, [this](int i) { OnProgramChosen(i); });
    if (view.questions) view.questions->onValueChanged.AddListener(this, [this](int i) { OnQuestionChosen(i); });
    if (view.speedToggle)
        view.speedToggle->onValueChanged.AddListener(this, [this](bool on) {
            if (graph) graph->ToggleLine(on);
        });
    if (view.highlightToggle)
        view.highlightToggle->onValueChanged.AddListener(this, [this](bool on) {
            if (!view.highlightPanel) return;
            Engine::SetActive(view.highlightPanel, on);
            if (!on) return;
            // Its entries came after it was made: it takes their size now.
            if (QLayout* layout = view.highlightPanel->layout()) layout->invalidate();
            // The width stays fixed and the height comes from the layout. Without the invalidate
            // above, the layout could answer with a size cached before the entries were added.
            view.highlightPanel->resize(view.highlightPanel->width(), view.highlightPanel->minimumSizeHint().height());
            // The dash line was added to the plot after the panel, so without raising it the panel
            // would open beneath that line.
            view.highlightPanel->raise();
        });
    StartTask(LoadNextFrame());
}

// Works before or after Start. Before it, only the pages are stored and Start decides whether the
// button shows; after it, the button is switched here at once. Null pages hide the button.
void SessionGraphCard::SetPages(TabSelector* pages)
{
    if (!pageSwitch && view.root) pageSwitch = Engine::AddComponent<SwitchPageAndLoadStats>(view.root);
    if (pageSwitch) pageSwitch->_tabSelector = pages;
    if (view.hover.TooltipButton && tooltipEvents) Engine::SetActive(view.hover.TooltipButton, pages != nullptr);
}

// Widgets inside the card are deleted with it by their parent. Only those outside it are destroyed
// here, so a tooltip or picker that fell back to the card is not destroyed twice.
void SessionGraphCard::OnDestroy()
{
    for (QWidget* floating : {view.hover.session.root.data(), view.customPeriod.root.data()})
        if (floating && view.root && !view.root->isAncestorOf(floating)) Engine::Destroy(floating);
}

Task SessionGraphCard::LoadNextFrame()
{
    // The graph's own start (its line looks, its label pool) comes first.
    co_await NextFrame();
    Load();
}

// Can be called again at any time after the graph exists. It also puts the question dropdown back
// to its first option.
void SessionGraphCard::Load()
{
    if (!graph) return;
    FillQuestions();
    const std::vector<SessionPointData> points = SessionPointBuilder::FromSessions(SessionGraphStorePort::Get().Sessions());
    graph->AddPoints(points, 0, SessionPointBuilder::TopOfRange(points));
    PlaceFixedTooltips();
}

// Rebuilds the question dropdown. With no results, or none with a short title, only the "show
// none" option remains and the dropdown is hidden.
void SessionGraphCard::FillQuestions()
{
    Dropdown* dropdown = view.questions;
    if (!dropdown) return;
    _questions.clear();
    dropdown->ClearOptions();
    QStringList options{QStringLiteral("PRE-POST RESULTS: SHOW NONE")};
    // Questions without a short title are left out here, before the options are numbered, so that
    // option i + 1 keeps pointing at entry i.
    if (const AllEadResult* results = EadAnswerText::Results(SessionGraphStorePort::Get().EadResults()))
        for (const EADResultQuestion& q : results->Questions)
            if (!EadAnswerText::ShortTitle(q).isEmpty()) _questions.push_back(q);
    // Counts the titles in upper case, as they are shown. If two questions are both titled "MOOD",
    // each gets its questionnaire's title in brackets, while a title used once stays bare.
    QHash<QString, int> titles;
    for (const EADResultQuestion& q : _questions) ++titles[EadAnswerText::ShortTitle(q).toUpper()];
    for (const EADResultQuestion& q : _questions) {
        const QString title = EadAnswerText::ShortTitle(q).toUpper();
        options.push_back(titles.value(title) > 1
                              ? title + QStringLiteral(" (") + EadAnswerText::Text(q.EadTitle).toUpper() + QLatin1Char(')')
                              : title);
    }
    dropdown->AddOptions(options);
    // Set without notifying, so refilling the list does not run OnQuestionChosen.
    dropdown->SetValueWithoutNotify(0);
    Engine::SetActive(dropdown, !_questions.empty());
}

// Index 0, a negative index or one past the end clears the filter with an empty string. Otherwise
// the option's text is the filter, in the upper case that FillSelectors gave it.
void SessionGraphCard::OnProgramChosen(int index)
{
    Dropdown* programs = view.graph.ProgramsDropdown;
    if (!graph || !programs) return;
    if (index <= 0 || index >= int(programs->Options().size())) graph->FilterPointsByProgram(QString());
    else graph->FilterPointsByProgram(programs->Options()[std::size_t(index)].text);
}

// The upper bound includes the size itself because option 0 has no question. With 3 questions,
// indexes 1 to 3 lead to entries 0 to 2 and the rest clears the labels.
void SessionGraphCard::OnQuestionChosen(int index)
{
    if (!graph) return;
    if (index <= 0 || index > int(_questions.size())) graph->ShowQuestionnaireResults(QString());
    else graph->ShowQuestionnaireResults(_questions[std::size_t(index - 1)].Instance);
}

// Moves the fixed tooltips to their points when exactly one or two sessions are rendered; for
// other counts nothing is moved. A hidden tooltip is left alone, as this method only places and
// does not show.
void SessionGraphCard::PlaceFixedTooltips()
{
    if (!graph) return;
    const std::size_t n = graph->RenderedPoints.size();
    auto place = [&](PointTooltipSession* t, std::size_t i) {
        if (!t || !t->view.root || t->view.root->isHidden() || i >= n) return;
        const SessionPointData& p = graph->RenderedPoints[i];
        // Session i stands at x = i + 1, and the height is its OrigScore. The point is mapped to
        // the tooltip's parent, the space in which the tooltip is moved.
        const QPointF at = ChartWorld::Of(view.graph.Graph, {double(i + 1), double(p.OrigScore)}, t->view.root->parentWidget());
        t->MoveTo(at + QPointF(0, -Sizes::GraphMarker / 2.0));
        t->view.root->raise();
    };
    if (n == 1) place(tooltip1, 0);
    if (n == 2) {
        place(tooltip2a, 0);
        place(tooltip2b, 1);
    }
}

// Places the picker in its parent's coordinates, whether that is the popup layer or the card
// itself.
void SessionGraphCard::PlaceCustomPeriod()
{
    QWidget* picker = view.customPeriod.root;
    QWidget* layer = picker ? picker->parentWidget() : nullptr;
    if (!layer || !view.period) return;
    // Under the period dropdown, kept inside the layer it floats on.
    const QPoint below = view.period->mapTo(layer, QPoint(0, view.period->height() + Space::XS));
    // The inner max keeps the upper bound from going below 0, which std::clamp does not allow. In
    // a layer 600 wide, a picker 400 wide wanted at 250 moves to 200; in a layer 300 wide it
    // starts at 0.
    const int x = std::clamp(below.x(), 0, std::max(0, layer->width() - picker->width()));
    const int y = std::clamp(below.y(), 0, std::max(0, layer->height() - picker->height()));
    picker->move(x, y);
    picker->raise();
}

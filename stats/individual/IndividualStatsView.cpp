// The individual session page as the trainee sees it: the picker at the top, then the
// session's description and scores, its achievements, the trial classes (radar and meters),
// the response-time curve with the class switches, and the answers given with the session.
#include "stats/individual/IndividualStats.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/PointerEvents.h"
#include "stats/individual/IndividualStatsCalendarItem.h"
#include "stats/session/SessionGraphStore.h"
#include "ui/achievements/AchievementBox.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"
#include "ui/charts/CustomRadarGraph.h"
#include "ui/charts/LineChart.h"
#include "ui/paging/CustomScrollbar.h"
#include "ui/theme/ChartStyles.h"
#include "ui/theme/SessionDetailStyles.h"
#include "ui/theme/UiIcons.h"

namespace {
using namespace Builder;

// Creates the chart with the two categories that PopulateGraphResponseTime draws into, so both
// have to be added under the names it uses. The Curve style must be in place before that component
// is attached: its constructor reads the point style from the chart and keeps it for restoring the
// points after a highlight.
LineChart* MakeCurve(QWidget* parent)
{
    auto* chart = new LineChart(parent);
    chart->setObjectName(QStringLiteral("ResponseTimeGraph"));
    ChartCategoryStyle curve;
    curve.line = ChartStyles::ScoreLine();
    curve.line.color = SessionDetailStyles::CurveLine();
    curve.point = ChartStyles::DataPoint();
    curve.point.color = SessionDetailStyles::CurvePoint();
    chart->AddCategory(PopulateGraphResponseTime::Curve, ChartCategoryKind::Curve, curve);
    ChartCategoryStyle filtered;
    // No line joins the highlighted trials, which need not be neighbours; they show as separate
    // points over the curve.
    filtered.line.thickness = 0;
    filtered.point = ChartStyles::HighlightPoint();
    filtered.point.color = SessionDetailStyles::HighlightedTrial();
    chart->AddCategory(PopulateGraphResponseTime::Filtered, ChartCategoryKind::Line, filtered);
    return chart;
}

// The response-time labels are placed on this layer, which is stacked with the chart. Being
// transparent to the mouse, it lets dragging and hovering reach the chart beneath it.
QWidget* Layer(QWidget* parent)
{
    auto* layer = new QWidget(parent);
    layer->setObjectName(QStringLiteral("HighlightLines"));
    layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    return layer;
}

// Builds the radar with three axes for each of the three trial classes. The identifiers given to
// the constructor and the captions set afterwards are listed in the same order, so adding or
// moving an axis means changing both lists.
CustomRadarGraph* MakeRadar(QWidget* parent)
{
    // Both rings start from the same theme colour and differ in opacity: the inner one is faint at
    // 0.12, the outer one clear at 0.6.
    QColor inner = ChartStyles::RadarRing(), outer = ChartStyles::RadarRing();
    inner.setAlphaF(0.12f);
    outer.setAlphaF(0.6f);
    auto* radar = new CustomRadarGraph(parent,
                                       {QStringLiteral("PTHigh"), QStringLiteral("PTThreshold"), QStringLiteral("PTLow"),
                                        QStringLiteral("NMHigh"), QStringLiteral("NMThreshold"), QStringLiteral("NMLow"),
                                        QStringLiteral("SMHigh"), QStringLiteral("SMThreshold"), QStringLiteral("SMLow")},
                                       {QStringLiteral("0"), 30, inner}, {QString(), double(SessionDetailSizes::Radar) - 40, outer},
                                       4, 2);
    radar->setObjectName(QStringLiteral("TrialClassesRadar"));
    // Short captions: the meters beside the radar name the classes in full.
    radar->SetCaptions({QStringLiteral("PT high"), QStringLiteral("PT threshold"), QStringLiteral("PT low"),
                        QStringLiteral("NM high"), QStringLiteral("NM threshold"), QStringLiteral("NM low"),
                        QStringLiteral("SM high"), QStringLiteral("SM threshold"), QStringLiteral("SM low")});
    // The outer ring's size above is derived from this same constant, less 40, so resizing the
    // radar changes both together.
    radar->setMinimumSize(SessionDetailSizes::Radar, SessionDetailSizes::Radar);
    return radar;
}

// A figure of the full score block: caption over value.
Item Figure(const QString& caption, QPointer<Label>& value)
{
    // The dash stands in until a score is written into the bound label. The equal stretch gives
    // the figures of a row the same share of its width.
    return Column{Text(caption, TextStyles::CaptionStrong()), Text(QStringLiteral("\u2014"), TextStyles::Display()).Bind(value)}
        .Spacing(Space::XS)
        .Stretch(1);
}

// Lays out one trial class and binds its count, percentage and bar into a single view, from which
// Create later makes a TrialSuccessMeter. The bar runs from 0 to 1, so its value is a fraction: 25
// percent is 0.25, not 25.
Item Meter(const QString& caption, TrialSuccessMeterView& meter)
{
    return Column{Row{Text(caption, TextStyles::CaptionStrong()), Spacer(), Text(QStringLiteral("0"), TextStyles::BodyStrong()).Bind(meter._value),
                      Text(QStringLiteral("0%"), TextStyles::Small()).Bind(meter._percentage)}
                      .Spacing(Space::S),
                  SliderBar(0, 1).Style(SessionDetailStyles::MeterIncomplete()).FixedHeight(Space::M).Bind(meter._slider)}
        .Spacing(Space::XS);
}

// A day tile: its background (the cell), the day number, the one-session text, the ticked
// mark and the several-sessions icon laid over each other.
QWidget* DayTile(QWidget* parent, IndividualStatsCalendar* calendar)
{
    // The view is filled completely before it is moved into the item below; after that move, go
    // through the item or the cell and no longer through v.
    IndividualStatsCalendarItemView v;
    auto* cell = new Image(parent);
    cell->SetCornerRadius(Radius::S);
    cell->resize(SessionDetailSizes::DayCell, SessionDetailSizes::DayCell);
    // Lets a tile take the keyboard focus by Tab as well as by click.
    cell->setFocusPolicy(Qt::StrongFocus);
    // The cell is itself the background picture, so recolouring the background leaves the widgets
    // laid over it alone.
    v._background = cell;
    Stack{Text({}, TextStyles::Small()).TextAlign(Qt::AlignCenter).Bind(v._dateText),
          Text({}, TextStyles::Badge()).TextAlign(Qt::AlignCenter).Bind(v._onlySessionText),
          Picture().FixedSize(SessionDetailSizes::Check, SessionDetailSizes::Check).Align(Qt::AlignCenter).Bind(v._checkmark),
          Picture().Color(Palette::Accent()).Radius(Radius::S).FixedSize(SessionDetailSizes::DayCell - Space::S, SessionDetailSizes::DayCell - Space::S).Align(Qt::AlignCenter).Bind(v._sessionsIcon)}
        .Fill(cell);
    v._checkmark->SetSvg(UiIcons::Path(QStringLiteral("success")));
    // The count is a child of the icon and therefore appears and disappears with it. It has to be
    // created before the loop below, which searches the cell's children at any depth, or it would
    // catch the pointer itself.
    Text({}, TextStyles::Badge().WithColor(Palette::TextOnAccent())).TextAlign(Qt::AlignCenter).Bind(v._sessionsIconText).Fill(v._sessionsIcon);
    // The tile answers the pointer, not what is drawn on it.
    for (QWidget* drawn : cell->findChildren<QWidget*>()) drawn->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A new tile starts unticked: IsTicked reads the visibility of this mark and there is no
    // separate flag to keep in step. The session text and icon also start hidden, which suits a
    // day without sessions.
    Engine::SetActive(v._checkmark, false);
    Engine::SetActive(v._onlySessionText, false);
    Engine::SetActive(v._sessionsIcon, false);
    auto* item = Engine::AddComponent<IndividualStatsCalendarItem>(cell, std::move(v));
    item->_individualStatsCalendar = calendar;
    PointerEvents* events = PointerEvents::On(cell);
    events->SetWantsPress(true);
    events->onEnter.AddListener(item, [item](const PointerEventData&) { item->PointerEnter(); });
    events->onExit.AddListener(item, [item](const PointerEventData&) { item->PointerExit(); });
    events->onClick.AddListener(item, [item](const PointerEventData&) { item->PointerClick(); });
    // As an event filter the calendar sees the tile's events, key presses among them, before the
    // tile does. A tile can also be built without a calendar, in which case no filter is
    // installed.
    if (calendar) cell->installEventFilter(calendar);
    return cell;
}

// Sunday to Saturday over the grid's columns.
Item WeekdayRow()
{
    std::vector<Item> days;
    for (const char* d : {"S", "M", "T", "W", "T", "F", "S"})
        days.push_back(Text(QString::fromLatin1(d), TextStyles::Caption()).TextAlign(Qt::AlignCenter).FixedWidth(SessionDetailSizes::DayStep));
    // With no spacing and a width of one DayStep per letter, the letters stand exactly over the
    // columns, since the grid is 7 steps wide and its cells advance by the same step.
    return Row(std::move(days)).Spacing(0);
}

// Builds the drop-down panel and the session chooser on the given layer, then connects picker,
// calendar and month. The dropdown button in v must already be bound, because the picker component
// is attached to it. The remaining pointers of v are filled in here, so v must not be handed to
// the page before this returns.
SelectSession* BuildPicker(SelectSessionView& v, QWidget* panelLayer)
{
    auto* panel = new Surface(SurfaceStyles::Menu(), panelLayer);
    panel->setObjectName(QStringLiteral("SelectSessionContent"));
    panel->setFixedWidth(SessionDetailSizes::PickerPanel);
    // A reference into v, so the calendar widgets bound through it are also part of the view that
    // the picker receives at the end.
    IndividualStatsCalendarView& c = v.calendar;
    // The grid has six rows because a month can touch six weeks: 31 days starting on a Saturday
    // need 6 blank cells plus 31, which is 37, more than the 35 of five rows.
    Column{PushButton(QStringLiteral("LATEST SESSION"), ButtonStyles::Ghost()).Name(QStringLiteral("LatestSession")).Bind(v.latestEntry),
           Row{Field(Styles::Field(), QString()).Name(QStringLiteral("SessionNumberInput")).Stretch(1).Bind(v._chooseSessionInput),
               PushButton(QStringLiteral("CHOOSE"), ButtonStyles::Primary()).Name(QStringLiteral("ChooseSession")).Bind(v._chooseSessionButton)}
               .Spacing(Space::S),
           Row{PushButton(QStringLiteral("\u2039"), ButtonStyles::Ghost()).Name(QStringLiteral("PreviousMonth")).Bind(c.previousMonth),
               Text({}, TextStyles::BodyStrong()).TextAlign(Qt::AlignCenter).Stretch(1).Bind(c.monthLabel),
               PushButton(QStringLiteral("\u203A"), ButtonStyles::Ghost()).Name(QStringLiteral("NextMonth")).Bind(c.nextMonth)},
           WeekdayRow(),
           Custom<QWidget>([](QWidget* p) { return new QWidget(p); })
               .FixedSize(SessionDetailSizes::DayStep * 7, SessionDetailSizes::DayStep * 6)
               .Name(QStringLiteral("SessionCalendarGrid"))
               .Bind(c.grid)}
        .Spacing(Space::S)
        .Margins(Insets::Panel)
        .Fill(panel);
    // The panel serves both views: the picker knows it as its content, the calendar as its root.
    v._content = panel;
    c.root = panel;
    // The chooser is a sibling of the panel, not a child, so it is not tied to the panel's layout
    // or bounds. Being created later, it is stacked above the panel. Hiding the panel does not
    // hide it, so its visibility has to be handled separately.
    auto* chooser = new Surface(SurfaceStyles::Menu(), panelLayer);
    chooser->setObjectName(QStringLiteral("SelectSessionTooltip"));
    Column{Column{}.Spacing(Space::XXS).Bind(c.chooserEntries)}.Margins(Insets::Chip).Fill(chooser);
    c._selectSessionTooltip = chooser;
    Engine::SetActive(chooser, false);
    Engine::SetActive(panel, false);

    // The calendar's view has to be complete at this point, with the grid, month label, arrows and
    // chooser all bound.
    auto* calendar = Engine::AddComponent<IndividualStatsCalendar>(panel, c);
    auto* month = Engine::AddComponent<CalendarV2>(c.grid);
    month->_monthLabel = c.monthLabel;
    month->_arrowRightBtn = c.nextMonth;
    month->CellStep = QSize(SessionDetailSizes::DayStep, SessionDetailSizes::DayStep);
    // The tile factory holds a guarded pointer, which turns null if the calendar is destroyed
    // first; DayTile accepts null.
    QPointer<IndividualStatsCalendar> owner = calendar;
    month->_dayItem = [owner](QWidget* parent) { return DayTile(parent, owner); };
    // Calendar and month need each other: the calendar reaches the month through this pointer, and
    // the month makes tiles that point back to the calendar.
    calendar->Calendar = month;
    calendar->_input = v._chooseSessionInput;
    c.previousMonth->onClick.AddListener(month, [month] { month->ChangeMonth(-1); });
    c.nextMonth->onClick.AddListener(month, [month] { month->ChangeMonth(1); });

    // The picker lives on the dropdown button, which stays on the page while the panel is hidden.
    auto* picker = Engine::AddComponent<SelectSession>(v._dropdown, v);
    picker->_individualStatsCalendar = calendar;
    picker->_normalColor = Palette::TextMuted();
    picker->_highlightColor = Palette::Accent();
    return picker;
}
}

// Assembles the page in an order that matters: first the widget tree, then the achievement boxes,
// graph parts and picker that complete the view, then the page component with its graph and
// meters, and last the links between page and picker. The host receives the page component;
// popupLayer may be null.
IndividualStats* IndividualStatsView::Create(QWidget* host, QWidget* popupLayer)
{
    IndividualStatsView v;
    // These collect widgets that the page's view does not bind directly. Chart, labels and track
    // are passed on to the graph's view further down, and the achievements row becomes the parent
    // of its boxes.
    QPointer<LineChart> chart;
    QPointer<QWidget> labels, track, achievements;
    QPointer<Label> arrowText;
    // Both the notice for no sessions and the full content are built here, as are both score
    // layouts, so that switching between them is a matter of visibility. The pointers given to
    // Bind are null before this statement, so code that uses them has to stay below it.
    Scroll{
        Column{
            Row{PushButton(QString(), ButtonStyles::Secondary())
                    .Name(QStringLiteral("SelectSession"))
                    .FixedWidth(SessionDetailSizes::PickerButton)
                    .Bind(v.picker._dropdown),
                Text(QStringLiteral("Loading\u2026"), TextStyles::Small()).Bind(v._loader), Spacer()}
                .Spacing(Space::M),
            Card(SurfaceStyles::Panel(),
                 {Text(QStringLiteral("No session yet: each session you train shows here in detail."), TextStyles::BodyMuted().WithWrap())})
                .Name(QStringLiteral("IndividualStatsEmpty"))
                .Bind(v.emptyState),
            Column{
                Card(SurfaceStyles::Panel(),
                     {Text({}, TextStyles::Heading()).Name(QStringLiteral("InfoName")).Bind(v._infoName),
                      Row{Text({}, TextStyles::Body()).Bind(v._infoTargets), Text({}, TextStyles::Body()).Bind(v._infoDuration),
                          Text({}, TextStyles::Body()).Bind(v._infoDate), Spacer()}
                          .Spacing(Space::L),
                      Row{Figure(QStringLiteral("SCORE"), v._statsScore),
                          Figure(QStringLiteral("CONSISTENCY SCORE"), v._statsConsistencyScore),
                          Figure(QStringLiteral("FASTEST SUCCESS"), v._statsFastestSuccess),
                          Figure(QStringLiteral("LOWEST FAILURE"), v._statsLowestFailure)}
                          .Spacing(Space::L)
                          .Bind(v._statsContainer),
                      Row{Text({}, TextStyles::Body()).Bind(v._altStatsScore),
                          Text({}, TextStyles::Body()).Bind(v._altStatsConsistencyScore),
                          Text(QStringLiteral("Fastest success"), TextStyles::Small()),
                          Text({}, TextStyles::BodyStrong()).Bind(v._altStatsFastestSuccess),
                          Text(QStringLiteral("Lowest failure"), TextStyles::Small()),
                          Text({}, TextStyles::BodyStrong()).Bind(v._altStatsLowestFailure), Spacer()}
                          .Spacing(Space::M)
                          .Bind(v._altStatsContainer)})
                    .Spacing(Space::M),
                Row{}.Spacing(Space::M).Bind(achievements),
                Row{Card(SurfaceStyles::Panel(),
                         {Text(QStringLiteral("TRIAL CLASSES"), TextStyles::SectionTitle()),
                          Custom<CustomRadarGraph>(MakeRadar).Bind(v._radarGraph)}),
                    Card(SurfaceStyles::Panel(),
                         {Meter(QStringLiteral("PERFECT TRIALS (PT)"), v.meters[0]), Meter(QStringLiteral("NEAR MISSES (NM)"), v.meters[1]),
                          Meter(QStringLiteral("SIGNIFICANT MISSES (SM)"), v.meters[2]), Spacer()})
                        .Spacing(Space::L)
                        .Stretch(1)}
                    .Spacing(Space::M),
                Card(SurfaceStyles::Panel(),
                     {Row{Text(QStringLiteral("RESPONSE TIME"), TextStyles::SectionTitle()), Spacer(),
                          CheckBox(QStringLiteral("PERFECT TRIALS")).Name(QStringLiteral("PerfectTrialsToggle")).Bind(v._perfectTrialsToggle),
                          CheckBox(QStringLiteral("NEAR MISSES")).Name(QStringLiteral("NearMissesToggle")).Bind(v._nearMissesToggle),
                          CheckBox(QStringLiteral("SIGNIFICANT MISSES")).Name(QStringLiteral("SignificantMissesToggle")).Bind(v._significantMissesToggle),
                          Text(QStringLiteral("avg 0.00 s"), TextStyles::BodyStrong()).Name(QStringLiteral("AverageResponse")).Bind(v._averageResponseText)}
                          .Spacing(Space::M),
                      Stack{Custom<LineChart>(MakeCurve).MinimumHeight(SessionDetailSizes::CurveHeight).Bind(chart),
                            Custom<QWidget>(Layer).Bind(labels)},
                      Picture().Color(Palette::SurfaceAlt()).Radius(Sizes::GraphScrollbar / 2).FixedHeight(Sizes::GraphScrollbar).Bind(track)})
                    .Spacing(Space::S),
                Card(SurfaceStyles::Panel(),
                     {Text(QStringLiteral("QUESTIONNAIRE"), TextStyles::SectionTitle()),
                      Text(QStringLiteral("No answers were given with this session."), TextStyles::BodyMuted())
                          .Name(QStringLiteral("QuestionnaireNoQuestions"))
                          .Bind(v._questionnaireNoQuestions),
                      Column{}.Spacing(Space::XS).Bind(v._questionnaireBlockContainer)})
                    .Spacing(Space::S)
                    .Bind(v._questionnaireSection),
                Spacer()}
                .Spacing(Space::M)
                .Bind(v.content)}
            .Spacing(Space::M)
            .Margins(Insets::Section)}
        .Name(QStringLiteral("IndividualStats"))
        .Bind(v.root)
        .Fill(host);
    (void)arrowText;

    // The boxes are a fixed set created once; their order in the view is their order from left to
    // right in the row.
    for (int i = 0; i < AchievementBoxes; ++i) {
        auto* box = new AchievementBox(achievements);
        achievements->layout()->addWidget(box);
        v._achievementBoxes.emplace_back(box);
    }
    // Needs no variable: the constructor of PopulateGraphResponseTime finds it among the layer's
    // children. It has to exist before that component is attached, because RenderHighlights gives
    // up when there is no first label to start from.
    new GraphHighlight(labels);
    QWidget* scrubber = Picture().Color(Palette::Disabled()).Radius(Sizes::GraphScrollbar / 2).Make(track);
    // The scrubber is positioned by hand, not by a layout, and at first covers the whole track;
    // the graph sizes it once there are more trials than fit the window.
    scrubber->setGeometry(0, 0, track->width(), Sizes::GraphScrollbar);
    auto* scrollbar = Engine::AddComponent<CustomScrollbar>(track);
    scrollbar->scrollbar = scrubber;
    v.graph.Graph = chart;
    v.graph.HorizontalScrollbar = scrollbar;
    v.graph.scrollbarRoot = track;
    v.graph.HighlightLinesParent = labels;

    // The picker's dropdown: the shown session's text and the arrow.
    Row{Text({}, TextStyles::BodyStrong()).Stretch(1).Bind(v.picker._dropdownText),
        Picture().FixedSize(IconSize::XS, IconSize::XS).KeepAspect().Bind(v.picker._dropdownArrow)}
        .Margins(Insets::Chip)
        .Fill(v.picker._dropdown);
    v.picker._dropdownArrow->SetSvg(UiIcons::Path(QStringLiteral("chevron-down")));
    // The text and arrow cover the button, so they must let clicks through for it to open the
    // picker.
    v.picker._dropdownText->SetRaycastTarget(false);
    v.picker._dropdownArrow->SetRaycastTarget(false);
    // Without a popup layer the panel and chooser are placed on the page's own root, which the
    // statement above has bound.
    QWidget* layer = popupLayer ? popupLayer : v.root.data();
    // Has to follow the binding of the dropdown's text and arrow, which the picker needs, and come
    // before the page is created from v, which now includes the picker's widgets.
    SelectSession* picker = BuildPicker(v.picker, layer);

    // These labels have no text until a session is shown, so they are hidden to leave no gaps in
    // their rows.
    for (Label* label : {v._infoName.data(), v._infoTargets.data(), v._infoDuration.data(), v._infoDate.data(),
                         v._altStatsScore.data(), v._altStatsConsistencyScore.data()})
        Engine::SetActive(label, false);
    Engine::SetActive(v._loader, false);
    Engine::SetActive(v.emptyState, false);
    // The name and the zone text in the date line come from the session's record and must not be
    // read as markup.
    v._infoName->SetRichText(false);
    v._infoDate->SetRichText(false);

    auto* page = Engine::AddComponent<IndividualStats>(host, v);
    // Built from the page's view, which by now has the graph's widgets, and only after the chart
    // has its categories and the layer its first label.
    page->_graphResponseTime = Engine::AddComponent<PopulateGraphResponseTime>(chart, page->view.graph);
    // The index ties the meters together: 0 is perfect trials, 1 near misses and 2 significant
    // misses, as laid out above.
    for (std::size_t i = 0; i < 3; ++i)
        page->_trialSuccessMeters[i] = Engine::AddComponent<TrialSuccessMeter>(page->view.meters[i]._slider, page->view.meters[i]);
    // The sliders serve as bars that display a share, so the trainee must not be able to drag
    // them.
    for (const TrialSuccessMeterView& meter : page->view.meters)
        if (meter._slider) meter._slider->SetInteractable(false);
    picker->_individualStats = page;
    page->selectSession = picker;
    // Comes last, when picker and page know each other and the graph and meters exist, so that a
    // session chosen from the list finds a complete page.
    picker->SetSessions(SessionGraphStorePort::Get().Sessions());
    return page;
}

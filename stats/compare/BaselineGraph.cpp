/*
 * Plots users as numbered markers, final baseline across and initial baseline up, with crosses of
 * two lines for the selected users' average and for all groups. FetchData starts a numbered
 * request; its reply fills the points, names, list rows and axis ranges, and OnGraphRedraw then
 * puts the markers where the chart draws those values. Pointer tracking and the list rows drive
 * the same hover and selection methods, translating between row and marker by user id. One pair of
 * labels serves both crosses and another the hovered or selected user, so a selection blocks
 * ordinary user hovering until it is lifted.
 */
#include "stats/compare/BaselineGraph.h"

#include "core/net/APIUtils.h"
#include "engine/core/Task.h"
#include "engine/widgets/Image.h"
#include "records/ReportRecords.h"
#include "stats/StatsDataStore.h"
#include "stats/StatsFilters.h"
#include "stats/StatsUsers.h"
#include "stats/compare/CompareCommon.h"
#include "stats/compare/CompareQuery.h"
#include "stats/compare/GraphPointer.h"
#include "stats/compare/GraphRowKeys.h"
#include "stats/session/ChartWorld.h"
#include "ui/charts/LineChart.h"
#include "ui/theme/ChartStyles.h"
#include "ui/theme/StatsPalette.h"

#include <QDebug>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {
// The names ending in CB belong to vertical lines standing at a final baseline, those ending in IB
// to horizontal lines at an initial baseline. CrossLinesAtPoint takes them in that order.
const QString kAverageCB = QStringLiteral("AverageCB"), kAverageIB = QStringLiteral("AverageIB");
const QString kGroupsCB = QStringLiteral("AllGroupsCB"), kGroupsIB = QStringLiteral("AllGroupsIB");
const QString kHoverX = QStringLiteral("HoverPointX"), kHoverY = QStringLiteral("HoverPointY");

QString Fixed2(double v) { return QLocale().toString(v, 'f', 2); }
QString Filled(QString text, double a, double b)
{
    // The text is taken by value, so the stored legend template keeps its placeholders for the
    // next reply. Callers pass the initial baseline first and the final one second.
    return text.replace(QStringLiteral("%1%"), Fixed2(a)).replace(QStringLiteral("%2%"), Fixed2(b));
}
ChartLineStyle Emphasised(ChartLineStyle s)
{
    // Works on a copy of a normal style. Feeding it an already emphasised one would add another
    // 1.5 each time, which is why callers start from UsersLine or MarkerLine.
    s.thickness += 1.5;
    s.dash = Qt::SolidLine;
    return s;
}
// The looks of the three crosses, normal and highlighted.
ChartLineStyle UsersLine() { return ChartStyles::AverageLine(); }
ChartLineStyle GroupsLine() { return ChartStyles::AllGroupsLine(false); }
ChartLineStyle MarkerLine() { return {ChartStyles::UserLine(ChartStyles::UserLook::Normal).color, 1, Qt::DashLine}; }
QColor UnhoverColour() { return ChartStyles::UserPoint().color; }
QColor HoverColour() { return ChartStyles::HighlightPoint().color; }
QColor SelectedColour() { return StatsPalette::SelectedRow(); }
// Rounding of a quotient that lies on a division but for the float's last bits.
double Snapped(double q) { return std::abs(q - std::round(q)) < 1e-6 ? std::round(q) : q; }
}

BaselineGraph::BaselineGraph(StatsGraphView list, BaselineGraphView own, StatsFilters* filters, StatsUsers* users)
    : StatsGraph(std::move(list), filters, users),
      graph(std::move(own))
{}

void BaselineGraph::OnInit()
{
    // The legends' first texts serve as templates and must be kept before a reply or the demo
    // overwrites them with figures.
    if (graph.SelectedUsersLegend) SelectedUsersDefaultStr = graph.SelectedUsersLegend->Text();
    if (graph.AllGroupsLegend) AllGroupsDefaultStr = graph.AllGroupsLegend->Text();
    maxX = {0, 7};
    maxY = {0, 5};
    if (graph.UserPointsContainer)
        for (QObject* child : graph.UserPointsContainer->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && w->objectName() == QLatin1String("UserPointTemplate")) {
                // Slot 0 holds the template, so the marker numbered n sits in slot n and belongs
                // to userPoints[n - 1].
                _markers.assign(1, w);
                w->hide();
            }
    for (Label* l : {graph.LabelHoverX.data(), graph.LabelHoverY.data(), graph.LabelHoverPointX.data(), graph.LabelHoverPointY.data()})
        if (l) l->hide();
    CheckForLabelOverlaps();
    if (LineChart* chart = graph.Graph) {
        chart->StartBatch();
        chart->SetAutomaticView(ChartAxis::Horizontal, false);
        chart->SetAutomaticView(ChartAxis::Vertical, false);
        chart->SetViewOrigin(ChartAxis::Horizontal, 0);
        chart->SetViewSize(ChartAxis::Horizontal, 7);
        chart->SetViewOrigin(ChartAxis::Vertical, 0);
        chart->SetViewSize(ChartAxis::Vertical, 5);
        chart->EndBatch();
        // Read here, before a filter change can start the hiding step, so that the sizes are the
        // chart's own and not the temporary 1.
        _labelSizes = AxisLabelHiding::Of(*chart);
        chart->Redrawn.AddListener(this, [this] { OnGraphRedraw(); });
    }
    if (graph.AllGroupsToggle) graph.AllGroupsToggle->onValueChanged.AddListener(this, [this](bool on) { ToggleAllGroupsLine(on); });
    CompareCommon::BindHover(this, graph.UsersLegendRow, [this] { HoverAverage(); }, [this] { UnhoverAverage(); });
    CompareCommon::BindHover(this, graph.AllGroupsLegendRow, [this] { HoverAllGroups(); }, [this] { UnhoverAllGroups(); });
    if (Filters) Filters->OnApplyFilters.AddListener(this, [this] { HideAxisLabelsForPeriod(); });
}

void BaselineGraph::FetchData(bool useFakeData)
{
    // Counted up for the demo as well, so a reply still under way cannot draw over the demo
    // figures.
    const quint64 request = ++_request;
    if (useFakeData) {
        DrawDemo();
        return;
    }
    if (view.LoadingObject) view.LoadingObject->show();
    CompareCommon::RunOnStore(this, Load(QPointer<BaselineGraph>(this), request));
}

// Takes a QPointer instead of using this, because the graph can be destroyed while the request is
// waiting. A superseded reply leaves the loading object alone, since the newer request takes care
// of it.
Task BaselineGraph::Load(QPointer<BaselineGraph> self, quint64 request)
{
    co_await EndWith(self);
    const QString path = "Stats/CompareUsersBaseline" + CompareQuery::Build(self->Filters, self->UserFilters, false);
    ApiResult<GetBaselineStatsResponse> reply = co_await APIUtils::Get<GetBaselineStatsResponse>(path);
    // Only the latest request's reply is drawn.
    if (!self || self->_request != request) co_return;
    // A failed reply leaves the former drawing in place; the loading object is hidden either way.
    if (reply && reply.Value().IsSuccess()) self->ApplyReply(reply.Value());
    if (self->view.LoadingObject) self->view.LoadingObject->hide();
}

void BaselineGraph::ApplyReply(const GetBaselineStatsResponse& reply)
{
    if (!reply.Data) return;
    const GetBaselineStatsResponseData& data = *reply.Data;
    const std::vector<GetBaselineStatsResponseUsers> users = data.Users.value_or(std::vector<GetBaselineStatsResponseUsers>{});
    CompareCommon::ReportDrawn(UserFilters, users);
    userPoints.clear();
    hoveredUserPoints.clear();
    // Markers are kept for reuse. All are hidden first and AddUserPoint shows those it needs, so
    // going from five users to three leaves markers 4 and 5 hidden.
    for (const QPointer<QWidget>& m : _markers)
        if (m) m->hide();
    LineChart* chart = graph.Graph;
    if (chart) chart->StartBatch();
    // The ranges start inverted so that the first value within ±999 sets both ends. A group
    // aggregate sets them directly, which keeps its cross inside the view along with the users.
    double xl = 999, xh = -999, yl = 999, yh = -999;
    if (data.GroupAggregation) {
        const auto& g = *data.GroupAggregation;
        if (graph.AllGroupsLegend) graph.AllGroupsLegend->SetText(Filled(AllGroupsDefaultStr, g.fInitialBaseline, g.fFinalBaseline));
        averageOrgIB = g.fInitialBaseline;
        averageOrgCB = g.fFinalBaseline;
        xl = xh = g.fFinalBaseline;
        yl = yh = g.fInitialBaseline;
        if (graph.OrgDataDisplay) graph.OrgDataDisplay->SetText(CompareCommon::GroupDisplayName(Filters));
    }
    if (!users.empty()) {
        // These two lists run parallel to userPoints: entry i of each describes the same user,
        // whose marker shows the number i + 1.
        _markerUsers.clear();
        _markerNames.clear();
        double sumX = 0, sumY = 0;
        for (std::size_t i = 0; i < users.size(); ++i) {
            const auto& u = users[i];
            _markerUsers.push_back(u.sVXoUserId);
            _markerNames.push_back(u.FirstName + " " + u.LastName);
            AddUserPoint(int(i + 1), u.fFinalBaseline, u.fInitialBaseline);
            sumX += u.fFinalBaseline;
            sumY += u.fInitialBaseline;
            xl = std::min(xl, double(u.fFinalBaseline));
            xh = std::max(xh, double(u.fFinalBaseline));
            yl = std::min(yl, double(u.fInitialBaseline));
            yh = std::max(yh, double(u.fInitialBaseline));
        }
        // Dividing is possible because this branch has at least one user. The sums are kept in
        // double and narrowed only here.
        averageSelectedCB = float(sumX / double(users.size()));
        averageSelectedIB = float(sumY / double(users.size()));
        if (graph.SelectedUsersLegend)
            graph.SelectedUsersLegend->SetText(Filled(SelectedUsersDefaultStr, averageSelectedIB, averageSelectedCB));
        std::vector<SelectedUser> listed;
        for (const auto& u : users) listed.push_back({u.sVXoUserId, u.FirstName, u.LastName, u.fFinalBaseline, 0.0f});
        // GetSelectedUserName looks up marker numbers in _markerUsers, so the ids are complete
        // before the rows are rendered.
        RenderSelectedUsers(std::move(listed));
        GraphRowKeys::Attach(this);
    } else {
        _markerUsers.clear();
        _markerNames.clear();
    }
    // Neither users nor an aggregate: the ranges stay (the sentinels would invert them).
    if (xl <= xh) {
        // The last argument is the number of steps the data is split into, 5 across and 7 up.
        maxX = GetMaximumsRounded(xl, xh, 5);
        maxY = GetMaximumsRounded(yl, yh, 7);
    }
    if (chart) {
        chart->SetAutomaticView(ChartAxis::Horizontal, false);
        chart->SetAutomaticView(ChartAxis::Vertical, false);
        chart->SetViewOrigin(ChartAxis::Horizontal, maxX.low);
        chart->SetViewSize(ChartAxis::Horizontal, maxX.high - maxX.low);
        chart->SetViewOrigin(ChartAxis::Vertical, maxY.low);
        chart->SetViewSize(ChartAxis::Vertical, maxY.high - maxY.low);
    }
    // The crosses come after the ranges because CrossLinesAtPoint draws from one end of maxX and
    // maxY to the other; with the old ranges the lines would end short of the new view or run past
    // it.
    if (data.GroupAggregation)
        CrossLinesAtPoint(kGroupsCB, kGroupsIB, data.GroupAggregation->fFinalBaseline, data.GroupAggregation->fInitialBaseline);
    if (!users.empty()) CrossLinesAtPoint(kAverageCB, kAverageIB, averageSelectedCB, averageSelectedIB);
    if (chart) chart->EndBatch();
    if (chart) chart->RemeasureAxisLabels();
    // AddUserPoint placed the markers while the chart still had its former view, so they are
    // placed again now that the new ranges are set.
    OnGraphRedraw();
}

void BaselineGraph::DrawDemo()
{
    if (view.LoadingObject) view.LoadingObject->hide();
    static const QPointF table[] = {{0.3, 1.3}, {2.5, 3.9}, {3.4, 2.9}, {4.3, 1.2}, {4.5, 3.8}, {4.55, 3.85}};
    LineChart* chart = graph.Graph;
    if (chart) chart->StartBatch();
    maxX = {0, 7};
    maxY = {0, 5};
    // The demo averages are fixed figures, not means of the table: its x values average about
    // 3.26, not 1.
    averageSelectedCB = 1;
    averageSelectedIB = 4;
    averageOrgCB = 3.5f;
    averageOrgIB = 2.53f;
    CrossLinesAtPoint(kAverageCB, kAverageIB, averageSelectedCB, averageSelectedIB);
    CrossLinesAtPoint(kGroupsCB, kGroupsIB, averageOrgCB, averageOrgIB);
    if (graph.SelectedUsersLegend) graph.SelectedUsersLegend->SetText(Filled(SelectedUsersDefaultStr, 4, 1));
    if (graph.AllGroupsLegend) graph.AllGroupsLegend->SetText(Filled(AllGroupsDefaultStr, 2.53, 3.5));
    userPoints.clear();
    _markerUsers.clear();
    _markerNames.clear();
    for (const QPointer<QWidget>& m : _markers)
        if (m) m->hide();
    int n = 0;
    for (const QPointF& p : table) {
        ++n;
        // Demo ids count from 0 while names and markers count from 1, so id 0 is User 1 on marker
        // 1.
        _markerUsers.push_back(QString::number(n - 1));
        _markerNames.push_back(QStringLiteral("User %1").arg(n));
        AddUserPoint(n, float(p.x()), float(p.y()));
    }
    if (chart) chart->EndBatch();
    OnGraphRedraw();
}

ChartRange BaselineGraph::GetMaximumsRounded(double min, double max, double divisions)
{
    // One value on the axis: no step to round by, so one unit each side.
    if (!(max > min)) return {min - 1, max + 1};
    // Widens the data range to whole steps. For 1 to 4 in 5 divisions the step is 0.6: 1 / 0.6 is
    // rounded down to 1 step and 4 / 0.6 up to 7, giving 0.6 to 4.2.
    const double step = (max - min) / divisions;
    double low = step * std::floor(Snapped(min / step));
    double high = step * std::ceil(Snapped(max / step));
    // An extreme that falls exactly on the edge gets one more step, so its marker does not sit on
    // the border, where TrackPointer ignores the pointer. For 1.2 to 4.2 in 5 divisions the
    // rounded range equals the data and becomes 0.6 to 4.8.
    if (std::abs(low - min) < 1e-9) low -= step;
    if (std::abs(high - max) < 1e-9) high += step;
    return {low, high};
}

// The index is the number shown on the marker and starts at 1. Calls must come in rising order
// without gaps after userPoints was cleared, because the point is appended whatever the index
// says. A refused index changes nothing.
Status BaselineGraph::AddUserPoint(int index, float x, float y)
{
    if (index <= 0) {
        qWarning() << "index should start at 1";
        return Status::Fail(QStringLiteral("index should start at 1"));
    }
    QWidget* marker = nullptr;
    // A marker from an earlier reply is reused. Its slot can also be null, if the widget was
    // destroyed, and is then filled with a new marker.
    if (index < int(_markers.size()) && _markers[std::size_t(index)]) {
        marker = _markers[std::size_t(index)];
    } else if (graph.UserPointsContainer) {
        marker = BaselineGraphView::MakeMarker(graph.UserPointsContainer);
        if (index < int(_markers.size())) _markers[std::size_t(index)] = marker;
        else {
            // Fills skipped slots with null so that the new marker lands exactly in slot index,
            // even when no template occupied slot 0.
            _markers.resize(std::size_t(index));
            _markers.push_back(marker);
        }
    }
    if (marker) {
        marker->setObjectName(QStringLiteral("UserPoint") + QString::number(index));
        if (auto* label = marker->findChild<Label*>(QStringLiteral("Label"))) label->SetText(QString::number(index));
        // Finds the marker through _markers, so it must be stored there first. A reused marker may
        // still carry its hover or selection colour, which this resets.
        SetMarkerColour(index - 1, UnhoverColour());
        marker->show();
    }
    // Stored even when no marker could be made, so the indices stay in step with the user lists
    // and the report still contains the point.
    userPoints.emplace_back(x, y);
    if (marker && graph.Graph) {
        const QPointF at = ChartWorld::Of(graph.Graph, QPointF(x, y), graph.UserPointsContainer);
        marker->move(int(std::lround(at.x() - marker->width() / 2.0)), int(std::lround(at.y() - marker->height() / 2.0)));
    }
    return Success();
}

void BaselineGraph::CrossLinesAtPoint(const QString& lineNameX, const QString& lineNameY, float x, float y)
{
    LineChart* chart = graph.Graph;
    // Recorded even without a chart: hovering and TrackPointer read the positions from here, not
    // from the chart.
    points[lineNameX] = x;
    points[lineNameY] = y;
    if (!chart) return;
    chart->StartBatch();
    chart->ClearCategory(lineNameX);
    chart->ClearCategory(lineNameY);
    // Two points make each line. At (3, 2) with ranges 0 to 7 and 0 to 5, the first runs from (3,
    // 0) to (3, 5) and the second from (0, 2) to (7, 2).
    chart->AddPoint(lineNameX, QPointF(x, maxY.low));
    chart->AddPoint(lineNameX, QPointF(x, maxY.high));
    chart->AddPoint(lineNameY, QPointF(maxX.low, y));
    chart->AddPoint(lineNameY, QPointF(maxX.high, y));
    chart->EndBatch();
}

void BaselineGraph::OnGraphRedraw()
{
    if (!graph.Graph || !graph.UserPointsContainer) return;
    // Starts at 1 to pass over the template, and stops at the points in use, since _markers may be
    // longer after a larger reply.
    for (std::size_t n = 1; n < _markers.size() && n <= userPoints.size(); ++n) {
        QWidget* marker = _markers[n];
        if (!marker) continue;
        const QPointF at = ChartWorld::Of(graph.Graph, userPoints[n - 1], graph.UserPointsContainer);
        marker->move(int(std::lround(at.x() - marker->width() / 2.0)), int(std::lround(at.y() - marker->height() / 2.0)));
    }
    // Remembered so that LateUpdate places the markers again only once the plotting area differs.
    _placedPlot = graph.Graph->PlotArea();
}

void BaselineGraph::LateUpdate()
{
    // The plotting area moves when the screen is laid out or resized: the markers follow.
    if (graph.Graph && graph.Graph->PlotArea() != _placedPlot) OnGraphRedraw();
}

// Takes the zero-based point index and adds 1 for the template's slot. A negative index gives null
// instead of the template, so the -1 of MarkerOfRow can be passed straight in.
QWidget* BaselineGraph::Marker(int index) const
{
    const std::size_t n = std::size_t(index + 1);
    return index >= 0 && n < _markers.size() ? _markers[n].data() : nullptr;
}

void BaselineGraph::SetMarkerColour(int index, const QColor& colour)
{
    if (QWidget* marker = Marker(index))
        if (auto* background = marker->findChild<Image*>(QStringLiteral("Background"))) background->SetColor(colour);
}

// Hides the text by making it transparent, not by hiding the widget, so isHidden still tells
// whether the label is in use. The wish is remembered, which lets a later recolouring keep a
// covered label invisible.
void BaselineGraph::SetLabelTextShown(Label* label, bool shown)
{
    if (!label) return;
    _labelTextShown[label] = shown;
    QColor c = _labelColours.value(label, Palette::Text());
    if (!shown) c.setAlpha(0);
    label->SetColor(c);
}

bool BaselineGraph::IsLabelTextShown(const Label* label) const { return _labelTextShown.value(label, true); }

// The arguments are crossed: x takes the vertical value and y the horizontal one. A user at (3, 2)
// is passed as x = 2, y = 3; lx then reads 3 below the plot and ly reads 2 at its left.
void BaselineGraph::ShowLineLabels(const QString& type, double x, double y)
{
    // The user point has a label pair of its own, so it can show its values while a cross shows
    // those of its line.
    const bool point = type == QLatin1String("userpoint");
    Label* lx = point ? graph.LabelHoverPointX : graph.LabelHoverX;
    Label* ly = point ? graph.LabelHoverPointY : graph.LabelHoverY;
    if (!lx || !ly || !graph.Graph) return;
    const QColor colour = type == QLatin1String("allgroups") ? ChartStyles::AllGroupsLine(false).color
                          : type == QLatin1String("average") ? ChartStyles::AverageLine().color
                                                             : Palette::Text();
    _labelColours[lx] = colour;
    _labelColours[ly] = colour;
    lx->SetText(Fixed2(y));
    ly->SetText(Fixed2(x));
    const QPointF at = ChartWorld::Of(graph.Graph, QPointF(y, x), lx->parentWidget());
    // The plot's corner is converted into the coordinates of lx's parent and used for ly too, so
    // both labels need the same parent.
    const QRectF plot(ChartWorld::OfPlot(graph.Graph, graph.Graph->PlotArea().topLeft(), lx->parentWidget()),
                      graph.Graph->PlotArea().size());
    // The new text changes the size, and the moves below centre and align by it.
    lx->adjustSize();
    ly->adjustSize();
    lx->move(int(std::lround(at.x() - lx->width() / 2.0)), int(std::lround(plot.bottom())));
    ly->move(int(std::lround(plot.left() - ly->width())), int(std::lround(at.y() - ly->height() / 2.0)));
    lx->show();
    ly->show();
    lx->raise();
    ly->raise();
    SetLabelTextShown(lx, true);
    SetLabelTextShown(ly, true);
    CheckForLabelOverlaps();
}

void BaselineGraph::HideLineLabels()
{
    if (graph.LabelHoverX) graph.LabelHoverX->hide();
    if (graph.LabelHoverY) graph.LabelHoverY->hide();
    CheckForLabelOverlaps();
}

void BaselineGraph::CheckForLabelOverlaps()
{
    Label *x = graph.LabelHoverX, *y = graph.LabelHoverY, *px = graph.LabelHoverPointX, *py = graph.LabelHoverPointY;
    if (!x || !y || !px || !py) return;
    const auto centre = [](const QWidget* w) { return QPointF(w->geometry().center()); };
    // The user point's label wins: the line's text disappears only while that label is in use and
    // the two centres are closer than the limit. Each pair is compared along its own axis,
    // sideways for the bottom labels and by height for the left ones.
    SetLabelTextShown(x, !(!px->isHidden() && std::abs(centre(x).x() - centre(px).x()) < LabelOverlapX));
    SetLabelTextShown(y, !(!py->isHidden() && std::abs(centre(y).y() - centre(py).y()) < LabelOverlapY));
}

void BaselineGraph::SetLinesLook(const QString& a, const QString& b, const ChartLineStyle& style)
{
    LineChart* chart = graph.Graph;
    if (!chart) return;
    chart->StartBatch();
    for (const QString& name : {a, b})
        if (std::optional<ChartCategoryStyle> s = chart->Style(name)) {
            s->line = style;
            chart->SetStyle(name, *s);
        }
    chart->EndBatch();
}

void BaselineGraph::HoverUserPoint(int index, bool forceIfSelected)
{
    // A selection holds the cross and labels in place. Only OnUserClick forces its way past, to
    // move them to the newly selected user.
    if (areHoverPointsSelected && !forceIfSelected) return;
    if (index < 0 || index >= int(userPoints.size())) return;
    const QPointF p = userPoints[std::size_t(index)];
    ShowLineLabels(QStringLiteral("userpoint"), p.y(), p.x());
    CrossLinesAtPoint(kHoverX, kHoverY, float(p.x()), float(p.y()));
    SetMarkerColour(index, HoverColour());
    if (QWidget* m = Marker(index)) m->raise();
}

void BaselineGraph::UnhoverUserPoint(int index)
{
    if (areHoverPointsSelected) return;
    if (graph.LabelHoverPointX) graph.LabelHoverPointX->hide();
    if (graph.LabelHoverPointY) graph.LabelHoverPointY->hide();
    if (graph.Graph) {
        graph.Graph->StartBatch();
        graph.Graph->ClearCategory(kHoverX);
        graph.Graph->ClearCategory(kHoverY);
        graph.Graph->EndBatch();
    }
    SetMarkerColour(index, UnhoverColour());
    if (QWidget* m = Marker(index)) m->raise();
    CheckForLabelOverlaps();
}

// Must follow HoverUserPoint, which sets the marker to the hover colour and the labels to the
// plain text colour and would otherwise undo the selection's colours.
void BaselineGraph::SelectUserPoints(const std::vector<int>& list)
{
    selectedUserPoints = list;
    for (int i : list) SetMarkerColour(i, SelectedColour());
    SetLinesLook(kHoverX, kHoverY, Emphasised(MarkerLine()));
    for (Label* l : {graph.LabelHoverPointX.data(), graph.LabelHoverPointY.data()})
        if (l) {
            _labelColours[l] = SelectedColour();
            // Applies the new colour with the present visibility, so a label whose text is hidden
            // does not reappear.
            SetLabelTextShown(l, IsLabelTextShown(l));
        }
}

void BaselineGraph::UnselectUserPoints()
{
    // Goes through all points, not just the selected ones. The cross, its labels and
    // areHoverPointsSelected are left to the caller and to UnhoverUserPoint.
    for (int i = 0; i < int(userPoints.size()); ++i) SetMarkerColour(i, UnhoverColour());
    for (Label* l : {graph.LabelHoverPointX.data(), graph.LabelHoverPointY.data()})
        if (l) {
            _labelColours[l] = Palette::Text();
            SetLabelTextShown(l, IsLabelTextShown(l));
        }
    SetLinesLook(kHoverX, kHoverY, MarkerLine());
    selectedUserPoints.reset();
}

void BaselineGraph::ToggleUsersAverageLine(bool on)
{
    // Kept apart from the chart's own state, because the hiding step switches the category off for
    // a while and asks WantsCategory afterwards.
    _showAverage = on;
    // Ends the hover before the line goes, so its labels do not stay behind without it.
    if (!on && lineHover == QLatin1String("Average")) UnhoverAverage();
    CompareCommon::SetEnabled(graph.Graph, {kAverageIB, kAverageCB}, on);
}

void BaselineGraph::ToggleAllGroupsLine(bool on)
{
    _showGroups = on;
    if (!on && lineHover == QLatin1String("AllGroups")) UnhoverAllGroups();
    CompareCommon::SetEnabled(graph.Graph, {kGroupsIB, kGroupsCB}, on);
}

void BaselineGraph::HoverAverage()
{
    // One name is enough to ask about, as both lines of the cross are switched together.
    if (!graph.Graph || !graph.Graph->IsCategoryEnabled(kAverageIB)) return;
    lineHover = QStringLiteral("Average");
    SetLinesLook(kAverageIB, kAverageCB, Emphasised(UsersLine()));
    // Checked first because operator[] would insert a zero for a missing name, and TrackPointer
    // takes a name's presence to mean that its line has a position.
    if (points.contains(kAverageCB) && points.contains(kAverageIB))
        ShowLineLabels(QStringLiteral("average"), points[kAverageIB], points[kAverageCB]);
}

void BaselineGraph::HoverAllGroups()
{
    if (!graph.Graph || !graph.Graph->IsCategoryEnabled(kGroupsIB)) return;
    lineHover = QStringLiteral("AllGroups");
    SetLinesLook(kGroupsIB, kGroupsCB, ChartStyles::AllGroupsLine(true));
    if (points.contains(kGroupsCB) && points.contains(kGroupsIB))
        ShowLineLabels(QStringLiteral("allgroups"), points[kGroupsIB], points[kGroupsCB]);
}

void BaselineGraph::UnhoverAverage()
{
    lineHover.clear();
    SetLinesLook(kAverageIB, kAverageCB, UsersLine());
    HideLineLabels();
}

void BaselineGraph::UnhoverAllGroups()
{
    lineHover.clear();
    SetLinesLook(kGroupsIB, kGroupsCB, GroupsLine());
    HideLineLabels();
}

// Matches by user id, so the list may be in another order than the reply. Returns the zero-based
// point index, or -1 for a row out of range or a user without a point.
int BaselineGraph::MarkerOfRow(int row) const
{
    if (row < 0 || row >= int(RenderedUsers.size())) return -1;
    const auto it = std::find(_markerUsers.begin(), _markerUsers.end(), RenderedUsers[std::size_t(row)].sVXoUserId);
    return it == _markerUsers.end() ? -1 : int(it - _markerUsers.begin());
}

int BaselineGraph::RowOfMarker(int marker) const
{
    if (marker < 0 || marker >= int(_markerUsers.size())) return -1;
    for (std::size_t r = 0; r < RenderedUsers.size(); ++r)
        if (RenderedUsers[r].sVXoUserId == _markerUsers[std::size_t(marker)]) return int(r);
    return -1;
}

QString BaselineGraph::GetSelectedUserName(int index, const QString& name)
{
    const int m = MarkerOfRow(index);
    // Puts the marker's number before the name: a row whose user came third in the reply has index
    // 2 and reads "3. " and the name, whatever its place in the list.
    return m < 0 ? name : QString::number(m + 1) + ". " + name;
}

void BaselineGraph::OnToggleUser(bool toggle, int userIndex)
{
    StatsGraph::OnToggleUser(toggle, userIndex);
    // Markers kept from a larger reply can lie beyond the current points; the size check keeps
    // those hidden.
    if (QWidget* marker = Marker(MarkerOfRow(userIndex))) marker->setVisible(toggle && MarkerOfRow(userIndex) < int(userPoints.size()));
}

void BaselineGraph::OnHoverUser(bool hover, int userIndex)
{
    const int m = MarkerOfRow(userIndex);
    if (m < 0) return;
    if (hover) HoverUserPoint(m, false);
    else if (!areHoverPointsSelected) UnhoverUserPoint(m);
}

void BaselineGraph::OnUserClick(int userIndex, bool /*dontCallChild*/)
{
    StatsGraph::OnUserClick(userIndex, false);
    const int m = MarkerOfRow(userIndex);
    // Read before UnselectUserPoints, which empties the selection. Clicking the selected user
    // again thus lifts the selection.
    const bool wasSelected = selectedUserPoints && std::find(selectedUserPoints->begin(), selectedUserPoints->end(), m) !=
                                                       selectedUserPoints->end();
    UnselectUserPoints();
    if (wasSelected || m < 0) {
        areHoverPointsSelected = false;
        return;
    }
    // Forced, because areHoverPointsSelected is still true when the click moves the selection from
    // one user to another.
    HoverUserPoint(m, true);
    SelectUserPoints({m});
    areHoverPointsSelected = true;
}

void BaselineGraph::ToggleAverage(bool value)
{
    StatsGraph::ToggleAverage(value);
    ToggleUsersAverageLine(value);
}

void BaselineGraph::Update()
{
    if (GraphPointer::PanelsOpen(*this)) return;
    TrackPointer(GraphPointer::ValueUnderPointer(graph.Graph), GraphPointer::PrimaryWentDown());
}

void BaselineGraph::TrackPointer(std::optional<QPointF> value, bool pressed)
{
    if (!value) return;
    const double px = value->x(), py = value->y();
    // Outside the ranges, or exactly on their edge, the pointer changes nothing and the present
    // hover stays.
    if (!(maxX.low < px && px < maxX.high && maxY.low < py && py < maxY.high)) return;
    if (!points.contains(kAverageCB) || !points.contains(kGroupsCB)) return;
    // The reach is a fiftieth of each range: 0.14 across for 0 to 7 and 0.1 up for 0 to 5. Being
    // near either line of a cross is enough, while a user point must be near in both directions.
    const double mx = (maxX.high - maxX.low) / 50, my = (maxY.high - maxY.low) / 50;
    const auto near = [&](const QString& cb, const QString& ib) {
        return graph.Graph && graph.Graph->IsCategoryEnabled(cb) &&
               (std::abs(px - points.value(cb)) < mx || std::abs(py - points.value(ib)) < my);
    };
    const bool nearUsers = near(kAverageCB, kAverageIB);
    const bool nearGroups = near(kGroupsCB, kGroupsIB);
    // One cross is hovered at a time and the average wins where both are near. After an unhover
    // the other cross is taken up by the next call, not by this one.
    if (lineHover.isEmpty()) {
        if (nearUsers) HoverAverage();
        else if (nearGroups) HoverAllGroups();
    } else if (lineHover == QLatin1String("Average") && !nearUsers) {
        UnhoverAverage();
    } else if (lineHover == QLatin1String("AllGroups") && !nearGroups) {
        UnhoverAllGroups();
    }
    std::vector<int> under;
    for (int i = 0; i < int(userPoints.size()); ++i) {
        const QWidget* marker = Marker(i);
        if (!marker || marker->isHidden()) continue;
        const QPointF p = userPoints[std::size_t(i)];
        if (std::abs(p.x() - px) < mx && std::abs(p.y() - py) < my) under.push_back(i);
    }
    // Acts only on changes. Points left behind are unhovered before new ones are hovered, because
    // they share one cross and label pair, which a later unhover would clear.
    if (under != hoveredUserPoints) {
        for (int i : hoveredUserPoints)
            if (std::find(under.begin(), under.end(), i) == under.end()) UnhoverUserPoint(i);
        for (int i : under)
            if (std::find(hoveredUserPoints.begin(), hoveredUserPoints.end(), i) == hoveredUserPoints.end())
                HoverUserPoint(i, false);
        hoveredUserPoints = under;
    }
    if (pressed && !under.empty()) {
        // With several markers under the pointer the lowest number gets the click: at (4.52, 3.82)
        // in the demo table both of the last two are under it and the fifth is taken. A marker
        // without a list row ignores the press.
        const int row = RowOfMarker(under.front());
        if (row >= 0) OnUserClick(row, false);
    }
}

bool BaselineGraph::WantsCategory(const QString& name) const
{
    if (name == kAverageCB || name == kAverageIB) return _showAverage;
    if (name == kGroupsCB || name == kGroupsIB) return _showGroups;
    // Other categories, such as the hover cross, have no toggle and come back on.
    return true;
}

void BaselineGraph::HideAxisLabelsForPeriod()
{
    // The earlier run is stopped first, or its restoring half would bring the labels back during
    // the new wait. The sizes come from OnInit, since a stopped run can leave the chart at size 1.
    _labelHiding.Stop();
    _labelHiding = StartTask(AxisLabelHiding::Run(graph.Graph, _labelSizes, [this](const QString& name) {
        return WantsCategory(name);
    }));
}

QString BaselineGraph::ReportDocument() const
{
    ReportBaselineWidgetDataTemplate doc;
    doc.template_.name = ReportNames::Baseline;
    doc.data.name = StatsDataStorePort::Get().SignedInName();
    doc.data.date = CompareCommon::Today();
    doc.data.filter = QStringLiteral("");
    doc.data.averageSelectedUsers = {QStringLiteral(""), averageSelectedIB, averageSelectedCB};
    doc.data.orgData = {graph.OrgDataDisplay ? graph.OrgDataDisplay->Text() : QStringLiteral(""), averageOrgIB, averageOrgCB};
    // Each entry gives the initial baseline before the final one, so y comes before x: a user
    // drawn at (3, 2) is reported as 2, 3. A point without a stored name gets an empty one.
    for (std::size_t i = 0; i < userPoints.size(); ++i)
        doc.data.sessions.push_back({i < _markerNames.size() ? _markerNames[i] : QString(), float(userPoints[i].y()),
                                     float(userPoints[i].x())});
    return QString::fromStdString(ToJsonText(doc));
}

void BaselineGraph::DownloadGraph() { GenerateGraph(ReportDocument(), QStringLiteral("Baselines")); }

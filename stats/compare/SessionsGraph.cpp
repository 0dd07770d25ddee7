/*
 * Loads the compared users' sessions and a normative file, draws them as one chart, and ties the
 * chart's lines to the rows of the user list. FetchData starts Load, which stores both replies in
 * members and hands over to DisplayData; that rebuilds curves, tooltip points and user lines
 * inside one chart batch. List rows and reply positions are separate orders, so UserOfRow and
 * RowOfUser translate by user id, and a line's name carries the reply position plus one.
 * TrackPointer then works on the extents, points and selection that the last drawing left behind.
 */
#include "stats/compare/SessionsGraph.h"

#include "core/Extensions.h"
#include "core/net/APIUtils.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Task.h"
#include "records/ReportRecords.h"
#include "stats/StatsDataStore.h"
#include "stats/StatsFilters.h"
#include "stats/StatsUsers.h"
#include "stats/compare/CompareCommon.h"
#include "stats/compare/CompareQuery.h"
#include "stats/compare/GraphPointer.h"
#include "stats/compare/GraphRowKeys.h"
#include "stats/compare/ProgressionMath.h"
#include "stats/session/ChartWorld.h"
#include "ui/charts/LineChart.h"
#include "ui/paging/CustomScrollbar.h"
#include "ui/theme/Metrics.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTimeZone>
#include <cmath>

namespace {
// These names are the link to the chart's styles: the chart is built with categories of the same
// spelling, and a name changed on one side alone would no longer find its look.
const QString kAverage = QStringLiteral("Average");
const QString kBottom = QStringLiteral("NormalizedBottom");
const QString kTop = QStringLiteral("NormalizedTop");
const QString kAllGroups = QStringLiteral("AllGroups");
const QString kUser = QStringLiteral("User");
const QString kNormativePath = QStringLiteral("NormativeData/normative_data.json");

// Lines are numbered from 1 because "User0" is the template for their look. The user at position 0
// of the reply is drawn as "User1".
QString UserLine(int k) { return kUser + QString::number(k); }
// "{0:n0}": grouped digits in the current culture, also where the culture's default omits them.
QString Count(const QString& text, int n)
{
    QLocale culture;
    culture.setNumberOptions(culture.numberOptions() & ~QLocale::OmitGroupSeparator);
    // Works on a copy, so the caller's template keeps its %1% for the next drawing. With "%1%
    // USERS" and 1234, an English locale gives "1,234 USERS".
    return QString(text).replace(QStringLiteral("%1%"), culture.toString(n));
}
}

SessionsGraph::SessionsGraph(StatsGraphView list, SessionsGraphView own, StatsFilters* filters, StatsUsers* users)
    : StatsGraph(std::move(list), filters, users),
      graph(std::move(own))
{}

void SessionsGraph::OnInit()
{
    if (graph.SelectedPointCircle) graph.SelectedPointCircle->hide();
    if (graph.scrollbarRoot) graph.scrollbarRoot->hide();
    if (graph.tooltip && graph.tooltip->view.root) graph.tooltip->view.root->hide();
    // The labels' initial texts are the templates for the counts. They must be read here, before
    // the first drawing overwrites the %1% marker with a number.
    if (graph.OrgDataUsersCount) OrgDataUsersTxt = graph.OrgDataUsersCount->Text();
    if (graph.OrgDataGroupsCount) OrgDataGroupsTxt = graph.OrgDataGroupsCount->Text();
    if (graph.OrgDataTrainersCount) OrgDataTrainersTxt = graph.OrgDataTrainersCount->Text();
    userPoints.clear();
    if (LineChart* chart = graph.Graph) {
        _labelSizes = AxisLabelHiding::Of(*chart);
        chart->LineHovered.AddListener(this, [this](const QString& name) { OnLineHovered(name); });
        chart->LineLeft.AddListener(this, [this] { OnLineUnhovered(); });
    }
    if (graph.NormalizedToggle) graph.NormalizedToggle->onValueChanged.AddListener(this, [this](bool on) { HideNormalizedData(on); });
    if (graph.OrgDataToggle) graph.OrgDataToggle->onValueChanged.AddListener(this, [this](bool on) { HideOrgData(on); });
    CompareCommon::BindHover(this, graph.NormalizedLegend, [this] { SetNormalizedDataHighlighted(true); },
                             [this] { SetNormalizedDataHighlighted(false); });
    CompareCommon::BindHover(this, graph.OrgDataLegend, [this] { SetOrgDataHighlighted(true); },
                             [this] { SetOrgDataHighlighted(false); });
    // A new period's drawing comes without the old axis labels standing over it.
    if (Filters) Filters->OnApplyFilters.AddListener(this, [this] { HideAxisLabelsForPeriod(); });
}

void SessionsGraph::FetchData(bool useFakeData)
{
    if (view.LoadingObject) view.LoadingObject->show();
    // The task gets this number by value. A later call raises _request, and Load compares the two
    // after its waits to find out whether it is still the latest.
    const quint64 request = ++_request;
    // On the store, so a drawing asked for just before the page hides still comes.
    CompareCommon::RunOnStore(this, Load(QPointer<SessionsGraph>(this), request, useFakeData));
}

// Static and given a weak pointer, because the graph can be destroyed while the coroutine waits
// for a reply. After each network wait self is tested before a member is touched; keep that order
// when adding another co_await.
Task SessionsGraph::Load(QPointer<SessionsGraph> self, quint64 request, bool useFakeData)
{
    co_await EndWith(self);
    // Text that came with the view is tried before the network. If it doesn't parse, the member
    // stays empty and the fetch below takes over.
    if (!self->normativeDataResponse && !self->graph.NormativeData.isEmpty()) {
        if (Result<GetSessionsNormativeData> file = FromJsonText<GetSessionsNormativeData>(self->graph.NormativeData))
            self->normativeDataResponse = std::move(file).Value();
    }
    if (!self->normativeDataResponse) {
        // Fetched once; a failed fetch is tried again by the next request.
        const Result<QString> content = StatsDataStorePort::Get().ContentAddress();
        // Without an address, or when the fetch fails, the session request still goes out, but
        // DisplayData then finds no normative data and returns without drawing.
        if (content) {
            ApiResult<GetSessionsNormativeData> file =
                co_await APIUtils::Get<GetSessionsNormativeData>(content.Value() + kNormativePath, CallOptions().Store(nullptr));
            if (!self) co_return;
            // Another request's task may have stored the file during the wait; the one stored
            // first is kept.
            if (file && !self->normativeDataResponse) self->normativeDataResponse = std::move(file).Value();
        }
    }
    if (useFakeData) {
        // The wait for the normative file may have let a newer request in, so the demo path has to
        // check as well.
        if (self->_request != request) co_return;
        self->sessionsDataResponse = DemoData(StatsDataStorePort::Get().Now());
    } else {
        // The filters are read here, after any wait for the normative file, so the query carries
        // their state at this moment and not at the FetchData call.
        const QString path = "Stats/CompareUsersSessions" + CompareQuery::Build(self->Filters, self->UserFilters, true);
        ApiResult<GetSessionsStatsResponse> reply = co_await APIUtils::Get<GetSessionsStatsResponse>(path);
        // Only the latest request's reply is drawn: a slow earlier one is dropped here.
        if (!self || self->_request != request) co_return;
        // A failed reply clears the stored one, so DisplayData returns before it touches the
        // chart.
        if (reply) self->sessionsDataResponse = std::move(reply).Value();
        else self->sessionsDataResponse.reset();
    }
    if (self->_request != request) co_return;
    // Just the latest request gets this far, so an overtaken one can't hide the loading sign while
    // its successor is still waiting.
    if (self->view.LoadingObject) self->view.LoadingObject->hide();
    self->DisplayData();
}

// Takes the file's own value while there is one, then the trend for the same index, and NaN past
// both, which DrawCurves leaves out. With 10 values in the file, index 9 comes from the file and
// index 10 from the trend. `type` must be a valid row of trendlineNormativeData; DrawCurves passes
// 0 for the bottom and 2 for the top.
float SessionsGraph::GetNormativeDataAt(const std::vector<float>& referenceDataValues, int type, int index) const
{
    if (index >= 0 && index < int(referenceDataValues.size())) return referenceDataValues[std::size_t(index)];
    const std::vector<double>& trend = trendlineNormativeData[std::size_t(type)];
    if (index >= 0 && index < int(trend.size())) return float(trend[std::size_t(index)]);
    return std::nanf("");
}

// Redraws everything from the stored replies. The checks up to the band come before any change, so
// an early return there leaves the previous drawing and the draw count as they were.
void SessionsGraph::DisplayData()
{
    if (!sessionsDataResponse || !sessionsDataResponse->Data || !normativeDataResponse) return;
    const GetSessionsStatsResponseData& data = *sessionsDataResponse->Data;
    if (!data.Users || !data.AggregatedSessions) return;
    // Without filters the band is looked up with an empty gender and the ages 0 to 999.
    const ProgressionMath::BandKey key =
        Filters ? ProgressionMath::BandFor(Filters->SelectedGender, Filters->SelectedMinAge, Filters->SelectedMaxAge)
                : ProgressionMath::BandFor({}, 0, 999);
    const GetSessionsNormativeDataValues* band = ProgressionMath::Band(*normativeDataResponse, key);
    if (!band) return;
    // ReportDocument returns nothing while this count is zero.
    ++_draws;
    const std::vector<GetSessionsStatsResponseUsers>& users = *data.Users;
    // The range starts inverted so that the first value sets both ends: after 1.2 and 1.8 it is
    // 1.2 to 1.8. If low is still above high after DrawCurves, nothing was plotted.
    maxY = {999, -999};
    CompareCommon::ReportDrawn(UserFilters, users);
    if (graph.NormalizedDataText && Filters) graph.NormalizedDataText->SetText(Filters->GetNormalizedDataText());
    // The longest user history sets the length of the drawing: the curves, the horizontal view,
    // the scrollbar and the report go by n.
    const int n = ProgressionMath::MostSessions(users);
    // Must be ready before DrawCurves, which reads it through GetNormativeDataAt.
    trendlineNormativeData = ProgressionMath::ExtendedBand(*band, n);
    if (graph.OrgDataDisplay) graph.OrgDataDisplay->SetText(CompareCommon::GroupDisplayName(Filters));
    const GetSessionsStatsResponseAggregatedSessions& aggregate = *data.AggregatedSessions;
    if (graph.OrgDataUsersCount) graph.OrgDataUsersCount->SetText(Count(OrgDataUsersTxt, aggregate.NumUsers));
    if (graph.OrgDataGroupsCount) graph.OrgDataGroupsCount->SetText(Count(OrgDataGroupsTxt, aggregate.NumGroups));
    if (graph.OrgDataTrainersCount) graph.OrgDataTrainersCount->SetText(Count(OrgDataTrainersTxt, aggregate.NumTrainers));

    LineChart* chart = graph.Graph;
    if (!chart) return;
    // An open tooltip and pointHover refer to points that are about to be replaced.
    HidePointTooltip();
    chart->StartBatch();
    DrawCurves(n, aggregate, users, *band);
    BuildUserPoints(users);
    DrawUserLines(users);
    const ProgressionMath::View v = ProgressionMath::ViewFor(n);
    // Both axes are set by hand: the horizontal window comes from ViewFor(n), the vertical one
    // from the extent that DrawCurves collected in maxY.
    chart->SetAutomaticView(ChartAxis::Horizontal, false);
    chart->SetAutomaticView(ChartAxis::Vertical, false);
    chart->SetViewOrigin(ChartAxis::Horizontal, v.origin);
    chart->SetViewSize(ChartAxis::Horizontal, v.size);
    chart->SetHorizontalScrolling(0);
    // Nothing plotted leaves the extent at its sentinels: the view then shows 0 to 1.
    const bool plotted = maxY.low <= maxY.high;
    // Zero stays in view for positive data. Values from 0.8 to 1.9 give origin 0 and size max(1.9,
    // 1.1) = 1.9. Values from -1 to 2 give origin -1 and size max(2, 3) = 3, so the view ends at
    // 2.
    const double low = plotted ? std::min(maxY.low, 0.0) : 0.0;
    const double size = plotted ? std::max(maxY.high, maxY.high - maxY.low) : 1.0;
    chart->SetViewOrigin(ChartAxis::Vertical, low);
    // When all values are 0 the computed size is 0, and 1 is used so that the axis keeps a height.
    chart->SetViewSize(ChartAxis::Vertical, size > 0 ? size : 1.0);
    // Here `high` holds the width of the window, not its right end. TrackPointer adds it to the
    // origin.
    maxX = {v.origin, v.size};
    maxXSessionsGraph = n;

    std::vector<SelectedUser> listed;
    for (const auto& u : users) listed.push_back({u.sVXoUserId, u.FirstName, u.LastName, u.fFinalBaseline, 0.0f});
    // Set before the list is rendered, because the row lookups behind the toggle, hover and click
    // handlers search this copy.
    sessionsUserList = users;
    RenderSelectedUsers(std::move(listed));
    // Comes after DrawUserLines, since LookLines covers the number of lines counted there.
    LookLines(-1, ChartStyles::UserLook::Normal);
    GraphRowKeys::Attach(this);
    // The list's deselection and the looks are part of the one redraw.
    chart->EndBatch();
    if (chart) chart->RemeasureAxisLabels();
    ShowScrollbar(n);
}

// Rebuilds the four shared curves with one point per session and widens maxY on the way. The
// caller must have reset maxY and filled trendlineNormativeData first.
void SessionsGraph::DrawCurves(int n, const GetSessionsStatsResponseAggregatedSessions& aggregate,
                               const std::vector<GetSessionsStatsResponseUsers>& users,
                               const GetSessionsNormativeDataValues& band)
{
    LineChart* chart = graph.Graph;
    for (const QString& name : {kAverage, kBottom, kTop, kAllGroups}) {
        chart->ClearCategory(name);
        chart->SetCategoryKind(name, ChartCategoryKind::Curve);
    }
    // The first point starts the curve and later ones are joined to it. NaN adds no point, so a
    // band without further values simply ends. Index 0 lies at x = 1.
    auto put = [chart](const QString& name, int i, double value) {
        if (std::isnan(value)) return;
        const QPointF p(i + 1, value);
        if (chart->Points(name).empty()) chart->SetCurveStart(name, p);
        else chart->AddLinearSegment(name, p);
    };
    for (int i = 0; i < n; ++i) {
        for (const auto& u : users)
            if (int(u.Sessions.size()) > i) {
                const double value = u.Sessions[std::size_t(i)].fNormAt4;
                maxY.low = std::min(maxY.low, value);
                maxY.high = std::max(maxY.high, value);
            }
        // A missing mean or aggregate counts as 0, so these two curves run the full length: with n
        // = 5 and an aggregate of 3 values, "AllGroups" lies at 0 for x = 4 and 5. The two band
        // curves can end earlier.
        put(kAverage, i, ProgressionMath::SessionAverage(users, i).value_or(0.0));
        put(kAllGroups, i, i < int(aggregate.Sessions.size()) ? aggregate.Sessions[std::size_t(i)] : 0.0);
        put(kBottom, i, GetNormativeDataAt(band.Bottom, 0, i));
        put(kTop, i, GetNormativeDataAt(band.Top, 2, i));
    }
    for (const QString& name : {kAverage, kBottom, kTop, kAllGroups}) chart->MakeCurveSmooth(name);
    // Measured after smoothing, from the points the chart then holds. The band is left out of the
    // extent, so the view fits the users, their mean and the group, and the band may run past its
    // edge.
    for (const QString& name : {kAverage, kAllGroups})
        for (const QPointF& p : chart->Points(name)) {
            maxY.low = std::min(maxY.low, p.y());
            maxY.high = std::max(maxY.high, p.y());
        }
}

// userPoints[i] belongs to users[i], and its entry j to the chart point at x = j + 1. TrackPointer
// relies on both, so no session may be skipped here.
void SessionsGraph::BuildUserPoints(const std::vector<GetSessionsStatsResponseUsers>& users)
{
    userPoints.clear();
    userPoints.reserve(users.size());
    for (const auto& u : users) {
        std::vector<SessionPointData> points;
        points.reserve(u.Sessions.size());
        // Points are numbered by their place in the reply, the same way DrawUserLines places them;
        // SessionNumber plays no part.
        int k = 0;
        for (const GetSessionsStatsResponseUserSession& s : u.Sessions)
            points.emplace_back(++k, QString(), 0, s.dDateRun, s.sDateRunUTCOffset, s.sDateRunTimezone, s.fNormAt4,
                                s.fScore, float(s.iTargets), s.fTrialDuration, s.sVXe, s.sVXP, s.sVXPPh,
                                s.sRenderingMode, s.bOpenTraining, s.sDualTask, s.sTrialMode, s.iTrials, false, false,
                                false, false, false);
        userPoints.push_back(std::move(points));
    }
}

// Lines are made on demand and kept for later drawings. After five users, a drawing of three
// refills "User1" to "User3" and disables "User4" and "User5".
void SessionsGraph::DrawUserLines(const std::vector<GetSessionsStatsResponseUsers>& users)
{
    LineChart* chart = graph.Graph;
    const int count = int(users.size());
    // The scan ends at the first name that doesn't exist, which works because lines are created
    // without gaps from 1 up. It also turns back on the lines that were switched off in the list.
    for (int k = 1; chart->HasCategory(UserLine(k)); ++k) chart->SetCategoryEnabled(UserLine(k), k <= count);
    for (int k = 1; k <= count; ++k) {
        const QString name = UserLine(k);
        if (!chart->HasCategory(name)) {
            chart->AddCategory(name, ChartCategoryKind::Line);
            chart->CopyLook(QStringLiteral("User0"), name);
        }
        chart->ClearCategory(name);
        const auto& sessions = users[std::size_t(k - 1)].Sessions;
        for (std::size_t j = 0; j < sessions.size(); ++j) chart->AddPoint(name, QPointF(double(j + 1), sessions[j].fNormAt4));
    }
    // LookLines and WantsCategory go by this count, so lines left over from a larger drawing are
    // passed over.
    _drawnUsers = count;
}

void SessionsGraph::ShowScrollbar(int n)
{
    const ProgressionMath::View v = ProgressionMath::ViewFor(n);
    _handleSize = v.handle;
    if (graph.scrollbarRoot) graph.scrollbarRoot->setVisible(v.scrollbar);
    CustomScrollbar* bar = graph.HorizontalScrollbar;
    if (!bar || !v.scrollbar) return;
    // The old listener goes first. Otherwise each redraw would add one more, and the ScrollTo(0)
    // below could reach OnScrollbarValue in the middle of the setup.
    bar->OnDragScrollbar.RemoveListener(_scrollListener);
    bar->SetScrubberSize(float(MaxSessionsInView - 1), float(n));
    bar->ScrollTo(0);
    _scrollListener = bar->OnDragScrollbar.AddListener(this, [this](float value) { OnScrollbarValue(value); });
}

// With 30 sessions there are 10 beyond the view, so a scrollbar value of 0.5 scrolls the chart by
// 5.
void SessionsGraph::OnScrollbarValue(float value)
{
    if (graph.Graph) graph.Graph->SetHorizontalScrolling(ProgressionMath::ScrollingFor(value, maxXSessionsGraph));
    // The tooltip and circle were placed for the old scroll position and would no longer sit on
    // their point.
    HidePointTooltip();
}

// Matches by user id, and the first match wins. A row out of range gives -1, so callers can pass
// selectedUser while nothing is selected.
int SessionsGraph::UserOfRow(int row) const
{
    if (row < 0 || row >= int(RenderedUsers.size())) return -1;
    const QString& id = RenderedUsers[std::size_t(row)].sVXoUserId;
    for (std::size_t i = 0; i < sessionsUserList.size(); ++i)
        if (sessionsUserList[i].sVXoUserId == id) return int(i);
    return -1;
}

// The reverse of UserOfRow. `user` counts from 0, so a caller that starts from a line's name
// subtracts 1 first.
int SessionsGraph::RowOfUser(int user) const
{
    if (user < 0 || user >= int(sessionsUserList.size())) return -1;
    const QString& id = sessionsUserList[std::size_t(user)].sVXoUserId;
    for (std::size_t i = 0; i < RenderedUsers.size(); ++i)
        if (RenderedUsers[i].sVXoUserId == id) return int(i);
    return -1;
}

void SessionsGraph::SetLineLook(int user, ChartStyles::UserLook look)
{
    LineChart* chart = graph.Graph;
    const QString name = UserLine(user + 1);
    std::optional<ChartCategoryStyle> style = chart ? chart->Style(name) : std::nullopt;
    // An unchanged look redraws nothing.
    if (!style || style->line == ChartStyles::UserLine(look)) return;
    // Just the line part of the style is replaced; the point, fill and hover settings read from
    // the chart are written back unchanged.
    style->line = ChartStyles::UserLine(look);
    chart->SetStyle(name, *style);
}

// A negative user gives all drawn lines the normal look. With three lines and user 1, "User2" gets
// the given look, and "User1" and "User3" are dimmed. A row without a user in the reply arrives
// here as -1 and so dims nothing.
void SessionsGraph::LookLines(int highlightedUser, ChartStyles::UserLook highlighted)
{
    if (!graph.Graph) return;
    graph.Graph->StartBatch();
    for (int u = 0; u < _drawnUsers; ++u)
        SetLineLook(u, highlightedUser < 0 ? ChartStyles::UserLook::Normal
                       : u == highlightedUser ? highlighted
                                              : ChartStyles::UserLook::Dimmed);
    graph.Graph->EndBatch();
}

void SessionsGraph::OnToggleUser(bool toggle, int userIndex)
{
    StatsGraph::OnToggleUser(toggle, userIndex);
    const int user = UserOfRow(userIndex);
    if (graph.Graph && user >= 0) graph.Graph->SetCategoryEnabled(UserLine(user + 1), toggle);
    if (userIndex == selectedUser && !toggle) HidePointTooltip();
    // Puts the lines back to normal, unless a user is selected: OnHoverUser then returns at once
    // and the selection's looks stay.
    OnHoverUser(false, 0);
}

void SessionsGraph::OnHoverUser(bool hover, int userIndex)
{
    // A selection fixes the looks, so moving over other rows changes nothing until it is gone.
    if (selectedUser >= 0) return;
    if (!hover) LookLines(-1, ChartStyles::UserLook::Normal);
    else LookLines(UserOfRow(userIndex), ChartStyles::UserLook::Highlight);
}

void SessionsGraph::OnUserClick(int userIndex, bool dontCallChild)
{
    // The base class goes first, because the branch below depends on the selectedUser that is left
    // after its call.
    StatsGraph::OnUserClick(userIndex, dontCallChild);
    if (selectedUser < 0) {
        HidePointTooltip();
        // With no selection left, the clicked row's line gets the look it has under hover.
        LookLines(UserOfRow(userIndex), ChartStyles::UserLook::Highlight);
    } else {
        LookLines(UserOfRow(selectedUser), ChartStyles::UserLook::Selected);
    }
}

void SessionsGraph::ToggleAverage(bool value)
{
    StatsGraph::ToggleAverage(value);
    // Kept next to the chart's own state, as are _showBand and _showOrg, because WantsCategory
    // answers from these flags.
    _showAverage = value;
    if (graph.Graph) graph.Graph->SetCategoryEnabled(kAverage, value);
}

void SessionsGraph::HideNormalizedData(bool toggle)
{
    _showBand = toggle;
    // Both edges go together, since the band's fill hangs on the top curve and reaches to the
    // bottom one.
    CompareCommon::SetEnabled(graph.Graph, {kBottom, kTop}, toggle);
}

void SessionsGraph::HideOrgData(bool toggle)
{
    _showOrg = toggle;
    if (graph.Graph) graph.Graph->SetCategoryEnabled(kAllGroups, toggle);
}

void SessionsGraph::SetNormalizedDataHighlighted(bool toggle)
{
    LineChart* chart = graph.Graph;
    if (!chart || toggle == _bandHighlighted) return;
    _bandHighlighted = toggle;
    // The band's fill is part of the top curve's style, so the bottom curve needs no change.
    if (std::optional<ChartCategoryStyle> top = chart->Style(kTop)) {
        top->fill = ChartStyles::BandFill(toggle);
        chart->SetStyle(kTop, *top);
    }
}

void SessionsGraph::SetOrgDataHighlighted(bool toggle)
{
    LineChart* chart = graph.Graph;
    if (!chart || toggle == _orgHighlighted) return;
    _orgHighlighted = toggle;
    if (std::optional<ChartCategoryStyle> line = chart->Style(kAllGroups)) {
        line->line = ChartStyles::AllGroupsLine(toggle);
        chart->SetStyle(kAllGroups, *line);
    }
}

// Tells the label hiding task whether a category should be on, from the switches, the drawn lines
// and the list's toggles.
bool SessionsGraph::WantsCategory(const QString& name) const
{
    if (name == kAverage) return _showAverage;
    if (name == kBottom || name == kTop) return _showBand;
    if (name == kAllGroups) return _showOrg;
    if (!name.startsWith(kUser)) return true;
    // "User3" stands for position 2. "User0" and a name without a number both give 0 and are
    // refused, as are lines beyond the last drawing.
    const int k = name.mid(kUser.size()).toInt();
    if (k < 1 || k > _drawnUsers) return false;
    const int row = RowOfUser(k - 1);
    // A user without a row, or a row without a stored toggle, counts as shown.
    return row < 0 || row >= int(toggledUsers.size()) || toggledUsers[std::size_t(row)];
}

void SessionsGraph::HideAxisLabelsForPeriod()
{
    // A quick second change of filters would otherwise leave two hiding tasks working on the same
    // labels.
    _labelHiding.Stop();
    _labelHiding = StartTask(AxisLabelHiding::Run(graph.Graph, _labelSizes, [this](const QString& name) {
        return WantsCategory(name);
    }));
}

void SessionsGraph::OnLineHovered(const QString& category)
{
    // Hovering the mean, the group or the band leaves the field alone, so a press there doesn't
    // pick those curves.
    if (category.startsWith(kUser)) hoveringLine = category;
}

void SessionsGraph::HidePointTooltip()
{
    if (graph.tooltip && graph.tooltip->view.root) graph.tooltip->view.root->hide();
    if (graph.SelectedPointCircle) graph.SelectedPointCircle->hide();
    // TrackPointer acts when the hovered point changes. Without this reset, a tooltip hidden here
    // would stay away while the pointer rests on the same point.
    pointHover = -1;
}

void SessionsGraph::Update()
{
    if (GraphPointer::PanelsOpen(*this)) return;
    TrackPointer(GraphPointer::ValueUnderPointer(graph.Graph), GraphPointer::PrimaryWentDown());
}

// Does two separate jobs: it shows the tooltip for the selected user's point near the pointer, and
// on a press it selects the hovered user line. The second goes by hoveringLine from the chart's
// events, so it works before anything is selected.
void SessionsGraph::TrackPointer(std::optional<QPointF> value, bool pressed)
{
    if (userPoints.empty()) {
        selectedUser = -1;
    } else {
        const int user = UserOfRow(selectedUser);
        const bool shown = user >= 0 && selectedUser < int(toggledUsers.size()) && toggledUsers[std::size_t(selectedUser)];
        const double scrolling = graph.Graph ? graph.Graph->HorizontalScrolling() : 0;
        // The horizontal window moves with the scrolling: an origin of 1 and a size of 19,
        // scrolled by 5, would cover 6 to 25. The vertical test uses the extent of the data, so
        // with the sentinels still in maxY no position is inside.
        const bool inside = value && value->x() >= maxX.low + scrolling && value->x() <= maxX.low + scrolling + maxX.high &&
                            value->y() >= maxY.low && value->y() <= maxY.high;
        if (!shown || !inside) {
            if (pointHover != -1 || (graph.SelectedPointCircle && graph.SelectedPointCircle->isVisible())) HidePointTooltip();
        } else {
            const std::vector<SessionPointData>& points = userPoints[std::size_t(user)];
            int hovered = -1;
            for (std::size_t j = 0; j < points.size(); ++j)
                if (std::abs(value->x() - double(j + 1)) < PointMargin && std::abs(value->y() - points[j].Score) < PointMargin) {
                    hovered = int(j + 1);
                    break;
                }
            // The tooltip is filled and placed when the point changes, not in every frame.
            if (hovered != pointHover) {
                if (hovered < 0) {
                    HidePointTooltip();
                } else {
                    const SessionPointData& p = points[std::size_t(hovered - 1)];
                    const QPointF at(hovered, p.Score);
                    if (PointTooltipSession* tooltip = graph.tooltip) {
                        tooltip->FillTooltip(p);
                        if (QWidget* root = tooltip->view.root) {
                            // Sized after the new text is in, because the placement below depends
                            // on the tooltip's size.
                            root->adjustSize();
                            root->show();
                            root->raise();
                            const QPointF anchor = ChartWorld::Of(graph.Graph, at, root->parentWidget());
                            tooltip->MoveTo(anchor);
                            // No room above the point: the tooltip hangs under it instead.
                            if (root->y() < 0) root->move(root->x(), int(std::lround(anchor.y())) + Sizes::GraphMarker);
                        }
                    }
                    if (QWidget* circle = graph.SelectedPointCircle) {
                        // The circle has its own parent, so the point is converted again into that
                        // widget's coordinates, then shifted by half the circle's size to centre
                        // it.
                        const QPointF c = ChartWorld::Of(graph.Graph, at, circle->parentWidget());
                        circle->move(int(std::lround(c.x() - circle->width() / 2.0)), int(std::lround(c.y() - circle->height() / 2.0)));
                        circle->show();
                    }
                }
                pointHover = hovered;
            }
        }
    }
    if (!pressed || !hoveringLine.startsWith(kUser)) return;
    bool ok = false;
    const int k = hoveringLine.mid(kUser.size()).toInt(&ok);
    if (!ok) return;
    const int row = RowOfUser(k - 1);
    // A press on the line already selected is ignored, so the chart can change the selection but
    // not clear it. Both values compared are list rows.
    if (row >= 0 && row != selectedUser) OnUserClick(row, false);
}

// Describes the last drawing from the stored users, not from the chart. A user without sessions in
// the reported range still gets an entry, with an empty series.
std::optional<QString> SessionsGraph::ReportDocument() const
{
    if (_draws == 0) return std::nullopt;
    const int n = maxXSessionsGraph;
    const std::vector<int> indexes = ProgressionMath::ReportSessionIndexes(n);
    // With n = 30 the first session reported is 11, which makes 20 up to the last. With n = 12 the
    // difference is negative and 1 is used.
    const int first = std::max(1, n - 19);
    ReportProgressionWidgetDataTemplate doc;
    doc.template_.name = ReportNames::Progression;
    doc.data.name = StatsDataStorePort::Get().SignedInName();
    doc.data.date = CompareCommon::Today();
    doc.data.filter = (Filters ? Filters->GetTimeFilterString() : QString()) +
                      (n > MaxSessionsInView ? QStringLiteral(" [LAST 20 SESSIONS]") : QString());
    doc.data.sessionIndexes = indexes;
    for (const auto& u : sessionsUserList) {
        ReportProgressionWidgetSession entry;
        entry.name = u.FirstName + " " + u.LastName;
        for (const auto& s : u.Sessions)
            if (s.SessionNumber.trimmed().toInt() + 1 >= first) entry.series.push_back(s.fScore);
        doc.data.sessions.push_back(std::move(entry));
    }
    return QString::fromStdString(ToJsonText(doc));
}

void SessionsGraph::DownloadGraph()
{
    if (const std::optional<QString> doc = ReportDocument()) GenerateGraph(*doc, QStringLiteral("Progression"));
}

// Makes a reply of random values in the shape of the real one, so it passes through the same
// DisplayData. Names may repeat, but the ids "0" to "4" differ, which the row lookups need.
GetSessionsStatsResponse SessionsGraph::DemoData(const QDateTime& now)
{
    static const char* const firstNames[] = {"Jordan", "Casey", "Avery", "Taylor", "Riley"};
    static const char* const lastNames[] = {"Blake", "Morgan", "Quinn", "Reese", "Harper"};
    QRandomGenerator* random = QRandomGenerator::global();
    auto between = [random](double low, double high) { return float(low + random->generateDouble() * (high - low)); };
    // Joins the first letters of the zone's name: "Pacific Standard Time" becomes "PST".
    QString zone;
    for (const QString& word : QTimeZone::systemTimeZone().displayName(QTimeZone::StandardTime).split(' ', Qt::SkipEmptyParts))
        zone += word.front();
    // The offset in minutes is split without its sign, which is written separately: -210 gives 210
    // / 60 = 3 and 210 % 60 = 30, so "-03:30".
    const int offset = now.offsetFromUtc() / 60;
    const QString utcOffset = QStringLiteral("%1%2:%3")
                                  .arg(offset < 0 ? '-' : '+')
                                  .arg(std::abs(offset) / 60, 2, 10, QChar('0'))
                                  .arg(std::abs(offset) % 60, 2, 10, QChar('0'));
    GetSessionsStatsResponseData data;
    GetSessionsStatsResponseAggregatedSessions aggregate{1234, 123, 42, {}};
    for (int i = 0; i < 30; ++i) aggregate.Sessions.push_back(between(1, 2));
    data.AggregatedSessions = aggregate;
    data.Users.emplace();
    for (int u = 0; u < 5; ++u) {
        GetSessionsStatsResponseUsers user;
        user.FirstName = QString::fromLatin1(firstNames[random->bounded(5)]);
        user.LastName = QString::fromLatin1(lastNames[random->bounded(5)]);
        user.sVXoUserId = QString::number(u);
        user.fFinalBaseline = between(1, 3);
        for (int s = 0; s < 30; ++s) {
            GetSessionsStatsResponseUserSession session;
            // Counts from 0, as ReportDocument expects.
            session.SessionNumber = QString::number(s);
            session.dDateRun = Extensions::ToStringAPI(now);
            session.sDateRunUTCOffset = utcOffset;
            session.sDateRunTimezone = zone;
            session.fScore = between(1, 2);
            session.fNormAt4 = between(1, 2);
            session.sRenderingMode = QStringLiteral("3D");
            user.Sessions.push_back(std::move(session));
        }
        data.Users->push_back(std::move(user));
    }
    GetSessionsStatsResponse reply;
    reply.Data = std::move(data);
    reply.Result = QStringLiteral("Success");
    return reply;
}

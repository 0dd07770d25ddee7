/*
 * Draws a bar for each compared user's improvement, with level lines for the users' mean and the
 * group's value. FetchData starts Load, ApplyReply sets the lines and the list,
 * RenderSelectedUsers turns the rows into barValues, and RenderData draws the bars and, a frame
 * later, their labels. Row r, barValues[r] and the category "Bar" + r stand for the same user,
 * which toggling, hovering and clicking rely on. Selection runs both ways between list and bars,
 * with dontCallBase stopping the echo. The waiting steps are tasks that hold the graph by
 * QPointer, since they may outlast it.
 */
#include "stats/compare/ImprovementGraph.h"

#include "core/net/APIUtils.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Task.h"
#include "records/ReportRecords.h"
#include "stats/StatsDataStore.h"
#include "stats/StatsFilters.h"
#include "stats/StatsUsers.h"
#include "stats/compare/BarChartArea.h"
#include "stats/compare/ChartBarPointerHandler.h"
#include "stats/compare/CompareCommon.h"
#include "stats/compare/CompareQuery.h"
#include "stats/compare/GraphRowKeys.h"
#include "stats/session/ChartWorld.h"
#include "ui/charts/BarChart.h"
#include "ui/charts/LineChart.h"
#include "ui/paging/CustomScrollbar.h"
#include "ui/theme/StatsPalette.h"
#include "ui/theme/TextStyles.h"

#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace {
const QString kAverage = QStringLiteral("Average"), kAllGroups = QStringLiteral("AllGroups");
const QString kGroup = QStringLiteral("All");
QString BarName(int i) { return QStringLiteral("Bar") + QString::number(i); }
QString Percent(double v) { return QLocale().toString(v, 'f', 1) + QLatin1Char('%'); }
// The style arrives by value, so the caller's own stays as it was; a thickness of 2 becomes 3.5.
ChartLineStyle Emphasised(ChartLineStyle s)
{
    s.thickness += 1.5;
    return s;
}
}

ImprovementGraph::ImprovementGraph(StatsGraphView list, ImprovementGraphView own, StatsFilters* filters, StatsUsers* users)
    : StatsGraph(std::move(list), filters, users),
      graph(std::move(own)),
      DefaultUserColor(Palette::Text())
{}

void ImprovementGraph::OnInit()
{
    barValues.clear();
    enabledUsers.clear();
    // The legends' first texts are the templates for later values, so they must be read before a
    // reply or the demo writes numbers over them.
    if (graph.SelectedUsersLegend) SelectedUsersDefaultStr = graph.SelectedUsersLegend->Text();
    if (graph.AllGroupsLegend) AllGroupsDefaultStr = graph.AllGroupsLegend->Text();
    // The right offset the frame starts with; ApplyReply adds the room of further bars to it.
    if (graph.BarChartRect) originalBarWidth = graph.BarChartRect->RightOffset();
    for (QWidget* wrapper : {graph.BarLegendsWrapper.data(), graph.BarValuesWrapper.data()})
        if (wrapper)
            for (Label* l : wrapper->findChildren<Label*>(QString(), Qt::FindDirectChildrenOnly)) {
                (wrapper == graph.BarLegendsWrapper ? _names : _values).assign(1, l);
                l->hide();
            }
    if (graph.scrollbarRoot) graph.scrollbarRoot->hide();
    if (LineChart* chart = graph.Graph) {
        // RenderBars fixes the horizontal view at 0 to 1, so two points at those ends draw a line
        // across the whole plot. The mean and the group's value are drawn the same way.
        chart->StartBatch();
        chart->ClearCategory(QStringLiteral("ZeroBaseline"));
        chart->AddPoint(QStringLiteral("ZeroBaseline"), QPointF(0, 0));
        chart->AddPoint(QStringLiteral("ZeroBaseline"), QPointF(1, 0));
        chart->EndBatch();
    }
    if (BarChart* bars = graph.Bar) {
        // The chart keeps this factory, so it holds the graph weakly; a handler made after the
        // graph has gone gets a null graph, which it checks for.
        QPointer<ImprovementGraph> self(this);
        bars->SetHandlerFactory([self] {
            BarChart::Handlers handlers;
            handlers.push_back(std::make_unique<ChartBarPointerHandler>(self.data()));
            return handlers;
        });
    }
    if (graph.AllGroupsToggle) graph.AllGroupsToggle->onValueChanged.AddListener(this, [this](bool on) { ToggleAllGroupsLine(on); });
    CompareCommon::BindHover(this, graph.UsersLegendRow, [this] { HoverAverage(); }, [this] { UnhoverAverage(); });
    CompareCommon::BindHover(this, graph.AllGroupsLegendRow, [this] { HoverAllGroups(); }, [this] { UnhoverAllGroups(); });
    // The labels follow the bars when the frame is laid out again.
    if (graph.BarChartRect)
        connect(graph.BarChartRect, &BarChartArea::Relaid, this, [this] { StartOnStore(RedrawLegend(QPointer<ImprovementGraph>(this))); });
}

void ImprovementGraph::StartOnStore(Task task) { CompareCommon::RunOnStore(this, std::move(task)); }

void ImprovementGraph::FetchData(bool useFakeData)
{
    // Counting up first makes earlier requests stale. The demo counts too, so a late reply cannot
    // draw over it.
    const quint64 request = ++_request;
    if (useFakeData) {
        DrawDemo();
        return;
    }
    if (view.LoadingObject) view.LoadingObject->show();
    StartOnStore(Load(QPointer<ImprovementGraph>(this), request));
}

Task ImprovementGraph::Load(QPointer<ImprovementGraph> self, quint64 request)
{
    co_await EndWith(self);
    const QString path = "Stats/CompareUsersImprovement" + CompareQuery::Build(self->Filters, self->UserFilters, false);
    ApiResult<GetImprovementStatsResponse> reply = co_await APIUtils::Get<GetImprovementStatsResponse>(path);
    // While the service answered, the graph may have gone or a newer request begun. A stale reply
    // leaves the loading sign alone, because the newer request or the demo hides it.
    if (!self || self->_request != request) co_return;
    // A failed call keeps the earlier drawing; the loading sign goes either way.
    if (reply && reply.Value().IsSuccess()) self->ApplyReply(reply.Value());
    if (self->view.LoadingObject) self->view.LoadingObject->hide();
}

// The group and the users are handled apart: when a reply lacks one of them, its earlier line,
// legend and, for the users, bars stay as they were. The users panel is told of the reply's users
// even when there are none.
void ImprovementGraph::ApplyReply(const GetImprovementStatsResponse& reply)
{
    if (!reply.Data) return;
    const GetImprovementStatsResponseData& data = *reply.Data;
    const std::vector<GetImprovementStatsResponseUsers> users =
        data.Users.value_or(std::vector<GetImprovementStatsResponseUsers>{});
    CompareCommon::ReportDrawn(UserFilters, users);
    LineChart* chart = graph.Graph;
    if (chart) chart->StartBatch();
    if (data.GroupAggregation) {
        const float value = data.GroupAggregation->fUserImprovement;
        // The whole "%1%" is replaced, its last sign included, because Percent adds a sign of its
        // own: 12.34 becomes "12.3%" in a culture with a decimal point. The saved template is
        // copied each time, so the placeholder is there again for the next reply.
        if (graph.AllGroupsLegend) graph.AllGroupsLegend->SetText(QString(AllGroupsDefaultStr).replace(QStringLiteral("%1%"), Percent(value)));
        if (graph.OrgDataDisplay) graph.OrgDataDisplay->SetText(CompareCommon::GroupDisplayName(Filters));
        if (chart) {
            chart->ClearCategory(kAllGroups);
            chart->AddPoint(kAllGroups, QPointF(0, value));
            chart->AddPoint(kAllGroups, QPointF(1, value));
        }
    }
    if (!users.empty()) {
        double sum = 0;
        for (const auto& u : users) sum += u.fUserImprovement;
        // Improvements of 10, 20 and -6 give 24 / 3 = 8. The division is defined because the list
        // is not empty here.
        const double mean = sum / double(users.size());
        if (chart) {
            chart->ClearCategory(kAverage);
            chart->AddPoint(kAverage, QPointF(0, mean));
            chart->AddPoint(kAverage, QPointF(1, mean));
        }
        if (graph.SelectedUsersLegend)
            graph.SelectedUsersLegend->SetText(QString(SelectedUsersDefaultStr).replace(QStringLiteral("%1%"), Percent(mean)));
        std::vector<SelectedUser> listed;
        for (const auto& u : users) listed.push_back({u.sVXoUserId, u.FirstName, u.LastName, u.fFinalBaseline, u.fUserImprovement});
        RenderSelectedUsers(std::move(listed));
        const int n = int(users.size());
        // The width needed beyond the bars that fit in view: two bars too many give twice BarRoom,
        // and fewer bars than fit give a negative number. OnScroll uses it as the length of its
        // travel.
        barWidth = BarRoom * n - BarRoom * BarsInView;
        SetOffsets(0, barWidth + originalBarWidth);
        _handleSize = n > BarsInView ? double(BarsInView) / n : 1.0;
        if (graph.scrollbarRoot) graph.scrollbarRoot->setVisible(n > BarsInView);
        if (CustomScrollbar* bar = graph.HorizontalScrollbar; bar && n > BarsInView) {
            // The last listener is removed first, or each long reply would add one more OnScroll
            // call to every drag.
            bar->OnDragScrollbar.RemoveListener(_scrollListener);
            bar->SetScrubberSize(float(BarsInView), float(n));
            bar->ScrollTo(0);
            _scrollListener = bar->OnDragScrollbar.AddListener(this, [this](float v) { OnScroll(v); });
        }
    }
    if (chart) chart->EndBatch();
}

bool ImprovementGraph::ScrollbarShown() const { return graph.scrollbarRoot && !graph.scrollbarRoot->isHidden(); }

void ImprovementGraph::SetOffsets(double left, double right)
{
    if (graph.BarChartRect) graph.BarChartRect->SetOffsets(left, right);
}

// Both offsets fall by the same p * barWidth, so their difference stays barWidth and the frame
// slides without being resized. With a barWidth of 300, p = 0.5 gives -150 and 150, and p = 1
// gives -300 and 0.
void ImprovementGraph::OnScroll(float value)
{
    const double p = std::clamp(double(value), 0.0, 1.0);
    SetOffsets(-p * barWidth, barWidth - p * barWidth);
}

void ImprovementGraph::RenderSelectedUsers(std::vector<SelectedUser> users, std::optional<QString> titleText)
{
    // The base goes first: the keys need its rows, and the bars are taken from RenderedUsers in
    // order, which ties row r to "Bar" + r.
    StatsGraph::RenderSelectedUsers(std::move(users), std::move(titleText));
    GraphRowKeys::Attach(this);
    barValues.clear();
    for (const SelectedUser& u : RenderedUsers) barValues.push_back({u.sVXoUserId, u.FirstName + " " + u.LastName, u.Improvement});
    StartOnStore(RenderData(QPointer<ImprovementGraph>(this)));
}

// Both ends are rounded outwards to multiples of 20. For values from 12 to 45 the top goes to 50
// and then 60, the bottom to 10 * (1 - 2) = -10 and then -20. The bottom ends up at least 20 below
// the least value, which leaves room for the number written under a negative bar.
ChartRange ImprovementGraph::RangeFor(float least, float greatest)
{
    double top = 10 * std::ceil(greatest / 10.0);
    if (std::fmod(top, 20.0) != 0) top += 10;
    double bottom = 10 * (std::floor(least / 10.0) - 2);
    if (std::fmod(bottom, 20.0) != 0) bottom -= 10;
    return {bottom, top};
}

// `normal` gives only the kind of look; the sign of the value picks the variant. Hover with -5
// gives HoverInverted, and 0 counts as not inverted.
ChartBarStyle ImprovementGraph::Look(ChartStyles::BarLook normal, float value)
{
    using L = ChartStyles::BarLook;
    const bool inverted = value < 0;
    switch (normal) {
    case L::Hover:
    case L::HoverInverted: return ChartStyles::Bar(inverted ? L::HoverInverted : L::Hover);
    case L::Selected:
    case L::SelectedInverted: return ChartStyles::Bar(inverted ? L::SelectedInverted : L::Selected);
    default: return ChartStyles::Bar(inverted ? L::NormalInverted : L::Normal);
    }
}

// The labels take their places from the bars, so they wait a frame after the bars are set. The
// graph may go during that frame, so `self` is tested again. With no bars the task ends early and
// the labels are left alone.
Task ImprovementGraph::RenderData(QPointer<ImprovementGraph> self)
{
    co_await EndWith(self);
    if (!self->RenderBars()) co_return;
    co_await NextFrame();
    if (self) self->DrawLabels();
}

bool ImprovementGraph::RenderBars()
{
    // No bars: no range to draw them in.
    if (barValues.empty() || !graph.Bar) return false;
    // Both results are dereferenced below, which is valid only because an empty list has already
    // returned.
    const auto [least, greatest] = std::minmax_element(barValues.begin(), barValues.end(),
                                                       [](const BarUserData& a, const BarUserData& b) { return a.Improvement < b.Improvement; });
    const ChartRange range = RangeFor(least->Improvement, greatest->Improvement);
    // maxY holds an origin and a size here, not two ends: -20 to 60 is kept as {-20, 80}.
    maxY = {range.low, range.high - range.low};
    BarChart* bars = graph.Bar;
    // A new drawing shows every bar again, whatever was switched off in the last one.
    enabledUsers.assign(barValues.size(), true);
    for (int i = 0; i < int(barValues.size()); ++i) {
        const QString name = BarName(i);
        const ChartBarStyle look = Look(ChartStyles::BarLook::Normal, barValues[std::size_t(i)].Improvement);
        // Categories are reused by name, and one from the last drawing may still have its hovered
        // or selected look, so its style is set anew.
        if (!bars->HasCategory(name)) bars->AddCategory(name, look);
        else bars->SetCategoryStyle(name, look);
        bars->SetCategoryEnabled(name, true);
        bars->SetValue(name, kGroup, barValues[std::size_t(i)].Improvement);
    }
    // Drops the names left from a longer drawing: 5 bars after 8 remove Bar5 to Bar7. renderedBars
    // must keep the old count until this loop is done.
    for (int i = int(barValues.size()); i < renderedBars; ++i) bars->RemoveCategory(BarName(i));
    renderedBars = int(barValues.size());
    // Every bar comes back in its normal look: no bar stays selected or hovered.
    hoveredCategory.clear();
    selectedCategory.clear();
    selectedBarValue = nullptr;
    bars->SetLabelFontSize(renderedBars + 1);
    if (LineChart* chart = graph.Graph) {
        chart->StartBatch();
        // The lines get the same vertical range as the bars, so that both can be read against one
        // scale; automatic fitting goes off so that the fixed range holds.
        chart->SetAutomaticView(ChartAxis::Vertical, false);
        chart->SetAutomaticView(ChartAxis::Horizontal, false);
        chart->SetViewOrigin(ChartAxis::Horizontal, 0);
        chart->SetViewSize(ChartAxis::Horizontal, 1);
        chart->SetViewOrigin(ChartAxis::Vertical, range.low);
        chart->SetViewSize(ChartAxis::Vertical, range.high - range.low);
        chart->EndBatch();
    }
    bars->SetMinimum(range.low);
    bars->SetMaximum(range.high);
    return true;
}

// Hiding both pools first clears the labels of bars that were removed or switched off; only
// enabled bars get theirs back.
void ImprovementGraph::DrawLabels()
{
    for (auto* pool : {&_names, &_values})
        for (const QPointer<Label>& l : *pool)
            if (l) l->hide();
    for (int i = 0; i < int(barValues.size()); ++i)
        if (i < int(enabledUsers.size()) && enabledUsers[std::size_t(i)]) DrawBarLegend(i);
}

Task ImprovementGraph::RedrawLegend(QPointer<ImprovementGraph> self)
{
    co_await EndWith(self);
    // A toggle or a new layout has until the end of the frame to move the bars before their
    // positions are read.
    co_await EndOfFrame();
    if (self) self->DrawLabels();
}

// Slot 0 is the template, so bar 4 uses slot 5 and the pool grows to 6. A slot whose label was
// destroyed is filled again, and null comes back when there is no wrapper or no template.
Label* ImprovementGraph::Pooled(QWidget* wrapper, std::vector<QPointer<Label>>& pool, int index)
{
    const std::size_t at = std::size_t(index + 1);
    if (at < pool.size() && pool[at]) return pool[at];
    if (!wrapper || pool.empty() || !pool.front()) return nullptr;
    auto* label = qobject_cast<Label*>(Builder::Text({}, TextStyles::Caption()).TextAlign(Qt::AlignCenter).Make(wrapper));
    if (!label) return nullptr;
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (pool.size() <= at) pool.resize(at + 1);
    pool[at] = label;
    return label;
}

Label* ImprovementGraph::ValueLabel(int index) const
{
    const std::size_t at = std::size_t(index + 1);
    return index >= 0 && at < _values.size() ? _values[at].data() : nullptr;
}

Label* ImprovementGraph::NameLabel(int index) const
{
    const std::size_t at = std::size_t(index + 1);
    return index >= 0 && at < _names.size() ? _names[at].data() : nullptr;
}

void ImprovementGraph::DrawBarLegend(int index)
{
    BarChart* bars = graph.Bar;
    if (!bars || index < 0 || index >= int(barValues.size())) return;
    const std::optional<QPointF> track = bars->TrackPosition(BarName(index), kGroup);
    // A bar without a position gets no labels; DrawLabels has already hidden its old ones.
    if (!track) return;
    DrawBarValue(index, ChartWorld::Map(bars->viewport(), *track, graph.BarValuesWrapper));
    Label* name = Pooled(graph.BarLegendsWrapper, _names, index);
    if (!name) return;
    // One word to a line keeps the name narrow under its bar. The size is adjusted after that,
    // because the centring below uses the new width.
    name->SetText(QString(barValues[std::size_t(index)].Name).replace(' ', '\n'));
    name->adjustSize();
    const QPointF at = ChartWorld::Map(bars->viewport(), *track, graph.BarLegendsWrapper);
    // Only x follows the bar; y comes from the bottom of the plot, so the names start at one
    // height however tall the bars are.
    const QPointF plotBottom =
        ChartWorld::Map(bars->viewport(), QPointF(bars->mapFromScene(bars->ChartPlotArea().bottomLeft())), graph.BarLegendsWrapper);
    name->move(int(std::lround(at.x() - name->width() / 2.0)), int(std::lround(plotBottom.y())) + Space::XS);
    name->show();
}

// Relies on DrawBarLegend having checked the index, and takes the bar's end already mapped into
// the values wrapper.
void ImprovementGraph::DrawBarValue(int index, QPointF position)
{
    Label* value = Pooled(graph.BarValuesWrapper, _values, index);
    if (!value) return;
    const float improvement = barValues[std::size_t(index)].Improvement;
    value->SetText(Percent(improvement));
    // The colour is worked out from the selection at each redraw, so a selected bar's value keeps
    // it after a resize or a toggle.
    value->SetColor(BarName(index) == selectedCategory ? view.SelectedUserColor : DefaultUserColor);
    value->adjustSize();
    // Above the end of a bar of 0 or more, below the end of a negative one.
    const double y = improvement >= 0 ? position.y() - ValueLabelGap : position.y() + ValueLabelGap;
    value->move(int(std::lround(position.x() - value->width() / 2.0)), int(std::lround(y - value->height() / 2.0)));
    value->show();
}

// The row's place among the shown rows: with rows on, off, on, on, row 2 counts two shown rows and
// gives 1. It gives -1 when nothing up to the row is shown. A hidden row would give the place of
// the shown one before it, so OnHoverUser tests the row first.
int ImprovementGraph::GetBarIndex(int userIndex) const
{
    int shown = 0;
    for (int r = 0; r <= userIndex && r < int(toggledUsers.size()); ++r)
        if (toggledUsers[std::size_t(r)]) ++shown;
    return shown - 1;
}

// Null when the chart is missing or the category has no such handler, so callers must test the
// result.
ChartBarPointerHandler* ImprovementGraph::HandlerOf(const QString& category) const
{
    if (!graph.Bar) return nullptr;
    for (const auto& h : graph.Bar->HandlersOf(category))
        if (auto* handler = dynamic_cast<ChartBarPointerHandler*>(h.get())) return handler;
    return nullptr;
}

float ImprovementGraph::ValueOf(const QString& category) const
{
    bool ok = false;
    // Skips the three letters of "Bar", so "Bar12" reads as 12. A name without a number, or one
    // past the end, gives 0 and so a look that is not inverted.
    const int i = category.mid(3).toInt(&ok);
    return ok && i >= 0 && i < int(barValues.size()) ? barValues[std::size_t(i)].Improvement : 0.0f;
}

void ImprovementGraph::OnToggleUser(bool toggle, int userIndex)
{
    StatsGraph::OnToggleUser(toggle, userIndex);
    // The category is switched off and not removed, so the bars after it keep their names and
    // still match their rows.
    if (graph.Bar) graph.Bar->SetCategoryEnabled(BarName(userIndex), toggle);
    if (userIndex >= 0 && userIndex < int(enabledUsers.size())) enabledUsers[std::size_t(userIndex)] = toggle;
    StartOnStore(RedrawLegend(QPointer<ImprovementGraph>(this)));
}

void ImprovementGraph::OnHoverUser(bool hover, int userIndex)
{
    if (userIndex < 0 || userIndex >= int(toggledUsers.size()) || !toggledUsers[std::size_t(userIndex)]) return;
    // The bar at the row's place among the shown bars, which are those of the shown rows in order.
    int seen = -1;
    const int wanted = GetBarIndex(userIndex);
    for (int r = 0; r < int(toggledUsers.size()); ++r) {
        // A hidden row is passed over before `seen` counts up. With rows on, off, on and a wanted
        // place of 1, row 0 makes `seen` 0, row 1 is skipped and row 2 makes it 1, so Bar2 is
        // used.
        if (!toggledUsers[std::size_t(r)] || ++seen != wanted) continue;
        if (ChartBarPointerHandler* handler = HandlerOf(BarName(r))) hover ? handler->OnPointerEnter() : handler->OnPointerExit();
        return;
    }
}

// A click in the list runs the base first and then presses the bar, which ends in OnBarSelected.
// With dontCallChild set only the base part runs.
void ImprovementGraph::OnUserClick(int userIndex, bool dontCallChild)
{
    StatsGraph::OnUserClick(userIndex, dontCallChild);
    if (dontCallChild) return;
    if (userIndex >= 0 && userIndex < int(toggledUsers.size()) && toggledUsers[std::size_t(userIndex)]) {
        if (ChartBarPointerHandler* handler = HandlerOf(BarName(userIndex))) {
            // The base has already handled this click, so OnBarSelected must not call it again; it
            // clears the flag as it reads it.
            dontCallBase = true;
            handler->OnPointerDown();
        }
        return;
    }
    // A hidden row: no bar stays selected.
    int shown = 0;
    for (int i = 0; i < int(barValues.size()); ++i) {
        if (i >= int(enabledUsers.size()) || !enabledUsers[std::size_t(i)]) continue;
        ++shown;
        if (graph.Bar) graph.Bar->SetCategoryStyle(BarName(i), Look(ChartStyles::BarLook::Normal, barValues[std::size_t(i)].Improvement));
    }
    for (int i = 0; i < shown; ++i)
        if (Label* value = ValueLabel(i)) value->SetColor(StatsPalette::RowText(0.32));
    selectedCategory.clear();
}

bool ImprovementGraph::OnBarHovered(const QString& category, ChartBarStyle& material)
{
    // The selected bar keeps its look under the pointer, and hoveredCategory stays unset so that
    // leaving it changes nothing either.
    if (category == selectedCategory) return false;
    material = Look(ChartStyles::BarLook::Hover, ValueOf(category));
    hoveredCategory = category;
    return true;
}

bool ImprovementGraph::OnBarUnhovered(ChartBarStyle& material)
{
    // Works from the remembered bar, as the exit carries no name. A press clears that memory, so
    // moving off a bar just selected does not undo its look.
    if (hoveredCategory.isEmpty() || hoveredCategory == selectedCategory) return false;
    material = Look(ChartStyles::BarLook::Normal, ValueOf(hoveredCategory));
    hoveredCategory.clear();
    return true;
}

// Pressing a bar selects it, and pressing the selected bar again clears the selection. True tells
// the handler to put `material` on its bar; false means there is nothing left to set.
bool ImprovementGraph::OnBarSelected(const QString& category, ChartBarPointerHandler* /*handler*/, ChartBarStyle& material)
{
    bool ok = false;
    const int i = category.mid(3).toInt(&ok);
    if (!ok) return false;
    // A press on the bar itself still has to reach the list. Naming the base version bypasses this
    // class's OnUserClick, which would press the bar again.
    if (dontCallBase) dontCallBase = false;
    else StatsGraph::OnUserClick(i, true);
    // The old selection is undone before the names are compared, so a second press on the same bar
    // has already given it the normal look when false is returned.
    if (!selectedCategory.isEmpty()) {
        if (ChartBarPointerHandler* selected = HandlerOf(selectedCategory))
            selected->SetMaterial(Look(ChartStyles::BarLook::Normal, ValueOf(selectedCategory)));
        if (selectedBarValue) selectedBarValue->SetColor(DefaultUserColor);
    }
    hoveredCategory.clear();
    if (category != selectedCategory) {
        selectedCategory = category;
        // Null if the value has no label yet; DrawBarValue then picks the colour from
        // selectedCategory when it makes one.
        selectedBarValue = ValueLabel(i);
        if (selectedBarValue) selectedBarValue->SetColor(view.SelectedUserColor);
        material = Look(ChartStyles::BarLook::Selected, ValueOf(category));
        return true;
    }
    selectedCategory.clear();
    selectedBarValue = nullptr;
    return false;
}

void ImprovementGraph::ToggleAverage(bool value)
{
    StatsGraph::ToggleAverage(value);
    ToggleUsersAverageLine(value);
}

void ImprovementGraph::ToggleUsersAverageLine(bool on)
{
    if (graph.Graph) graph.Graph->SetCategoryEnabled(kAverage, on);
}

void ImprovementGraph::ToggleAllGroupsLine(bool on)
{
    if (graph.Graph) graph.Graph->SetCategoryEnabled(kAllGroups, on);
}

void ImprovementGraph::SetLinesLook(const QString& name, const ChartLineStyle& style)
{
    if (!graph.Graph) return;
    // Only the line part is replaced in a copy of the current style, so the category's other
    // settings stay; an unknown name changes nothing.
    if (std::optional<ChartCategoryStyle> s = graph.Graph->Style(name)) {
        s->line = style;
        graph.Graph->SetStyle(name, *s);
    }
}

void ImprovementGraph::HoverAverage()
{
    // A line that is switched off gets no highlight.
    if (graph.Graph && graph.Graph->IsCategoryEnabled(kAverage)) SetLinesLook(kAverage, Emphasised(ChartStyles::AverageLine()));
}

void ImprovementGraph::HoverAllGroups()
{
    if (graph.Graph && graph.Graph->IsCategoryEnabled(kAllGroups)) SetLinesLook(kAllGroups, ChartStyles::AllGroupsLine(true));
}

// Leaving has no such test, so a line switched off while highlighted still returns to its plain
// look.
void ImprovementGraph::UnhoverAverage() { SetLinesLook(kAverage, ChartStyles::AverageLine()); }
void ImprovementGraph::UnhoverAllGroups() { SetLinesLook(kAllGroups, ChartStyles::AllGroupsLine(false)); }

// Fills the legends, lines and bars without a service call. barValues is written directly, so the
// user list is not touched.
void ImprovementGraph::DrawDemo()
{
    static const char* const firstNames[] = {"Jordan", "Casey", "Avery", "Taylor", "Riley"};
    static const char* const lastNames[] = {"Blake", "Morgan", "Quinn", "Reese", "Harper"};
    if (view.LoadingObject) view.LoadingObject->hide();
    if (graph.SelectedUsersLegend) graph.SelectedUsersLegend->SetText(QString(SelectedUsersDefaultStr).replace(QStringLiteral("%1%"), Percent(23.2)));
    if (graph.AllGroupsLegend) graph.AllGroupsLegend->SetText(QString(AllGroupsDefaultStr).replace(QStringLiteral("%1%"), Percent(42.7)));
    if (LineChart* chart = graph.Graph) {
        chart->StartBatch();
        for (auto [name, value] : {std::pair{kAverage, 23.2}, std::pair{kAllGroups, 42.7}}) {
            chart->ClearCategory(name);
            chart->AddPoint(name, QPointF(0, value));
            chart->AddPoint(name, QPointF(1, value));
        }
        chart->EndBatch();
    }
    QRandomGenerator* random = QRandomGenerator::global();
    barValues.clear();
    // bounded(151) gives 0 to 150, so improvements run from -50 to 100 and both bar directions can
    // appear.
    for (int i = 0; i < 5; ++i)
        barValues.push_back({QString::number(i),
                             QString::fromLatin1(firstNames[random->bounded(5)]) + " " + QString::fromLatin1(lastNames[random->bounded(5)]),
                             float(random->bounded(151) - 50)});
    // The demo draws on the graph itself: nothing of it outlives the page.
    StartTask(RenderData(QPointer<ImprovementGraph>(this)));
}

QString ImprovementGraph::ReportDocument() const
{
    ReportImprovementWidgetDataTemplate doc;
    doc.template_.name = ReportNames::Improvement;
    doc.data.name = StatsDataStorePort::Get().SignedInName();
    doc.data.date = CompareCommon::Today();
    doc.data.filter = QStringLiteral("");
    // Bars switched off in the list are reported too, because barValues is not filtered by
    // enabledUsers.
    for (const BarUserData& bar : barValues) doc.data.sessions.push_back({bar.Name, bar.Improvement});
    return QString::fromStdString(ToJsonText(doc));
}

void ImprovementGraph::DownloadGraph() { GenerateGraph(ReportDocument(), QStringLiteral("Improvement")); }

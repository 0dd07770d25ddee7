/*
 * Keeps the bars, groups, values, styles and handlers of the chart and passes changes on to a
 * backend that draws them. The front's record is the one that lookups of bars and values read,
 * while the value range belongs to the backend when there is one. Bars are found by name and
 * groups by their index in _groups, which is also the index the backend is given. Pointer events
 * come back from the backend through the host interface and go to the handlers of the bar
 * concerned.
 */
#include "ui/charts/BarChart.h"

#include "ui/charts/ChartModule.h"

#include <algorithm>

BarChart::BarChart(QWidget* parent) : BarChart(parent, ChartModule::Shared()) {}

BarChart::BarChart(QWidget* parent, const ChartModule& module) : ChartWidget(parent)
{
    // Bars() may still give null after this, so each use of it checks, and the front then works
    // from its own fields.
    SetBackend(module.NewBar(this, *this, ThemeLook()));
}

BarChart::~BarChart()
{
    // Handlers may look at their chart while they go.
    for (auto& bar : _bars) bar->handlers.clear();
    // The backend was given this chart as its host, so it has to go while the chart's own members
    // still exist.
    DropBackend();
}

BarChart::Bar* BarChart::Find(const QString& category)
{
    for (auto& bar : _bars)
        if (bar->name == category) return bar.get();
    return nullptr;
}

const BarChart::Bar* BarChart::Find(const QString& category) const
{
    // The cast lets both overloads share one search, which changes nothing.
    return const_cast<BarChart*>(this)->Find(category);
}

const BarChart::Handlers& BarChart::HandlersOf(const QString& category) const
{
    // One shared empty list, so that an unknown category can be answered with a reference too.
    static const Handlers none;
    const Bar* bar = Find(category);
    return bar ? bar->handlers : none;
}

QStringList BarChart::CategoryNames() const
{
    QStringList names;
    for (const auto& bar : _bars) names << bar->name;
    return names;
}

int BarChart::ShownIndex(const Bar& bar) const
{
    // Counts the enabled bars ahead of this one: with A and C enabled and B disabled between them,
    // C gives 1 and B gives -1.
    int index = 0;
    for (const auto& b : _bars) {
        if (b.get() == &bar) return bar.enabled ? index : -1;
        if (b->enabled) ++index;
    }
    return -1;
}

int BarChart::ShownCount() const
{
    return int(std::count_if(_bars.begin(), _bars.end(), [](const auto& b) { return b->enabled; }));
}

void BarChart::AddCategory(const QString& category, const ChartBarStyle& style)
{
    // Adding a name again changes nothing: the bar keeps its style, values and handlers.
    if (HasCategory(category)) return;
    auto bar = std::make_unique<Bar>();
    bar->name = category;
    bar->style = style;
    // A bar added late gets a 0 for each group already known, so a group's index fits every bar's
    // values.
    bar->values.assign(size_t(_groups.size()), 0.0);
    if (_factory) bar->handlers = _factory();
    // Name and chart are set before the bar joins _bars, where pointer events look for it.
    for (auto& handler : bar->handlers) {
        handler->CategoryName = category;
        handler->_chart = this;
    }
    _bars.push_back(std::move(bar));
    if (BarChartBackend* bars = Bars()) bars->AddBar(category, style);
}

void BarChart::Forward(const QString& category, const std::function<void(BarPointerHandler&)>& call)
{
    Bar* bar = Find(category);
    if (!bar) return;
    // A handler may restyle or remove bars: walk a copy of the pointers, checking the bar stays.
    std::vector<BarPointerHandler*> handlers;
    for (auto& h : bar->handlers) handlers.push_back(h.get());
    for (BarPointerHandler* h : handlers) {
        if (!HasCategory(category)) return;
        call(*h);
    }
}

void BarChart::BarHovered(const QString& category, bool on)
{
    Forward(category, [on](BarPointerHandler& h) { on ? h.OnPointerEnter() : h.OnPointerExit(); });
}

void BarChart::BarPressed(const QString& category)
{
    Forward(category, [](BarPointerHandler& h) { h.OnPointerDown(); });
}

void BarChart::RemoveCategory(const QString& category)
{
    const auto it = std::find_if(_bars.begin(), _bars.end(), [&](const auto& b) { return b->name == category; });
    if (it == _bars.end()) return;
    // The bar goes from the chart before its handlers do.
    std::unique_ptr<Bar> bar = std::move(*it);
    _bars.erase(it);
    // The removed bar lives until this method returns, so a name passed by reference from one of
    // its handlers can still be read here.
    if (BarChartBackend* bars = Bars()) bars->RemoveBar(category);
}

void BarChart::SetCategoryEnabled(const QString& category, bool on)
{
    Bar* bar = Find(category);
    if (!bar || bar->enabled == on) return;
    // Set before ShownIndex is asked, which gives -1 for a disabled bar. Bringing B back between A
    // and C passes 1.
    bar->enabled = on;
    if (BarChartBackend* bars = Bars()) bars->SetBarEnabled(category, on, ShownIndex(*bar));
}

bool BarChart::IsCategoryEnabled(const QString& category) const
{
    const Bar* bar = Find(category);
    return bar && bar->enabled;
}

void BarChart::SetCategoryStyle(const QString& category, const ChartBarStyle& style)
{
    if (Bar* bar = Find(category)) {
        // Kept here as well, because CategoryStyle reads the front's copy.
        bar->style = style;
        if (BarChartBackend* bars = Bars()) bars->SetBarStyle(category, style);
    }
}

std::optional<ChartBarStyle> BarChart::CategoryStyle(const QString& category) const
{
    if (const Bar* bar = Find(category)) return bar->style;
    return std::nullopt;
}

void BarChart::SetValue(const QString& category, const QString& group, double value)
{
    Bar* bar = Find(category);
    if (!bar) return;
    int g = GroupIndex(group);
    // A new group is added to every bar and to the backend before the value is stored, so that
    // both sides number it alike. A value for an unknown category has returned by now and adds no
    // group.
    if (g < 0) {
        _groups << group;
        for (auto& b : _bars) b->values.push_back(0.0);
        if (BarChartBackend* bars = Bars()) bars->AddGroup(group);
        g = static_cast<int>(_groups.size()) - 1;
    }
    bar->values[size_t(g)] = value;
    if (BarChartBackend* bars = Bars()) bars->SetValue(category, g, value);
}

std::optional<double> BarChart::Value(const QString& category, const QString& group) const
{
    const Bar* bar = Find(category);
    const int g = GroupIndex(group);
    if (!bar || g < 0) return std::nullopt;
    return bar->values[size_t(g)];
}

void BarChart::SetMinimum(double value)
{
    // With a backend the range is kept there alone. Without one, the first range of 0 to 1 becomes
    // 5 to 5 on SetMinimum(5).
    if (BarChartBackend* bars = Bars()) return bars->SetMinimum(value);
    _minimum = value;
    _maximum = std::max(_maximum, value);
}

void BarChart::SetMaximum(double value)
{
    if (BarChartBackend* bars = Bars()) return bars->SetMaximum(value);
    _maximum = value;
    _minimum = std::min(_minimum, value);
}

double BarChart::Minimum() const { return Bars() ? Bars()->Minimum() : _minimum; }
double BarChart::Maximum() const { return Bars() ? Bars()->Maximum() : _maximum; }

void BarChart::SetLabelFontSize(int size)
{
    // Sizes below 1 become 1, and the size is kept even without a backend, for LabelFontSize.
    _labelFontSize = std::max(1, size);
    if (BarChartBackend* bars = Bars()) bars->SetLabelFontSize(_labelFontSize);
}

std::optional<QPointF> BarChart::TrackPosition(const QString& category, const QString& group) const
{
    const Bar* bar = Find(category);
    const int g = GroupIndex(group);
    const BarChartBackend* bars = Bars();
    if (!bars || !bar || g < 0 || !bar->enabled) return std::nullopt;
    // Disabled bars take no room, so the place is counted among the shown ones: with B disabled, C
    // is at index 1 of 2.
    return bars->TrackPosition(ShownIndex(*bar), ShownCount(), g, bar->values[size_t(g)]);
}

// Without a backend the whole widget counts as the plot.
QRectF BarChart::ChartPlotArea() const { return Bars() ? Bars()->PlotArea() : QRectF(rect()); }

// This setting, the bar width and the margins are not recorded in the front, so setting them
// without a backend has no effect.
void BarChart::SetGroupLabelsShown(bool shown)
{
    if (BarChartBackend* bars = Bars()) bars->SetGroupLabelsShown(shown);
}

void BarChart::SetBarWidth(double width)
{
    if (BarChartBackend* bars = Bars()) bars->SetBarWidth(width);
}

void BarChart::SetChartMargins(const QMargins& margins)
{
    if (BarChartBackend* bars = Bars()) bars->SetMargins(margins);
}

#include "ui/charts/BarChart.h"

#include "ui/charts/ChartFrame.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>

#include <algorithm>

BarChart::BarChart(QWidget* parent) : QChartView(parent)
{
    QChart* c = ChartFrame::Setup(this);
    _series = new QBarSeries(c);
    c->addSeries(_series);
    _groupAxis = new QBarCategoryAxis(c);
    _valueAxis = new QValueAxis(c);
    c->addAxis(_groupAxis, Qt::AlignBottom);
    c->addAxis(_valueAxis, Qt::AlignLeft);
    _series->attachAxis(_groupAxis);
    _series->attachAxis(_valueAxis);
    ChartFrame::StyleAxis(_groupAxis);
    ChartFrame::StyleAxis(_valueAxis);
    _groupAxis->setGridLineVisible(false);
    _valueAxis->setRange(0, 1);
}

BarChart::~BarChart()
{
    // Handlers may look at their chart while they go.
    for (auto& bar : _bars) bar->handlers.clear();
}

BarChart::Bar* BarChart::Find(const QString& category)
{
    for (auto& bar : _bars)
        if (bar->name == category) return bar.get();
    return nullptr;
}

const BarChart::Bar* BarChart::Find(const QString& category) const
{
    return const_cast<BarChart*>(this)->Find(category);
}

const BarChart::Handlers& BarChart::HandlersOf(const QString& category) const
{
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
    int index = 0;
    for (const auto& b : _bars) {
        if (b.get() == &bar) return bar.enabled ? index : -1;
        if (b->enabled) ++index;
    }
    return -1;
}

void BarChart::AddCategory(const QString& category, const ChartBarStyle& style)
{
    if (HasCategory(category)) return;
    auto bar = std::make_unique<Bar>();
    bar->name = category;
    bar->style = style;
    bar->set = new QBarSet(category);
    for (int g = 0; g < _groups.size(); ++g) bar->set->append(0.0);
    QFont labels = bar->set->labelFont();
    labels.setPixelSize(_labelFontSize);
    bar->set->setLabelFont(labels);
    QBarSet* set = bar->set;
    connect(set, &QBarSet::hovered, this, [this, set](bool on, int) {
        Forward(set, [on](BarPointerHandler& h) { on ? h.OnPointerEnter() : h.OnPointerExit(); });
    });
    connect(set, &QBarSet::pressed, this, [this, set](int) { Forward(set, [](BarPointerHandler& h) { h.OnPointerDown(); }); });
    if (_factory) bar->handlers = _factory();
    for (auto& handler : bar->handlers) {
        handler->CategoryName = category;
        handler->_chart = this;
    }
    Restyle(*bar);
    _bars.push_back(std::move(bar));
    _series->append(set);
}

void BarChart::Forward(QBarSet* set, const std::function<void(BarPointerHandler&)>& call)
{
    for (auto& bar : _bars) {
        if (bar->set != set) continue;
        // A handler may restyle or remove bars: walk a copy of the pointers, checking the bar stays.
        std::vector<BarPointerHandler*> handlers;
        for (auto& h : bar->handlers) handlers.push_back(h.get());
        const QString name = bar->name;
        for (BarPointerHandler* h : handlers) {
            if (!HasCategory(name)) return;
            call(*h);
        }
        return;
    }
}

void BarChart::RemoveCategory(const QString& category)
{
    const auto it = std::find_if(_bars.begin(), _bars.end(), [&](const auto& b) { return b->name == category; });
    if (it == _bars.end()) return;
    std::unique_ptr<Bar> bar = std::move(*it);
    _bars.erase(it);
    if (bar->enabled) _series->remove(bar->set);  // deletes the set
    else delete bar->set;
}

void BarChart::SetCategoryEnabled(const QString& category, bool on)
{
    Bar* bar = Find(category);
    if (!bar || bar->enabled == on) return;
    if (!on) {
        _series->take(bar->set);
        bar->set->setParent(this);
        bar->enabled = false;
    } else {
        bar->enabled = true;
        _series->insert(ShownIndex(*bar), bar->set);
    }
}

bool BarChart::IsCategoryEnabled(const QString& category) const
{
    const Bar* bar = Find(category);
    return bar && bar->enabled;
}

void BarChart::Restyle(Bar& bar)
{
    bar.set->setColor(bar.style.color);
    bar.set->setBorderColor(bar.style.border.isValid() ? bar.style.border : bar.style.color);
}

void BarChart::SetCategoryStyle(const QString& category, const ChartBarStyle& style)
{
    if (Bar* bar = Find(category)) {
        bar->style = style;
        Restyle(*bar);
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
    if (g < 0) {
        _groups << group;
        _groupAxis->append(group);
        for (auto& b : _bars) b->set->append(0.0);
        g = static_cast<int>(_groups.size()) - 1;
    }
    bar->set->replace(g, value);
}

std::optional<double> BarChart::Value(const QString& category, const QString& group) const
{
    const Bar* bar = Find(category);
    const int g = GroupIndex(group);
    if (!bar || g < 0) return std::nullopt;
    return bar->set->at(g);
}

void BarChart::SetMinimum(double value) { _valueAxis->setMin(value); }
void BarChart::SetMaximum(double value) { _valueAxis->setMax(value); }
double BarChart::Minimum() const { return _valueAxis->min(); }
double BarChart::Maximum() const { return _valueAxis->max(); }

void BarChart::SetLabelFontSize(int size)
{
    _labelFontSize = std::max(1, size);
    for (auto& bar : _bars) {
        QFont labels = bar->set->labelFont();
        labels.setPixelSize(_labelFontSize);
        bar->set->setLabelFont(labels);
    }
    QFont axis = _groupAxis->labelsFont();
    axis.setPixelSize(_labelFontSize);
    _groupAxis->setLabelsFont(axis);
}

std::optional<QPointF> BarChart::TrackPosition(const QString& category, const QString& group) const
{
    const Bar* bar = Find(category);
    const int g = GroupIndex(group);
    if (!bar || g < 0 || !bar->enabled) return std::nullopt;
    const int shown = _series->count();
    const int s = ShownIndex(*bar);
    // Qt Charts lays a group's bars side by side across barWidth of the group's unit.
    const double width = _series->barWidth();
    const double x = g - width / 2 + (s + 0.5) * width / shown;
    const double y = std::clamp(bar->set->at(g), Minimum(), Maximum());
    // The scene lies over the viewport one to one; only an offset can differ.
    return chart()->mapToPosition(QPointF(x, y), _series) + QPointF(mapFromScene(QPointF(0, 0)));
}

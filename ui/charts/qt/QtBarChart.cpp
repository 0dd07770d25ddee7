/*
 * Keeps a list of named bars beside the Qt series that displays them. The list holds each bar,
 * enabled or not, while the series holds just the enabled ones, so calls by name go through the
 * list and positions in the series count shown bars. Each set carries one value per group, kept in
 * step as bars and groups are added in either order. Plot changes and pointer events go back to
 * the host.
 */
#include "ui/charts/qt/QtBarChart.h"

#include "ui/charts/qt/ChartModuleEntry.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>

#include <algorithm>

QtBarChart::QtBarChart(QWidget* parent, BarChartHost& host, const ChartLook& look) : QtChartView(parent), _host(host)
{
    QChart* c = ChartFrame::Setup(this, look);
    _series = new QBarSeries(c);
    c->addSeries(_series);
    _groupAxis = new QBarCategoryAxis(c);
    _valueAxis = new QValueAxis(c);
    c->addAxis(_groupAxis, Qt::AlignBottom);
    c->addAxis(_valueAxis, Qt::AlignLeft);
    _series->attachAxis(_groupAxis);
    _series->attachAxis(_valueAxis);
    ChartFrame::StyleAxis(_groupAxis, look.axis);
    ChartFrame::StyleAxis(_valueAxis, look.axis);
    _groupAxis->setGridLineVisible(false);
    _valueAxis->setRange(0, 1);
    connect(c, &QChart::plotAreaChanged, this, [this] { _host.PlotAreaMoved(); });
}

QtBarChart::Bar* QtBarChart::Find(const QString& category)
{
    for (Bar& bar : _bars)
        if (bar.name == category) return &bar;
    return nullptr;
}

void QtBarChart::AddBar(const QString& category, const ChartBarStyle& style)
{
    auto* set = new QBarSet(category);
    // A bar added after three groups starts with three zeros, so that SetValue can replace the
    // entry at any existing group's index.
    for (int g = 0; g < _groups; ++g) set->append(0.0);
    QFont labels = set->labelFont();
    labels.setPixelSize(_labelFontSize);
    set->setLabelFont(labels);
    connect(set, &QBarSet::hovered, this, [this, category](bool on, int) { _host.BarHovered(category, on); });
    connect(set, &QBarSet::pressed, this, [this, category](int) { _host.BarPressed(category); });
    // Listed before it is styled, because SetBarStyle finds the set by name in _bars.
    _bars.push_back({category, set, true});
    SetBarStyle(category, style);
    _series->append(set);
}

void QtBarChart::RemoveBar(const QString& category)
{
    const auto it = std::find_if(_bars.begin(), _bars.end(), [&](const Bar& b) { return b.name == category; });
    if (it == _bars.end()) return;
    // Copied because erasing invalidates the iterator, and the set is still needed to destroy it.
    const Bar bar = *it;
    _bars.erase(it);
    if (bar.enabled) _series->remove(bar.set);  // deletes the set
    else delete bar.set;
}

void QtBarChart::SetBarEnabled(const QString& category, bool on, int shownIndex)
{
    Bar* bar = Find(category);
    if (!bar || bar->enabled == on) return;
    if (!on) {
        // Taking a set out leaves it alive with its values, style and connections. The new parent
        // makes the view its owner until it is enabled again or removed.
        _series->take(bar->set);
        bar->set->setParent(this);
        bar->enabled = false;
    } else {
        bar->enabled = true;
        // The index counts enabled bars only, and the series becomes the set's owner again.
        _series->insert(shownIndex, bar->set);
    }
}

void QtBarChart::SetBarStyle(const QString& category, const ChartBarStyle& style)
{
    if (Bar* bar = Find(category)) {
        bar->set->setColor(style.color);
        bar->set->setBorderColor(style.border.isValid() ? style.border : style.color);
    }
}

void QtBarChart::AddGroup(const QString& group)
{
    ++_groups;
    _groupAxis->append(group);
    // Gives each existing bar, disabled ones included, a zero for the new group.
    for (Bar& b : _bars) b.set->append(0.0);
}

void QtBarChart::SetValue(const QString& category, int group, double value)
{
    if (Bar* bar = Find(category)) bar->set->replace(group, value);
}

void QtBarChart::SetMinimum(double value) { _valueAxis->setMin(value); }
void QtBarChart::SetMaximum(double value) { _valueAxis->setMax(value); }
double QtBarChart::Minimum() const { return _valueAxis->min(); }
double QtBarChart::Maximum() const { return _valueAxis->max(); }

void QtBarChart::SetLabelFontSize(int size)
{
    _labelFontSize = size;
    for (Bar& bar : _bars) {
        QFont labels = bar.set->labelFont();
        labels.setPixelSize(_labelFontSize);
        bar.set->setLabelFont(labels);
    }
    QFont axis = _groupAxis->labelsFont();
    axis.setPixelSize(_labelFontSize);
    _groupAxis->setLabelsFont(axis);
}

QPointF QtBarChart::TrackPosition(int shown, int shownCount, int group, double value) const
{
    // Qt Charts lays a group's bars side by side across barWidth of the group's unit.
    const double width = _series->barWidth();
    // Group g is centred on x = g. With a width of 0.5 and two bars shown, group 3's bars centre
    // on 2.875 and 3.125. shownCount must not be zero.
    const double x = group - width / 2 + (shown + 0.5) * width / shownCount;
    // A value outside the axis range is tracked at the nearest edge of the plot.
    const double y = std::clamp(value, Minimum(), Maximum());
    // The scene lies over the viewport one to one; only an offset can differ.
    return chart()->mapToPosition(QPointF(x, y), _series) + QPointF(mapFromScene(QPointF(0, 0)));
}

void QtBarChart::SetGroupLabelsShown(bool shown) { _groupAxis->setLabelsVisible(shown); }
void QtBarChart::SetBarWidth(double width) { _series->setBarWidth(width); }
void QtBarChart::SetMargins(const QMargins& margins) { chart()->setMargins(margins); }

BarChartBackend* vxo_charts_new_bar(QWidget* parent, BarChartHost* host, const ChartLook* look)
{
    // The view keeps a reference to the host, which must outlive it; the look is read only during
    // construction.
    return new QtBarChart(parent, *host, *look);
}

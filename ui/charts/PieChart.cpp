#include "ui/charts/PieChart.h"

#include "ui/charts/ChartFrame.h"
#include "ui/theme/ChartStyles.h"

#include <QChart>
#include <QPieSeries>
#include <QPieSlice>

PieChart::PieChart(QWidget* parent) : QChartView(parent)
{
    QChart* chart = ChartFrame::Setup(this);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundVisible(false);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    _series = new QPieSeries();
    _series->setPieSize(1.0);
    _empty = _series->append(QString(), 1);
    _empty->setColor(ChartStyles::PieEmpty());
    _empty->setBorderColor(ChartStyles::PieEmpty());
    chart->addSeries(_series);
}

void PieChart::AddCategory(const QString& category, const QColor& color)
{
    if (Value(category)) return;
    // Slices go before the empty one, in the order they are set up.
    auto* slice = new QPieSlice(category, 0);
    slice->setColor(color);
    slice->setBorderColor(color);
    _series->insert(int(_slices.size()), slice);
    _slices.push_back({category, slice, 0});
    UpdateEmpty();
}

bool PieChart::SetValue(const QString& category, double value)
{
    for (Slice& s : _slices) {
        if (s.name != category) continue;
        s.value = value < 0 ? 0 : value;  // a slice cannot be negative
        s.slice->setValue(s.value);
        UpdateEmpty();
        return true;
    }
    return false;
}

std::optional<double> PieChart::Value(const QString& category) const
{
    for (const Slice& s : _slices)
        if (s.name == category) return s.value;
    return std::nullopt;
}

QStringList PieChart::CategoryNames() const
{
    QStringList names;
    for (const Slice& s : _slices) names << s.name;
    return names;
}

void PieChart::SetHoleSize(double hole) { _series->setHoleSize(hole); }

double PieChart::Total() const
{
    double total = 0;
    for (const Slice& s : _slices) total += s.value;
    return total;
}

void PieChart::UpdateEmpty() { _empty->setValue(Total() > 0 ? 0 : 1); }

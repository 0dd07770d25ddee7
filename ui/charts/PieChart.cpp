/*
 * Keeps the slices in its own list and mirrors each change to the backend when there is one, so
 * values and totals can be read without it. Both sides add slices in the same order, and SetValue
 * relies on that to address a backend slice by its position in the list.
 */
#include "ui/charts/PieChart.h"

#include "ui/charts/ChartModule.h"

PieChart::PieChart(QWidget* parent) : PieChart(parent, ChartModule::Shared()) {}

PieChart::PieChart(QWidget* parent, const ChartModule& module) : ChartWidget(parent)
{
    SetBackend(module.NewPie(this, ThemeLook()));
}

PieChart::~PieChart() { DropBackend(); }

void PieChart::AddCategory(const QString& category, const QColor& color)
{
    // Tests whether a value exists, not its size, so a category at 0 also counts as present and
    // keeps its first colour.
    if (Value(category)) return;
    _slices.push_back({category, 0});
    if (PieChartBackend* pie = Pie()) pie->AddSlice(category, color);
    UpdateEmpty();
}

bool PieChart::SetValue(const QString& category, double value)
{
    for (size_t i = 0; i < _slices.size(); ++i) {
        Slice& s = _slices[i];
        if (s.name != category) continue;
        s.value = value < 0 ? 0 : value;  // a slice cannot be negative
        if (PieChartBackend* pie = Pie()) pie->SetSliceValue(int(i), s.value);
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

void PieChart::SetHoleSize(double hole)
{
    if (PieChartBackend* pie = Pie()) pie->SetHoleSize(hole);
}

double PieChart::Total() const
{
    double total = 0;
    for (const Slice& s : _slices) total += s.value;
    return total;
}

void PieChart::UpdateEmpty()
{
    // Written as a negation so that a NaN total also shows the empty slice.
    if (PieChartBackend* pie = Pie()) pie->SetEmptyShown(!(Total() > 0));
}

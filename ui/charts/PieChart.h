#pragma once
// A pie or ring chart: categories set up once with their colours and order, values set by
// category name; drawn by the chart module (QtPieChart there). A ring (hole above 0) of values
// that add up to 0 shows one empty slice in the theme's empty colour, so the ring keeps its
// shape.
#include "ui/charts/ChartWidget.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

class ChartModule;

class PieChart : public ChartWidget {
    Q_OBJECT
public:
    explicit PieChart(QWidget* parent = nullptr);
    PieChart(QWidget* parent, const ChartModule& module);
    ~PieChart() override;

    void AddCategory(const QString& category, const QColor& color);
    bool SetValue(const QString& category, double value);  // false for an unknown category
    std::optional<double> Value(const QString& category) const;
    QStringList CategoryNames() const;
    // 0 for a full pie, up to below 1 for a ring.
    void SetHoleSize(double hole);
    double Total() const;

private:
    PieChartBackend* Pie() const { return static_cast<PieChartBackend*>(Backend()); }
    void UpdateEmpty();
    struct Slice {
        QString name;
        double value = 0;
    };
    std::vector<Slice> _slices;
};

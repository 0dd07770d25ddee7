#pragma once
// A pie or ring chart drawn by Qt Charts: categories set up once with their colours and order,
// values set by category name. A ring (hole above 0) of values that add up to 0 shows one
// empty slice in the theme's empty colour, so the ring keeps its shape.
#include <QChartView>
#include <QColor>
#include <QString>

#include <optional>
#include <vector>

class QPieSeries;
class QPieSlice;

class PieChart : public QChartView {
    Q_OBJECT
public:
    explicit PieChart(QWidget* parent = nullptr);

    void AddCategory(const QString& category, const QColor& color);
    bool SetValue(const QString& category, double value);  // false for an unknown category
    std::optional<double> Value(const QString& category) const;
    QStringList CategoryNames() const;
    // 0 for a full pie, up to below 1 for a ring.
    void SetHoleSize(double hole);
    double Total() const;
    QPieSeries* Series() const { return _series; }

private:
    void UpdateEmpty();
    struct Slice {
        QString name;
        QPieSlice* slice = nullptr;
        double value = 0;
    };
    std::vector<Slice> _slices;
    QPieSeries* _series = nullptr;
    QPieSlice* _empty = nullptr;
};

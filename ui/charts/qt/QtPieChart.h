#pragma once
// The pie or ring chart on Qt Charts: the front's slices in their order, then the empty slice
// in the theme's empty colour.
#include "ui/charts/qt/QtChartView.h"

#include <vector>

class QPieSeries;
class QPieSlice;

class QtPieChart final : public QtChartView<PieChartBackend> {
public:
    QtPieChart(QWidget* parent, const ChartLook& look);


    void AddSlice(const QString& category, const QColor& color) override;
    void SetSliceValue(int index, double value) override;
    void SetEmptyShown(bool shown) override;
    void SetHoleSize(double hole) override;

private:
    QPieSeries* _series = nullptr;
    QPieSlice* _empty = nullptr;
    std::vector<QPieSlice*> _slices;  // owned by the series
};

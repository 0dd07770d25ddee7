#pragma once
// The bar chart on Qt Charts: one bar set per category, each with a value per group, on a
// value axis of a fixed range. The front (BarChart) keeps the categories' state and handlers;
// the pointer's enter, exit and press on a bar go to it by the bar's name.
#include "ui/charts/qt/QtChartView.h"

#include <memory>
#include <vector>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QValueAxis;

class QtBarChart final : public QtChartView<BarChartBackend> {
public:
    QtBarChart(QWidget* parent, BarChartHost& host, const ChartLook& look);


    void AddBar(const QString& category, const ChartBarStyle& style) override;
    void RemoveBar(const QString& category) override;
    void SetBarEnabled(const QString& category, bool on, int shownIndex) override;
    void SetBarStyle(const QString& category, const ChartBarStyle& style) override;
    void AddGroup(const QString& group) override;
    void SetValue(const QString& category, int group, double value) override;
    void SetMinimum(double value) override;
    void SetMaximum(double value) override;
    double Minimum() const override;
    double Maximum() const override;
    void SetLabelFontSize(int size) override;
    QPointF TrackPosition(int shown, int shownCount, int group, double value) const override;
    void SetGroupLabelsShown(bool shown) override;
    void SetBarWidth(double width) override;
    void SetMargins(const QMargins& margins) override;

private:
    struct Bar {
        QString name;
        QBarSet* set = nullptr;  // owned by the chart while enabled, by us while disabled
        bool enabled = true;
    };
    Bar* Find(const QString& category);

    BarChartHost& _host;
    QBarSeries* _series = nullptr;
    QBarCategoryAxis* _groupAxis = nullptr;
    QValueAxis* _valueAxis = nullptr;
    int _groups = 0;
    int _labelFontSize = 12;
    std::vector<Bar> _bars;
};

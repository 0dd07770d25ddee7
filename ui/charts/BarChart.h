#pragma once
// A bar chart drawn by Qt Charts: one bar set per category, each with a value per group (the
// screens use the one group "All"), a fixed value range, and pointer handlers per bar made by
// a factory the screen sets. TrackPosition gives the middle of a bar's end in widget pixels:
// its top for a value of 0 or more, its bottom below 0.
#include "ui/charts/BarPointerHandler.h"

#include <QChartView>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QValueAxis;

class BarChart : public QChartView {
    Q_OBJECT
public:
    using Handlers = std::vector<std::unique_ptr<BarPointerHandler>>;
    using HandlerFactory = std::function<Handlers()>;

    explicit BarChart(QWidget* parent = nullptr);
    ~BarChart() override;

    // Handlers for the bars added from now on.
    void SetHandlerFactory(HandlerFactory factory) { _factory = std::move(factory); }
    const Handlers& HandlersOf(const QString& category) const;

    void AddCategory(const QString& category, const ChartBarStyle& style = ChartStyles::Bar(ChartStyles::BarLook::Normal));
    void RemoveCategory(const QString& category);
    bool HasCategory(const QString& category) const { return Find(category) != nullptr; }
    QStringList CategoryNames() const;
    // A disabled bar leaves the chart and the others close up; it keeps its value and look.
    void SetCategoryEnabled(const QString& category, bool on);
    bool IsCategoryEnabled(const QString& category) const;
    void SetCategoryStyle(const QString& category, const ChartBarStyle& style);
    std::optional<ChartBarStyle> CategoryStyle(const QString& category) const;

    void SetValue(const QString& category, const QString& group, double value);
    std::optional<double> Value(const QString& category, const QString& group) const;

    void SetMinimum(double value);
    void SetMaximum(double value);
    double Minimum() const;
    double Maximum() const;
    void SetLabelFontSize(int size);
    int LabelFontSize() const { return _labelFontSize; }

    std::optional<QPointF> TrackPosition(const QString& category, const QString& group) const;
    QValueAxis* ValueAxis() const { return _valueAxis; }

private:
    struct Bar {
        QString name;
        QBarSet* set = nullptr;  // owned by the chart while enabled, by us while disabled
        ChartBarStyle style;
        bool enabled = true;
        Handlers handlers;
    };
    Bar* Find(const QString& category);
    const Bar* Find(const QString& category) const;
    int GroupIndex(const QString& group) const { return _groups.indexOf(group); }
    int ShownIndex(const Bar& bar) const;
    void Restyle(Bar& bar);
    void Forward(QBarSet* set, const std::function<void(BarPointerHandler&)>& call);

    QBarSeries* _series = nullptr;
    QBarCategoryAxis* _groupAxis = nullptr;
    QValueAxis* _valueAxis = nullptr;
    QStringList _groups;
    std::vector<std::unique_ptr<Bar>> _bars;
    HandlerFactory _factory;
    int _labelFontSize = 12;
};

#pragma once
// A bar chart: one bar per category, each with a value per group (the screens use the one
// group "All"), a fixed value range, and pointer handlers per bar made by a factory the screen
// sets; drawn by the chart module (QtBarChart there). TrackPosition gives the middle of a
// bar's end in widget pixels: its top for a value of 0 or more, its bottom below 0.
#include "ui/charts/BarPointerHandler.h"
#include "ui/charts/ChartWidget.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ChartModule;

class BarChart : public ChartWidget, private BarChartHost {
    Q_OBJECT
public:
    using Handlers = std::vector<std::unique_ptr<BarPointerHandler>>;
    using HandlerFactory = std::function<Handlers()>;

    explicit BarChart(QWidget* parent = nullptr);
    BarChart(QWidget* parent, const ChartModule& module);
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

    // A minimum above the maximum moves the maximum up to it, and the other way round.
    void SetMinimum(double value);
    void SetMaximum(double value);
    double Minimum() const;
    double Maximum() const;
    void SetLabelFontSize(int size);
    int LabelFontSize() const { return _labelFontSize; }

    std::optional<QPointF> TrackPosition(const QString& category, const QString& group) const;
    // The plot in the chart's coordinates (mapFromScene places it in the widget).
    QRectF ChartPlotArea() const;
    void SetGroupLabelsShown(bool shown);
    void SetBarWidth(double width);  // of a group's unit: 0.5 at first
    void SetChartMargins(const QMargins& margins);

signals:
    void PlotAreaChanged();

private:
    struct Bar {
        QString name;
        ChartBarStyle style;
        bool enabled = true;
        std::vector<double> values;  // per group
        Handlers handlers;
    };
    BarChartBackend* Bars() const { return static_cast<BarChartBackend*>(Backend()); }
    Bar* Find(const QString& category);
    const Bar* Find(const QString& category) const;
    int GroupIndex(const QString& group) const { return _groups.indexOf(group); }
    int ShownIndex(const Bar& bar) const;
    int ShownCount() const;
    void Forward(const QString& category, const std::function<void(BarPointerHandler&)>& call);
    void BarHovered(const QString& category, bool on) override;
    void BarPressed(const QString& category) override;
    void PlotAreaMoved() override { emit PlotAreaChanged(); }

    QStringList _groups;
    std::vector<std::unique_ptr<Bar>> _bars;
    HandlerFactory _factory;
    int _labelFontSize = 12;
    double _minimum = 0, _maximum = 1;  // without the module
};

#pragma once
// What a chart's front and the chart module (libvxocharts.so, everything on Qt Charts) say to
// each other. The module never calls into the program: the front hands it the theme's looks at
// creation and answers through the host interfaces, whose calls are virtual.
#include "ui/charts/ChartAxisLabels.h"
#include "ui/charts/ChartCategory.h"
#include "ui/charts/LineChartModel.h"

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <vector>

class QChart;
class QValueAxis;
class QWidget;

// The theme's values a chart draws with.
struct ChartLook {
    QColor plotBackground;
    ChartAxisFont axis;
    QColor pieEmpty;
};

// Every kind: a view of its own (a child of the front, laid over it), drawing and taking the
// pointer in its viewport.
class ChartBackend {
public:
    virtual ~ChartBackend() = default;
    virtual QWidget* View() = 0;
    virtual QWidget* Viewport() const = 0;
    virtual QChart* Chart() const = 0;
    virtual QPoint FromScene(QPointF scene) const = 0;
    // The plot in the chart's coordinates.
    virtual QRectF PlotArea() const = 0;
};

// The line chart's state and pointer, as its front holds them.
class LineChartHost {
public:
    virtual QStringList Names() const = 0;
    virtual const ChartCategory* CategoryOf(const QString& name) const = 0;
    virtual const std::vector<QPointF>& DrawnPoints(const ChartCategory& category) const = 0;
    virtual ChartRange Range(ChartAxis axis) const = 0;
    virtual int LabelSize(ChartAxis axis, bool main) const = 0;
    virtual QString Hovered() const = 0;
    // Where the plot now lies, in widget pixels.
    virtual void PlotPlaced(const QRectF& area) = 0;
    virtual void PointerAt(QPointF widget) = 0;
    virtual void PointerGone() = 0;
    virtual bool Key(int key) = 0;  // whether it was taken

protected:
    ~LineChartHost() = default;
};

class LineChartBackend : public ChartBackend {
public:
    // Draws the changed categories (and the axes when the view changed).
    virtual void Apply(const QStringList& changed, bool viewChanged) = 0;
    virtual void Restyle(const QString& name) = 0;
    virtual void SetAxisShown(ChartAxis axis, bool shown) = 0;
    virtual bool IsAxisShown(ChartAxis axis) const = 0;
    virtual QFont AxisLabelFont(ChartAxis axis) const = 0;
    virtual std::vector<ChartAxisLabel> HorizontalLabels() const = 0;
    virtual void RemeasureAxisLabels() = 0;
    virtual int SeriesReplaceCount() const = 0;
    virtual const QValueAxis* AxisX() const = 0;
    virtual const QValueAxis* AxisY() const = 0;
    // No background of its own, and the pointer passes through to what lies under it.
    virtual void SetOverlay() = 0;
    // A plot fixed at this place in the chart's coordinates.
    virtual void PinPlotArea(const QRectF& area) = 0;
};

class BarChartHost {
public:
    virtual void BarHovered(const QString& category, bool on) = 0;
    virtual void BarPressed(const QString& category) = 0;
    virtual void PlotAreaMoved() = 0;

protected:
    ~BarChartHost() = default;
};

// Bars by category name, shown in the order added; a disabled one leaves the chart and keeps
// its values.
class BarChartBackend : public ChartBackend {
public:
    virtual void AddBar(const QString& category, const ChartBarStyle& style) = 0;
    virtual void RemoveBar(const QString& category) = 0;
    // At `shownIndex` among the enabled bars when it comes back.
    virtual void SetBarEnabled(const QString& category, bool on, int shownIndex) = 0;
    virtual void SetBarStyle(const QString& category, const ChartBarStyle& style) = 0;
    virtual void AddGroup(const QString& group) = 0;
    virtual void SetValue(const QString& category, int group, double value) = 0;
    virtual void SetMinimum(double value) = 0;
    virtual void SetMaximum(double value) = 0;
    virtual double Minimum() const = 0;
    virtual double Maximum() const = 0;
    virtual void SetLabelFontSize(int size) = 0;
    // The middle of the bar's end in widget pixels, the bar `shown`-th of `shownCount`.
    virtual QPointF TrackPosition(int shown, int shownCount, int group, double value) const = 0;
    virtual void SetGroupLabelsShown(bool shown) = 0;
    virtual void SetBarWidth(double width) = 0;  // of a group's unit
    virtual void SetMargins(const QMargins& margins) = 0;
};

// Slices in the order added, before the empty one that keeps a ring of no values in shape.
class PieChartBackend : public ChartBackend {
public:
    virtual void AddSlice(const QString& category, const QColor& color) = 0;
    virtual void SetSliceValue(int index, double value) = 0;
    virtual void SetEmptyShown(bool shown) = 0;
    virtual void SetHoleSize(double hole) = 0;
};

#pragma once
// The state of a line chart as plain data, so that screens and tests drive it without drawing:
// named categories with their points and looks, batches of changes, the view of each axis,
// horizontal scrolling, the axes' label sizes, conversions between values and widget pixels,
// and the pointer's hover, click and pan answers. A drawing chart derives from it and draws
// what Apply hands over; every applied change raises Redrawn once.
#include "engine/widgets/Event.h"
#include "ui/charts/ChartCategory.h"

#include <QHash>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

enum class ChartAxis { Horizontal, Vertical };

struct ChartAxisView {
    bool automatic = true;  // fit the enabled categories' points
    double origin = 0;
    double size = 1;
};

struct ChartRange {
    double low = 0, high = 1;
};

struct ChartPointEvent {
    QString category;
    int index = -1;  // position in the category's data
    QPointF value;
    bool operator==(const ChartPointEvent&) const = default;
};

class LineChartModel {
public:
    static constexpr double MinPointRadius = 8;  // pixels: small points still answer the pointer
    static constexpr double LineHitDistance = 5;

    LineChartModel() = default;
    LineChartModel(const LineChartModel&) = delete;
    LineChartModel& operator=(const LineChartModel&) = delete;
    virtual ~LineChartModel() = default;

    // Categories, in the order added. Calls naming a missing category do nothing.
    void AddCategory(const QString& name, ChartCategoryKind kind, const ChartCategoryStyle& style = {});
    bool HasCategory(const QString& name) const { return _index.contains(name); }
    QStringList CategoryNames() const { return _order; }
    void ClearCategory(const QString& name);
    void SetCategoryKind(const QString& name, ChartCategoryKind kind);
    void EnableCategory(const QString& name) { SetCategoryEnabled(name, true); }
    void DisableCategory(const QString& name) { SetCategoryEnabled(name, false); }
    void SetCategoryEnabled(const QString& name, bool on);
    bool IsCategoryEnabled(const QString& name) const;
    const ChartCategory* Category(const QString& name) const;
    std::optional<ChartCategoryStyle> Style(const QString& name) const;
    void SetStyle(const QString& name, const ChartCategoryStyle& style);
    void CopyLook(const QString& from, const QString& to);

    // Points: a line takes them in order; a curve's first point is its start, each further one
    // the end of a straight segment.
    void AddPoint(const QString& name, QPointF p);
    void SetCurveStart(const QString& name, QPointF p);
    void AddLinearSegment(const QString& name, QPointF p) { AddPoint(name, p); }
    void MakeCurveSmooth(const QString& name);
    // What is drawn: a smooth curve's samples, else the points given.
    const std::vector<QPointF>& Points(const QString& name) const;

    // Batches nest; the outermost end applies every change at once and raises Redrawn once.
    void StartBatch() { ++_batchDepth; }
    void EndBatch();
    bool InBatch() const { return _batchDepth > 0; }

    void SetAutomaticView(ChartAxis axis, bool on);
    void SetViewOrigin(ChartAxis axis, double origin);
    void SetViewSize(ChartAxis axis, double size);
    const ChartAxisView& View(ChartAxis axis) const { return _views[Axis(axis)]; }
    // The range in sight: the fitted one of an automatic view, else origin to origin + size,
    // shifted by the horizontal scrolling on the horizontal axis.
    ChartRange VisibleRange(ChartAxis axis) const;
    void SetHorizontalScrolling(double offset);
    double HorizontalScrolling() const { return _scrolling; }
    // Whether the pointer's drag and the arrow, Home and End keys scroll the chart.
    void SetScrollable(bool on) { _scrollable = on; }
    bool IsScrollable() const { return _scrollable; }

    void SetLabelSizes(ChartAxis axis, int mainSize, int subSize);
    int MainLabelSize(ChartAxis axis) const { return _labelSizes[Axis(axis)][0]; }
    int SubLabelSize(ChartAxis axis) const { return _labelSizes[Axis(axis)][1]; }

    // The plot rectangle in widget pixels, kept by the drawing chart.
    void SetPlotArea(const QRectF& area) { _plotArea = area; }
    QRectF PlotArea() const { return _plotArea; }
    QPointF ValueToWidget(QPointF value) const;
    QPointF WidgetToValue(QPointF widget) const;

    // Pointer input in widget pixels.
    void PointerMoved(QPointF widget);
    void PointerPressed(QPointF widget);
    void PointerLeft();
    void PanBy(double pixels);  // a drag to the right shows earlier values
    bool ScrollKey(int key);    // Left, Right, Home, End; whether it was taken
    std::optional<ChartPointEvent> HoveredPoint() const { return _hoveredPoint; }
    QString HoveredLine() const { return _hoveredLine; }

    Event<> Redrawn;
    Event<> Panned;
    Event<const ChartPointEvent&> PointHovered, PointClicked, PointLeft;
    Event<const QString&> LineHovered;
    Event<> LineLeft;

protected:
    // Draws the changed categories (and the axes when the view changed); called once per batch.
    virtual void Apply(const QStringList& changed, bool viewChanged)
    {
        (void)changed;
        (void)viewChanged;
    }
    void MarkChanged(const QString& name);
    void MarkViewChanged();

private:
    static int Axis(ChartAxis a) { return a == ChartAxis::Horizontal ? 0 : 1; }
    ChartCategory* Find(const QString& name);
    ChartRange Fitted(int axis) const;
    void Flush();
    std::optional<ChartPointEvent> PointAt(QPointF widget) const;
    QString LineAt(QPointF widget) const;
    void Scroll(double offset);

    std::vector<ChartCategory> _categories;
    QHash<QString, int> _index;
    QStringList _order;
    ChartAxisView _views[2];
    int _labelSizes[2][2] = {{12, 11}, {12, 11}};
    double _scrolling = 0;
    bool _scrollable = false;
    QRectF _plotArea{0, 0, 100, 100};
    int _batchDepth = 0;
    QStringList _changed;
    QSet<QString> _changedSet;
    bool _viewChanged = false;
    std::optional<ChartPointEvent> _hoveredPoint;
    QString _hoveredLine;
};

#pragma once
// A line chart: the state and the pointer's answers live in LineChartModel, the drawing in the
// chart module (QtLineChart there). Every applied batch redraws the changed categories once;
// the module lays the series and the vertical axis out and draws the horizontal axis's labels
// itself.
// The pointer's drag pans a scrollable chart; Left, Right, Home and End scroll it while it
// has focus.
#include "ui/charts/ChartAxisLabels.h"
#include "ui/charts/ChartWidget.h"
#include "ui/charts/LineChartModel.h"

class ChartModule;
class QValueAxis;

class LineChart : public ChartWidget, public LineChartModel, private LineChartHost {
    Q_OBJECT
public:
    explicit LineChart(QWidget* parent = nullptr);
    LineChart(QWidget* parent, const ChartModule& module);
    ~LineChart() override;

    QPointF ValueToScreen(QPointF value) const;
    QPointF ScreenToValue(QPointF screen) const;
    // Qt's axes, to read the ranges the series are laid out in (for tests; null without the
    // module); the chart alone sets them.
    const QValueAxis* AxisX() const;
    const QValueAxis* AxisY() const;
    // Whether an axis shows its labels, its line and its grid (both do at first).
    void SetAxisShown(ChartAxis axis, bool shown);
    bool IsAxisShown(ChartAxis axis) const;
    QFont AxisLabelFont(ChartAxis axis) const;
    // The horizontal axis's labels as drawn, in widget pixels.
    std::vector<ChartAxisLabel> HorizontalLabels() const;
    // Measures the vertical axis's labels anew: the labels of a new range keep the room
    // measured for an earlier one, and are cut with "..." where they need more.
    void RemeasureAxisLabels();
    int SeriesReplaceCount() const;  // for the benchmark and tests
    // Drawn over other widgets: no background of its own, and the pointer passes through.
    void SetOverlay();
    // The plot fixed at this place in the chart's coordinates (those of PlotArea's scene).
    void PinPlotArea(const QRectF& area);

protected:
    void Apply(const QStringList& changed, bool viewChanged) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    LineChartBackend* Lines() const { return static_cast<LineChartBackend*>(Backend()); }
    QStringList Names() const override { return CategoryNames(); }
    const ChartCategory* CategoryOf(const QString& name) const override { return Category(name); }
    const std::vector<QPointF>& DrawnPoints(const ChartCategory& category) const override;
    ChartRange Range(ChartAxis axis) const override { return VisibleRange(axis); }
    int LabelSize(ChartAxis axis, bool main) const override { return main ? MainLabelSize(axis) : SubLabelSize(axis); }
    QString Hovered() const override { return HoveredLine(); }
    void PlotPlaced(const QRectF& area) override { SetPlotArea(area); }
    void PointerAt(QPointF widget) override { PointerMoved(widget); }
    void PointerGone() override { PointerLeft(); }
    bool Key(int key) override { return ScrollKey(key); }

    bool _xShown = true, _yShown = true;  // without the module
};

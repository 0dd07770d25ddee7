#pragma once
// The line chart on Qt Charts: each category is a line series (with a scatter series for its
// points and an area series for its fill when its look asks for them); the state and the
// pointer's answers live in the front (LineChart), and every applied batch replaces each
// changed series' points once. The series hold only the points of the horizontal window (and
// one beyond each side, so lines run to the edges): Qt Charts lays out every point it holds on
// each view change, so a long scrolled chart would cost in proportion to its whole length.
// Qt Charts lays the series and the vertical axis out, but the chart paints the series, the
// grid and the axis lines itself (QtLineChartPaint.cpp): Qt Charts' painting costs most of a
// scroll step. It also draws the horizontal axis's labels and reserves their room, Qt's
// horizontal axis staying hidden (QtLineChartAxes.cpp): Qt Charts re-made and measured them on
// every scroll step.
#include "ui/charts/qt/QtChartView.h"
#include <QHash>
#include <QMargins>
#include <optional>

class ChartPaintLayer;
class QAreaSeries;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

class QtLineChart final : public QtChartView<LineChartBackend> {
public:
    QtLineChart(QWidget* parent, LineChartHost& host, const ChartLook& look);


    void Apply(const QStringList& changed, bool viewChanged) override;
    void Restyle(const QString& name) override;
    void SetAxisShown(ChartAxis axis, bool shown) override;
    bool IsAxisShown(ChartAxis axis) const override;
    QFont AxisLabelFont(ChartAxis axis) const override;
    std::vector<ChartAxisLabel> HorizontalLabels() const override;
    // Measures the vertical axis's labels anew: Qt Charts keeps the room it measured for the
    // labels of an earlier range and elides the new ones ("...") that need more.
    void RemeasureAxisLabels() override;
    int SeriesReplaceCount() const override { return _replaces; }
    const QValueAxis* AxisX() const override { return _axisX; }
    const QValueAxis* AxisY() const override { return _axisY; }
    void SetOverlay() override;
    void PinPlotArea(const QRectF& area) override;

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Indexes [first, last) of the points a series holds.
    struct Slice {
        int first = -1, last = -1;
        bool operator==(const Slice&) const = default;
    };
    struct Series {
        QLineSeries* line = nullptr;
        QScatterSeries* points = nullptr;
        QAreaSeries* area = nullptr;
        QLineSeries* areaUpper = nullptr;  // the area's own copies of the curves it spans
        QLineSeries* areaLower = nullptr;
        Slice lineSlice, pointSlice, upperSlice, lowerSlice;
    };
    // What the chart paints, in the order Qt Charts would stack it.
    enum class Layer { Line, Points, Area };
    struct Painted {
        QString name;
        Layer layer;
    };
    Slice SliceOf(const std::vector<QPointF>& points) const;
    bool SlicesChanged(const QString& name) const;
    Series& SeriesOf(const QString& name);
    void Draw(const QString& name);
    void DrawArea(const QString& name, Series& s, const ChartCategory& c);
    void DrawAxes();
    // The vertical axis's range and round step, the step wide enough for the plot's height;
    // true when the step changed.
    bool DrawVerticalSteps();
    std::optional<double> VerticalStep(ChartRange range);
    void DrawHorizontalAxis(ChartRange range);
    void Relayout();
    void MeasureLaidOutRoom();
    void ReserveLabelRoom();
    void PlaceLabels();
    void StampPoints(QScatterSeries* series, const ChartPointStyle& style) const;
    void SyncPlotArea();
    void PaintSeries(QPainter* painter) const;
    void PaintLine(QPainter* painter, const QLineSeries* line) const;
    void PaintPoints(QPainter* painter, const QScatterSeries* points) const;
    void PaintArea(QPainter* painter, const Series& s) const;
    void PaintGrid(QPainter* painter) const;
    QPointF Plotted(QPointF value) const;
    QRectF LineClip() const;

    LineChartHost& _host;
    QValueAxis* _axisX = nullptr;
    QValueAxis* _axisY = nullptr;
    bool _xShown = true;
    std::vector<double> _xGrid;
    std::vector<ChartTick> _xTicks;  // the labelled ones; at: the tick's value
    ChartAxisLabels _xLabels;
    std::vector<ChartAxisLabel> _xPlaced;
    QFont _yLabelFont;  // the font _yLabelGap was measured in
    double _yLabelGap = 0;
    QMargins _margins;  // the chart's own, without the labels' room
    QMarginsF _laidOutRoom;
    QHash<QString, Series> _series;
    std::vector<Painted> _painted;
    ChartPaintLayer* _gridLayer = nullptr;
    ChartPaintLayer* _seriesLayer = nullptr;
    int _replaces = 0;
};

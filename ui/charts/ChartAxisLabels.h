#pragma once
// The horizontal axis's division labels of a line chart, drawn by the chart itself: Qt Charts
// re-creates and measures every label of an axis on each change of its range, most of a scroll
// step. They look and sit as Qt Charts' own do: measured as its text items measure them, cut
// with "..." where a label's share of the axis is too narrow, centred under their ticks on
// whole pixels, a cut label that runs into the one before it left out. Room() is the space
// Qt Charts reserves for them around the plot.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

struct ChartTick {
    double at = 0;  // x in chart coordinates
    QString text;
};

// The ticks of an axis from `anchor` in steps of `step`, every one from low to high, as Qt
// Charts places a dynamic axis's ticks; none for a step that would give over a thousand.
std::vector<double> ChartTickValues(double low, double high, double step, double anchor);

struct ChartAxisLabel {
    QString text;
    QRectF rect;  // chart coordinates
};

class ChartAxisLabels {
public:
    // The gap between the plot's bottom and the labels.
    static constexpr double Padding = 4;

    void SetFont(const QFont& font);
    const QFont& Font() const { return _font; }

    // Beyond each side of the plot (the first and last labels stand out by half their width)
    // and below it.
    struct Space {
        double side = 0, below = 0;
    };
    Space Room(const std::vector<ChartTick>& ticks);
    // The labels shown for `ticks` under a plot whose bottom is at `bottom`, on an axis that
    // may use `axisLeft` to `axisRight`.
    std::vector<ChartAxisLabel> Layout(const std::vector<ChartTick>& ticks, double bottom, double axisLeft,
                                       double axisRight);
    void Paint(QPainter* painter, const std::vector<ChartAxisLabel>& labels, const QColor& color) const;

private:
    QSizeF Measure(const QString& text);
    QString Cut(const QString& text, double width);

    QFont _font;
    QHash<QString, QSizeF> _sizes;
};

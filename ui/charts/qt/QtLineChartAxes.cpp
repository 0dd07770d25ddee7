// The line chart's axes: Qt's vertical axis set to round steps, the horizontal axis's ticks
// and labels the chart draws itself, and the room the labels take around the plot.
#include "ui/charts/qt/QtLineChart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QTextDocument>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// Round steps (1, 2 or 5 times a power of ten), about six a view; none for an empty range.
std::optional<double> RoundStep(ChartRange range)
{
    const double raw = (range.high - range.low) / 6;
    if (!(raw > 0) || !std::isfinite(raw)) return std::nullopt;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    return raw / power < 1.5 ? power : raw / power < 3.5 ? 2 * power : raw / power < 7.5 ? 5 * power : 10 * power;
}

// The round step after `step`: 1 to 2, 2 to 5, 5 to 10 (times the same power of ten).
double NextRoundStep(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = std::round(step / power);
    return (mantissa < 2 ? 2 : mantissa < 5 ? 5 : 10) * power;
}

// The least room between two vertical ticks that keeps Qt Charts from cutting their labels to
// "...": as tried, a little more than a label's text item with a text item's own margin.
double LabelGap(const QFont& font)
{
    QTextDocument document;  // the default margin, a text item's
    document.setDefaultFont(font);
    document.setPlainText(QStringLiteral("0"));
    return document.size().height() + 2;
}

const char* FormatOf(double step) { return step >= 1 ? "%.0f" : step >= 0.1 ? "%.1f" : "%.2f"; }
}

void QtLineChart::DrawAxes()
{
    DrawHorizontalAxis(_host.Range(ChartAxis::Horizontal));
    QValueAxis* axis = _axisY;
    QFont labels = axis->labelsFont();
    if (labels.pixelSize() != _host.LabelSize(ChartAxis::Vertical, true)) {
        labels.setPixelSize(_host.LabelSize(ChartAxis::Vertical, true));
        axis->setLabelsFont(labels);
    }
    QFont title = axis->titleFont();
    if (title.pixelSize() != _host.LabelSize(ChartAxis::Vertical, false)) {
        title.setPixelSize(_host.LabelSize(ChartAxis::Vertical, false));
        axis->setTitleFont(title);
    }
    DrawVerticalSteps();
}

std::optional<double> QtLineChart::VerticalStep(ChartRange range)
{
    std::optional<double> step = RoundStep(range);
    const double plot = chart()->plotArea().height();
    if (!step || !(plot > 0)) return step;
    // Qt Charts cuts every vertical label to "..." when their ticks lie closer than a label
    // needs: a short plot takes a wider round step, so that each label shows its number.
    if (_yLabelFont != _axisY->labelsFont()) {
        _yLabelFont = _axisY->labelsFont();
        _yLabelGap = LabelGap(_yLabelFont);
    }
    const double span = range.high - range.low;
    while (*step * plot / span < _yLabelGap && *step < span) step = NextRoundStep(*step);
    return step;
}

bool QtLineChart::DrawVerticalSteps()
{
    const ChartRange range = _host.Range(ChartAxis::Vertical);
    QValueAxis* axis = _axisY;
    const double before = axis->tickInterval();
    // Each setter only when its value changes: some relay the whole chart out even for the
    // same value, which a scroll step would pay for every time.
    auto setRange = [&] {
        if (axis->min() != range.low || axis->max() != range.high) axis->setRange(range.low, range.high);
    };
    if (const std::optional<double> step = VerticalStep(range)) {
        // Qt Charts makes a label for every tick at each change: a wider range takes its wider
        // step first, a narrower one its range first, so that no moment holds thousands of
        // ticks (a view widened from 20 sessions to 2,000 made 1,000 labels on the way).
        const bool widening = axis->tickType() != QValueAxis::TicksDynamic || *step > axis->tickInterval();
        if (!widening) setRange();
        if (widening && axis->tickInterval() != *step) axis->setTickInterval(*step);
        if (axis->tickType() != QValueAxis::TicksDynamic) axis->setTickType(QValueAxis::TicksDynamic);
        const double anchor = std::ceil(range.low / *step) * *step;
        if (axis->tickAnchor() != anchor) axis->setTickAnchor(anchor);
        if (axis->tickInterval() != *step) axis->setTickInterval(*step);
        if (widening) setRange();
        const QString format = QLatin1String(FormatOf(*step));
        if (axis->labelFormat() != format) axis->setLabelFormat(format);
    } else {
        setRange();
    }
    return axis->tickInterval() != before;
}

void QtLineChart::DrawHorizontalAxis(ChartRange range)
{
    if (_axisX->min() != range.low || _axisX->max() != range.high) _axisX->setRange(range.low, range.high);
    QFont font = _xLabels.Font();
    font.setPixelSize(_host.LabelSize(ChartAxis::Horizontal, true));
    _xLabels.SetFont(font);
    _xGrid.clear();
    _xTicks.clear();
    if (const std::optional<double> step = RoundStep(range)) {
        _xGrid = ChartTickValues(range.low, range.high, *step, std::ceil(range.low / *step) * *step);
        // Labels as Qt Charts gives a dynamic axis: its printf format on each tick, but none on
        // a last tick that adding up the steps carried a rounding error past the range.
        const char* format = FormatOf(*step);
        for (double v : _xGrid)
            if (v <= range.high) _xTicks.push_back({v, QString::asprintf(format, v)});
    }
}

void QtLineChart::MeasureLaidOutRoom()
{
    // What Qt Charts' layout took around the plot besides the margins it was laid out with
    // (the margins in force now): the vertical axis, the room for that axis's end labels. A
    // chart too small for its margins gets a squeezed plot that tells nothing (and taking it
    // would widen the margins further each time): the last measure stays.
    const QRectF plot = chart()->plotArea();
    const QRectF outer = chart()->rect().marginsRemoved(QMarginsF(chart()->margins()));
    const QMarginsF room(plot.left() - outer.left(), plot.top() - outer.top(), outer.right() - plot.right(),
                         outer.bottom() - plot.bottom());
    if (!plot.isValid() || std::min({room.left(), room.top(), room.right(), room.bottom()}) < 0) return;
    _laidOutRoom = room;
}

void QtLineChart::Relayout()
{
    // Laid out now rather than when the event loop comes to it: the labels' room follows from
    // Qt Charts' layout, and the plot is where it stays before the batch's listeners run.
    if (QGraphicsLayout* layout = chart()->layout()) layout->activate();
    MeasureLaidOutRoom();
    ReserveLabelRoom();
}

void QtLineChart::ReserveLabelRoom()
{
    QMargins m = _margins;
    if (_xShown) {
        // As Qt Charts lays its axes out: each side of the plot takes the most any axis asks
        // for there, so the labels add only what the rest of the layout leaves short.
        const ChartAxisLabels::Space room = _xLabels.Room(_xTicks);
        auto extra = [](double wanted, double taken) { return int(std::lround(std::max(0.0, wanted - taken))); };
        m.setLeft(m.left() + extra(room.side, _laidOutRoom.left()));
        m.setRight(m.right() + extra(room.side, _laidOutRoom.right()));
        m.setBottom(m.bottom() + extra(room.below, _laidOutRoom.bottom()));
    }
    if (chart()->margins() == m) return;
    chart()->setMargins(m);
    if (QGraphicsLayout* layout = chart()->layout()) layout->activate();
}

void QtLineChart::PlaceLabels()
{
    _xPlaced.clear();
    if (!_xShown) return;
    std::vector<ChartTick> at = _xTicks;
    for (ChartTick& t : at) t.at = Plotted({t.at, 0}).x();
    // The axis may use the chart's width inside its own margins.
    const QRectF axis = chart()->rect().marginsRemoved(QMarginsF(_margins));
    _xPlaced = _xLabels.Layout(at, chart()->plotArea().bottom(), axis.left(), axis.right());
}

void QtLineChart::SetAxisShown(ChartAxis axis, bool shown)
{
    if (axis == ChartAxis::Vertical) {
        _axisY->setVisible(shown);
    } else {
        _xShown = shown;
    }
    Relayout();
    SyncPlotArea();
}

bool QtLineChart::IsAxisShown(ChartAxis axis) const { return axis == ChartAxis::Vertical ? _axisY->isVisible() : _xShown; }

QFont QtLineChart::AxisLabelFont(ChartAxis axis) const
{
    return axis == ChartAxis::Vertical ? _axisY->labelsFont() : _xLabels.Font();
}

std::vector<ChartAxisLabel> QtLineChart::HorizontalLabels() const
{
    std::vector<ChartAxisLabel> labels = _xPlaced;
    const QPointF offset(mapFromScene(QPointF(0, 0)));
    for (ChartAxisLabel& l : labels) l.rect.translate(offset);
    return labels;
}

void QtLineChart::RemeasureAxisLabels()
{
    const QString format = _axisY->labelFormat();
    _axisY->setLabelFormat(format + QLatin1Char(' '));
    _axisY->setLabelFormat(format);
    Relayout();
}

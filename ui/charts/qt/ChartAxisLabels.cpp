#include "ui/charts/ChartAxisLabels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {
const QString Ellipsis = QStringLiteral("...");
// Qt Charts' text items keep half a pixel around their text; its layout leaves this much
// between the labels and the chart's edge beyond them.
constexpr double TextMargin = 0.5;
constexpr double LayoutSpacing = 9;
}

std::vector<double> ChartTickValues(double low, double high, double step, double anchor)
{
    std::vector<double> ticks;
    if (!(step > 0) || !(high > low) || (high - low) / step > 1000) return ticks;
    double value = anchor + std::ceil((low - anchor) / step) * step;
    for (; value <= high + step * 1e-9; value += step) ticks.push_back(value);
    return ticks;
}

void ChartAxisLabels::SetFont(const QFont& font)
{
    if (font == _font) return;
    _font = font;
    _sizes.clear();
}

QSizeF ChartAxisLabels::Measure(const QString& text)
{
    const auto it = _sizes.constFind(text);
    if (it != _sizes.cend()) return *it;
    // Measured as a text item measures its document, so that labels take the room they took
    // as Qt Charts' items.
    QTextDocument document;
    document.setDocumentMargin(TextMargin);
    document.setDefaultFont(_font);
    document.setPlainText(text);
    const QSizeF size = document.size();
    _sizes.insert(text, size);
    return size;
}

QString ChartAxisLabels::Cut(const QString& text, double width)
{
    if (Measure(text).width() <= width) return text;
    // The longest start of the text that fits with "..." after it, at least one character.
    for (qsizetype keep = text.size() - 1; keep >= 1; --keep) {
        const QString cut = text.left(keep) + Ellipsis;
        if (Measure(cut).width() <= width) return cut;
    }
    return Ellipsis;
}

ChartAxisLabels::Space ChartAxisLabels::Room(const std::vector<ChartTick>& ticks)
{
    double widest = Measure(Ellipsis).width();
    double tallest = Measure(Ellipsis).height();
    if (!ticks.empty()) {
        widest = std::max({widest, Measure(ticks.front().text).width(), Measure(ticks.back().text).width()});
        for (const ChartTick& t : ticks) tallest = std::max(tallest, Measure(t.text).height());
    }
    return {widest / 2 + LayoutSpacing, tallest + Padding + 1 + LayoutSpacing};
}

std::vector<ChartAxisLabel> ChartAxisLabels::Layout(const std::vector<ChartTick>& ticks, double bottom,
                                                    double axisLeft, double axisRight)
{
    std::vector<ChartAxisLabel> labels;
    if (ticks.empty()) return labels;
    const double share = (axisRight - axisLeft) / double(ticks.size()) - 2 * Padding;
    double taken = 0;  // the right edge of the last label shown
    for (const ChartTick& t : ticks) {
        const QString text = Cut(t.text, share);
        const QSizeF size = Measure(text);
        const QPointF at(std::round(t.at - size.width() / 2), bottom + Padding);
        const bool overlaps = at.x() < taken && text == Ellipsis;
        if (overlaps || at.x() < axisLeft - 1 || at.x() - 1 > axisRight) continue;
        labels.push_back({text, QRectF(at, size)});
        taken = at.x() + size.width();
    }
    return labels;
}

void ChartAxisLabels::Paint(QPainter* painter, const std::vector<ChartAxisLabel>& labels, const QColor& color) const
{
    if (labels.empty()) return;
    painter->save();
    painter->setFont(_font);
    painter->setPen(color);
    // Where a text item puts its line: past its margin, the baseline on a whole pixel.
    const double baseline = std::ceil(TextMargin + QFontMetricsF(_font).ascent());
    for (const ChartAxisLabel& l : labels)
        painter->drawText(QPointF(l.rect.x() + 2 * TextMargin, l.rect.y() + baseline), l.text);
    painter->restore();
}

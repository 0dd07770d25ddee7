/*
 * Sizes the widget to the line it draws. SetPoints keeps the ends in the parent's pixels and
 * paintEvent shifts them into its own.
 */
#include "stats/session/DashLine.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace {
constexpr int Margin = 2;  // room for the pen's width on either side
}

DashLine::DashLine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DashLine"));
    // Lets the mouse reach the chart beneath, so the line does not interrupt the hover.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DashLine::SetPoints(QPointF from, QPointF to)
{
    _from = from;
    _to = to;
    // The ends may come in either order, and a vertical line alone would have no width. From
    // (10,50) to (10,20) gives a rectangle at (8,18), 4 wide and 34 high.
    const QRectF span = QRectF(from, to).normalized().adjusted(-Margin, -Margin, Margin, Margin);
    setGeometry(span.toAlignedRect());
    update();
}

void DashLine::SetGradient(const QGradientStops& stops)
{
    _stops = stops;
    update();
}

void DashLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF a = _from - QPointF(pos()), b = _to - QPointF(pos());
    QLinearGradient g(a, b);
    g.setStops(_stops);
    QPen pen(QBrush(g), 1);
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawLine(a, b);
}

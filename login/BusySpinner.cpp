/*
 * Paints a faint full ring with a stronger arc over it, and a repeating timer turns the arc. The
 * timer runs only between the show and hide events, so a hidden spinner asks for no repaints.
 */
#include "login/BusySpinner.h"

#include "engine/widgets/Palette.h"

#include <QPainter>

BusySpinner::BusySpinner(QWidget* parent, int size, QColor color)
    : QWidget(parent),
      _color(color.isValid() ? color : Palette::Accent())
{
    setFixedSize(size, size);
    setObjectName("BusySpinner");
    // Turning is decoration only, so a plain timer on the main loop is enough.
    _turn.setInterval(16);
    QObject::connect(&_turn, &QTimer::timeout, this, [this] {
        // Steps of 8 degrees every 16 ms make a full turn in 45 ticks, about 0.72 seconds.
        _angle = (_angle + 8) % 360;
        update();
    });
}

void BusySpinner::showEvent(QShowEvent*) { _turn.start(); }
void BusySpinner::hideEvent(QHideEvent*) { _turn.stop(); }

void BusySpinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int pen = std::max(2, width() / 8);
    const QRectF r = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    QColor track = _color;
    track.setAlpha(45);
    p.setPen(QPen(track, pen, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(r);
    p.setPen(QPen(_color, pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise when positive, so the negated
    // angle turns clockwise.
    p.drawArc(r, -_angle * 16, 100 * 16);
}

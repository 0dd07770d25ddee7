/*
 * Draws a solid core over a ring that widens as it fades. Each paint derives the ring from the
 * clock through Phase, not from a count of ticks, so a late timer doesn't slow the pulse. Showing
 * starts the timer that asks for repaints and hiding stops it.
 */
#include "ui/steps/PulseCircle.h"

#include "engine/core/Time.h"

#include <QPainter>
#include <QTimerEvent>

#include <cmath>

namespace {
// A repaint every frame of a 60 Hz display is enough for the ring; it only runs while shown.
constexpr int kRepaintMs = 16;
}

PulseCircle::PulseCircle(QWidget* parent) : Button(QString(), parent)
{
    setObjectName(QStringLiteral("PulseCircle"));
    // Twice the core's diameter, because the ring's radius grows towards twice the core's radius.
    const int side = TourStyles::Pulse().size * 2;
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

double PulseCircle::Phase(double seconds, double period)
{
    // The negated test also catches a NaN period, which `period <= 0` would let through.
    if (!(period > 0)) return 0;
    const double phase = std::fmod(seconds, period) / period;
    // fmod keeps the sign of `seconds`: -0.5 with a period of 2 gives -0.25, which becomes 0.75.
    return phase < 0 ? phase + 1 : phase;
}

void PulseCircle::paintEvent(QPaintEvent*)
{
    const PulseStyle& style = TourStyles::Pulse();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double phase = Phase(Time::RealtimeSinceStartup(), style.period);
    QColor ring = style.ring;
    ring.setAlphaF(ring.alphaF() * (1 - phase));
    const double coreRadius = style.size / 2.0;
    const double ringRadius = coreRadius * (1 + phase);
    p.setBrush(ring);
    p.drawEllipse(centre, ringRadius, ringRadius);
    p.setBrush(style.core);
    p.drawEllipse(centre, coreRadius, coreRadius);
}

void PulseCircle::showEvent(QShowEvent* event)
{
    Button::showEvent(event);
    if (!_timer) _timer = startTimer(kRepaintMs);
}

void PulseCircle::hideEvent(QHideEvent* event)
{
    Button::hideEvent(event);
    if (_timer) killTimer(_timer);
    // Zero marks the timer as stopped, so the next show starts a new one.
    _timer = 0;
}

void PulseCircle::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == _timer) update();
    else Button::timerEvent(event);
}

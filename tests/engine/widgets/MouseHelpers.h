/*
 * Turns a point in a widget's own coordinates into a mouse or wheel event for the native window of
 * its top-level widget. The target only fixes the point, so a child lying there receives the event
 * instead. The top-level widget must already have its native window, since windowHandle() is null
 * before that.
 */
#pragma once
// Synthetic pointer input sent to the window, so Qt routes it as it routes real input:
// the widget under the point, enter and leave, propagation to parents and the press grab.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace Mouse {
// `button` is the one that changes and `held` the set still down afterwards: a left press passes
// left for both, a release passes left and none.
inline void Send(QWidget* target, QPoint local, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWidget* top = target->window();
    const QPoint inWindow = target->mapTo(top, local);
    QMouseEvent e(type, QPointF(inWindow), QPointF(inWindow), QPointF(top->mapToGlobal(inWindow)), button, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(top->windowHandle(), &e);
}
inline void Move(QWidget* target, QPoint local, Qt::MouseButtons held = Qt::NoButton)
{
    Send(target, local, QEvent::MouseMove, Qt::NoButton, held);
}
inline void Press(QWidget* target, QPoint local)
{
    Send(target, local, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
}
inline void Release(QWidget* target, QPoint local)
{
    Send(target, local, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}
inline void Click(QWidget* target, QPoint local)
{
    Move(target, local);
    Press(target, local);
    Release(target, local);
}
inline void Click(QWidget* target) { Click(target, target->rect().center()); }
inline void Wheel(QWidget* target, QPoint local, int notches)
{
    QWidget* top = target->window();
    const QPoint inWindow = target->mapTo(top, local);
    // Qt counts 120 units per wheel notch, so 2 notches give 240.
    QWheelEvent e(QPointF(inWindow), QPointF(top->mapToGlobal(inWindow)), QPoint(), QPoint(0, notches * 120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(top->windowHandle(), &e);
}
}

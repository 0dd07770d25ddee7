#pragma once
// Keys as a person gives them to a form: Tab through the frame's key state, and a key sent to
// the focused control as the keyboard would send it there.
#include "engine/input/Input.h"
#include "engine/widgets/Selectable.h"

#include <QApplication>
#include <QKeyEvent>

#include <functional>

// Tab down for one frame and up for the next, each frame run by `step`.
inline void PressTab(const std::function<void()>& step)
{
    Input::InjectKeyDown(Qt::Key_Tab);
    step();
    Input::InjectKeyUp(Qt::Key_Tab);
    step();
}

inline void SendKeyTo(Selectable* selected, Qt::Key key)
{
    QWidget* target = selected->KeyboardTarget();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : QString());
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

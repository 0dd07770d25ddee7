#pragma once
// With SHOT_DIR set (a run under a display), a test saves its window as drawn, for a look;
// `frame` steps one frame of the test's clock.
#include <QApplication>
#include <QString>
#include <QWidget>

#include <functional>

inline void ShotOnRequest(QWidget* window, const QString& stem, const std::function<void()>& frame)
{
    const QString dir = qEnvironmentVariable("SHOT_DIR");
    if (dir.isEmpty() || !window) return;
    for (int i = 0; i < 3; ++i) {
        frame();
        QApplication::processEvents();
    }
    window->grab().save(dir + "/" + stem + ".png");
}

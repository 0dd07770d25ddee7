/*
 * Counts FrameEnded signals down with a counter shared by the busy check and the slot. At zero it
 * grabs the window, saves it and quits, whether or not the save worked.
 */
#include "app/Screenshot.h"

#include "engine/core/FrameDriver.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <memory>

void ScheduleScreenshot(QWidget* window, const QString& path, int frames)
{
    auto remaining = std::make_shared<int>(frames);
    // Turns null if the window is destroyed during the countdown; nothing is then grabbed.
    QPointer<QWidget> target(window);
    // Frames are counted: they keep coming until then, idle screen or not.
    FrameDriver::Get().AddBusyCheck([remaining] { return *remaining > 0; });
    QObject::connect(&FrameDriver::Get(), &FrameDriver::FrameEnded, qApp, [remaining, target, path] {
        if (--*remaining != 0 || !target) return;
        const bool saved = target->grab().save(path);
        qInfo("Screenshot %s: %s", saved ? "saved" : "NOT saved", qPrintable(path));
        QApplication::quit();
    });
}

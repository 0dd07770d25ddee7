#include "app/Screenshot.h"

#include "engine/core/FrameDriver.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <memory>

void ScheduleScreenshot(QWidget* window, const QString& path, int frames)
{
    auto remaining = std::make_shared<int>(frames);
    QPointer<QWidget> target(window);
    QObject::connect(&FrameDriver::Get(), &FrameDriver::FrameEnded, qApp, [remaining, target, path] {
        if (--*remaining != 0 || !target) return;
        const bool saved = target->grab().save(path);
        qInfo("Screenshot %s: %s", saved ? "saved" : "NOT saved", qPrintable(path));
        QApplication::quit();
    });
}

/*
 * Takes a one-time snapshot of the machine for the device event, joining Qt's own answers with the
 * DeviceFacts readers. Values that cannot be read keep a fallback, so the event is still complete.
 */
#include "core/analytics/AnalyticsEvents.h"

#include "core/analytics/DeviceFacts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>

namespace AnalyticsEvents {

DeviceInfo DeviceInfo::Collect()
{
    DeviceInfo info;
    info.AppVersion = QCoreApplication::applicationVersion();
    info.systemLanguage = DeviceFacts::LanguageName(QLocale::system());
    const BatteryReading battery = DeviceFacts::Battery();
    info.batteryStatus = battery.status;
    info.batteryLevel = battery.level;
    info.operatingSystem =
        QSysInfo::prettyProductName() + " (" + QSysInfo::kernelType() + " " + QSysInfo::kernelVersion() + ")";
    info.deviceName = QSysInfo::machineHostName();
    info.deviceType = "Desktop";
    info.processorType = DeviceFacts::ProcessorName();
    info.systemMemorySize = DeviceFacts::MemoryMegabytes();
    // primaryScreen needs a QGuiApplication; under a plain QCoreApplication the screen sizes stay
    // 0.
    QScreen* screen =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    if (screen) {
        // size() is in device-independent pixels, so 1280x720 at ratio 1.5 is reported as
        // 1920x1080.
        const QSize pixels = screen->size() * screen->devicePixelRatio();
        info.screenWidth = pixels.width();
        info.screenHeight = pixels.height();
    }
    info.graphicsDeviceName = DeviceFacts::GraphicsDeviceName();
    return info;
}

}

/*
 * Sends one Inhibit call to the desktop's screen saver over the session bus, guarded by a flag
 * that lasts for the process.
 */
#include "engine/platform/ScreenSleep.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>

namespace {
bool disabled = false;
}

void ScreenSleep::DisableForThisRun()
{
    if (disabled) return;
    // Set before the bus is tried, so a failed attempt is not repeated and IsDisabled reports that
    // the hold was requested, not that it was granted.
    disabled = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qInfo() << "No session bus: the screen saver cannot be held off";
        return;
    }
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Inhibit"));
    inhibit << QCoreApplication::applicationName() << QStringLiteral("Stereoscopic display in use");
    // The hold lasts as long as our bus connection, which is the rest of the run.
    if (!bus.send(inhibit)) qInfo() << "The screen saver could not be asked to hold off";
}

bool ScreenSleep::IsDisabled() { return disabled; }

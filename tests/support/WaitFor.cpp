/*
 * Alternates between checking a condition and processing Qt events.
 */
#include "tests/support/WaitFor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    // WaitForMoreEvents blocks while nothing happens; this 5 ms tick lets the deadline check run.
    wake.start(5);
    while (!condition()) {
        if (clock.elapsed() >= timeoutMs) return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

/*
 * Quits, minimises or restores the application through Qt's list of top-level windows, looked up
 * afresh on each call.
 */
#include "core/shims/AppWindow.h"

#include <QApplication>
#include <QWidget>

void QuitApp::Quit() { QCoreApplication::quit(); }

QWidget* MinimizeApp::MainWindow()
{
    // The client's own window: not a tool window, tooltip or popup that happens to be up too.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowType() == Qt::Window && widget->isVisible() && !widget->parentWidget()) return widget;
    return nullptr;
}

void MinimizeApp::Minimize()
{
    if (QWidget* window = MainWindow()) window->showMinimized();
}

void MinimizeApp::Maximize()
{
    QWidget* window = MainWindow();
    if (!window) {
        // Reached when no visible window qualifies; the loop runs to its end, so the last
        // minimised window wins.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isWindow() && (widget->windowState() & Qt::WindowMinimized)) window = widget;
    }
    if (!window) return;
    // Only the minimised bit is cleared, so a window that was maximised before comes back
    // maximised.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

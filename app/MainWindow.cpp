/*
 * Restores the window's size at construction and writes later changes back through one single-shot
 * timer. Resizes and window-state changes restart that timer, so a save follows only after 500 ms
 * without another. The full-screen choice waits in a field until ShowAsRemembered, since the
 * constructor shows nothing.
 */
#include "app/MainWindow.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/WindowSettings.h"

#include <QEvent>

MainWindow::MainWindow()
{
    setAttribute(Qt::WA_Hover);  // as a main window has it
    setWindowTitle("VXO Training");
    setMinimumSize(1024, 640);
    const std::optional<RememberedWindow> remembered = WindowSettings::Load();
    resize(remembered ? remembered->resolution : DefaultSize);
    _openFullScreen = remembered && remembered->fullScreen;
    _host = new QWidget(this);
    _host->setObjectName("SceneHost");
    _host->setGeometry(rect());  // the host fills the whole window, as a central widget does
    SceneManager::Get().SetViewHost(_host);
    _remember.setSingleShot(true);
    _remember.setInterval(500);
    connect(&_remember, &QTimer::timeout, this, &MainWindow::Remember);
}

void MainWindow::ShowAsRemembered()
{
    if (_openFullScreen) showFullScreen();
    else show();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manages the host, so it is fitted to the window by hand here.
    _host->setGeometry(rect());
    if (isVisible()) _remember.start();
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible()) _remember.start();
}

void MainWindow::Remember()
{
    RememberedWindow window;
    window.fullScreen = isFullScreen();
    // Full screen is tested first, so a window that is also maximized is stored as
    // FullScreenWindow.
    window.fullScreenMode = isFullScreen() ? "FullScreenWindow" : isMaximized() ? "Maximized" : "Windowed";
    window.useNativeResolution = isFullScreen();
    // The windowed size, so leaving full screen returns to it.
    window.resolution = isFullScreen() || isMaximized() ? normalGeometry().size() : size();
    // normalGeometry can be empty; the current size then stands in for it.
    if (window.resolution.isEmpty()) window.resolution = size();
    WindowSettings::Save(window);
}

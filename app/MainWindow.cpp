#include "app/MainWindow.h"

#include "engine/core/SceneManager.h"

MainWindow::MainWindow()
{
    setWindowTitle("VXO Training");
    setMinimumSize(1024, 640);
    resize(1440, 900);
    _host = new QWidget(this);
    _host->setObjectName("SceneHost");
    setCentralWidget(_host);
    SceneManager::Get().SetViewHost(_host);
}

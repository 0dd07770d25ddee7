#pragma once
// The one window: its centre hosts the scenes and the persistent overlays.
#include <QMainWindow>

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    QWidget* SceneHost() const { return _host; }

private:
    QWidget* _host;
};

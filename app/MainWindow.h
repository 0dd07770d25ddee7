#pragma once
// The one window: its centre hosts the scenes and the persistent overlays. It opens with the
// remembered window settings when there are any (a run that did not quit), else at its
// default size, and remembers its size and full-screen state as they change.
// A plain widget rather than a QMainWindow: the window has no menus, tool bars, docks or status
// bar, and the main-window layout would only map more of Qt Widgets' code at start.
#include <QTimer>
#include <QWidget>

class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize DefaultSize{1440, 900};

    MainWindow();
    QWidget* SceneHost() const { return _host; }
    // Shows the window as remembered (full screen or not).
    void ShowAsRemembered();
    // Writes the window's size and full-screen state now (resizes do it half a second later).
    void Remember();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* _host;
    QTimer _remember;  // folds the resizes of a drag into one write
    bool _openFullScreen = false;
};

// The yardstick of bench/startup.sh: a bare Qt Widgets window of the client's size that quits
// once its first paint is done, as the client quits once its sign-in screen has settled.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
class BareWindow : public QWidget {
protected:
    bool event(QEvent* e) override
    {
        const bool handled = QWidget::event(e);
        if (e->type() == QEvent::Paint && !_quitting) {
            _quitting = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return handled;
    }

private:
    bool _quitting = false;
};
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle("Bare window");
    window.resize(1440, 900);
    window.show();
    return app.exec();
}

#pragma once
// The busy indicator of the login form: an arc that turns while it is shown.
#include <QColor>
#include <QTimer>
#include <QWidget>

class BusySpinner : public QWidget {
public:
    explicit BusySpinner(QWidget* parent = nullptr, int size = 22, QColor color = QColor());

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QTimer _turn;
    QColor _color;
    int _angle = 0;
};

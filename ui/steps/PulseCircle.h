#pragma once
// The pulsing circle on an armed tour target: a round button whose ring grows and fades on
// real time, so it keeps pulsing while game time is stopped.
#include "engine/widgets/Button.h"
#include "ui/theme/TourStyles.h"

class PulseCircle : public Button {
    Q_OBJECT
public:
    explicit PulseCircle(QWidget* parent = nullptr);
    // The ring's phase (0..1) at real time `seconds`.
    static double Phase(double seconds, double period);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int _timer = 0;
};

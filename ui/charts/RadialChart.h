#pragma once
// A ring chart whose first ring fills a share of a full turn. SetFill1 animates from the
// shown fill to a new one over FillDuration seconds of unscaled time with a smooth step,
// reporting (elapsed / duration) x amount every frame and the amount itself at the end.
#include <QColor>
#include <QWidget>

#include <functional>

class RadialChart : public QWidget {
public:
    explicit RadialChart(QWidget* parent = nullptr);

    void SetFill1(float amount, std::function<void(float)> onProgress = {});
    float Fill1() const { return _fill1; }
    bool IsAnimating() const;

    double FillDuration = 1.2;
    QColor RingFrom, RingTo, TrackColor;
    int Thickness = 16;

    QSize sizeHint() const override { return {200, 200}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    float _fill1 = 0;
};

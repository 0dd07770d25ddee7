#pragma once
// A ChartGauge whose steps are spread around a centre: step k is turned by
// -k x (end - start) / steps degrees from the first, which starts at the lower left, so the
// gauge runs clockwise over (end - start) degrees.
#include "ui/charts/ChartGauge.h"

class RadialChartGauge : public ChartGauge {
public:
    explicit RadialChartGauge(QWidget* parent = nullptr, int steps = 25, double startRotation = 0,
                              double endRotation = 270);

    double StartRotation() const { return _startRotation; }
    double EndRotation() const { return _endRotation; }

    QSize sizeHint() const override { return {220, 220}; }

protected:
    void SetupStep(GaugeStep& step, int index) override;
    void paintEvent(QPaintEvent*) override;

private:
    double _startRotation;
    double _endRotation;
};

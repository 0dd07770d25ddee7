#pragma once
// One step of a ChartGauge: its colour and its turn about z in degrees.
#include <QColor>

class GaugeStep {
public:
    void SetRotation(double zRotation) { _rotation = zRotation; }
    void SetColor(const QColor& color) { _color = color; }
    double Rotation() const { return _rotation; }
    QColor Color() const { return _color; }

private:
    QColor _color;
    double _rotation = 0;
};

#pragma once
// The optic-flow cylinder around the arena, swaying along its depth axis on game time.
#include <QVector3D>

class OpticFlowCylinder {
public:
    QVector3D originalPosition;
    QVector3D position;
    float speed = 1;

    void Start(QVector3D at);
    // 0 would stop the sway for good: it is refused (logged) and 1 taken instead.
    void SetOscillationSpeed(float value);
    // t: game seconds since launch.
    void Update(double t);
};

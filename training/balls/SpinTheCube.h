#pragma once
// Turns an object (the idle cube, or a decorative one) about the downward axis.
#include <QQuaternion>

class SpinTheCube {
public:
    float spinningRate = 10;  // degrees per second
    QQuaternion rotation;
    void Update(float dt) { rotation = QQuaternion::fromAxisAndAngle(0, -1, 0, spinningRate * dt) * rotation; }
};

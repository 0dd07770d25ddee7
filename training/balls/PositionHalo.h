#pragma once
// Keeps a ball's halo just behind the ball as seen from the camera.
#include <QVector3D>

class PositionHalo {
public:
    float offset = 0.5f;
    QVector3D position;
    // P the ball's world position, K the camera's.
    void UpdatePosition(QVector3D ball, QVector3D camera) { position = ball + offset * (ball - camera).normalized(); }
};

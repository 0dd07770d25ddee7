#pragma once
// The arena's tilt read back as angles, and the tour stop that follows a drag.
#include <QQuaternion>
#include <QVector3D>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace ArenaRotation {
// Euler angles in degrees (x pitch, y yaw, z roll), each above 180 brought below by 360.
inline QVector3D Normalised(const QQuaternion& q)
{
    QVector3D e = q.toEulerAngles();
    for (int i = 0; i < 3; ++i) {
        if (e[i] < 0) e[i] += 360;  // Qt answers in (−180, 180]; the rule is stated on 0..360
        if (e[i] > 180) e[i] -= 360;
    }
    return e;
}
// The angle in degrees between two rotations; nearly equal ones count as 0.
inline float Angle(const QQuaternion& a, const QQuaternion& b)
{
    const float dot = std::min(std::abs(QQuaternion::dotProduct(a.normalized(), b.normalized())), 1.0f);
    return dot > 1 - 1e-6f ? 0 : qRadiansToDegrees(2 * std::acos(dot));
}
// The next of the four tour stops in the tour's direction from the arena's current tilt.
inline int FindNextClockwiseCubeRotation(const QQuaternion& container)
{
    const QVector3D e = Normalised(container);
    const float x = e.x(), y = e.y();
    if (y > 0 && x > 0) return 0;
    if (y > 0 && x < 0) return 1;
    if (y < 0 && x < 0) return 2;
    return 3;
}
}

/*
 * Holds the arena's geometry as pure functions of an ArenaFrame: ContainerModel tilts the
 * contents, Project carries a point through that tilt and a camera to pixels, and Eyes derives the
 * stereo cameras.
 */
#include "engine/render/ArenaProjection.h"

#include <QVector4D>

namespace ArenaProjection {
QMatrix4x4 ContainerModel(const ArenaFrame& frame)
{
    // Applied to a point from the last line up: centre to origin, rotate, move back.
    QMatrix4x4 m;
    m.translate(frame.boxCentre);
    m.rotate(frame.containerRotation);
    m.translate(-frame.boxCentre);
    return m;
}

QPointF Project(const ArenaFrame& frame, const ArenaCamera& camera, QVector3D arenaPoint, QSize pixels)
{
    const QRectF vp = camera.viewport;
    const float w = float(pixels.width() * vp.width()), h = float(pixels.height() * vp.height());
    const QVector4D clip = camera.ViewProjection(h > 0 ? w / h : 1) * ContainerModel(frame) * QVector4D(arenaPoint, 1);
    if (clip.w() <= 0) return {-1, -1};
    const float x = clip.x() / clip.w(), y = clip.y() / clip.w();
    // Clip y grows upwards, pixel y downwards: in a full 800 by 600 view, (0.5, 0.5) lands at
    // (600, 150).
    return {pixels.width() * vp.x() + (x * 0.5 + 0.5) * w, pixels.height() * (1 - vp.y()) - (y * 0.5 + 0.5) * h};
}

std::pair<ArenaCamera, ArenaCamera> Eyes(const ArenaFrame& frame)
{
    // Two cameras moved apart along the camera's right axis; side by side, each has its half.
    const QVector3D forward = (frame.camera.target - frame.camera.position).normalized();
    // Up +y and forward +z give +x.
    const QVector3D right = QVector3D::crossProduct(frame.camera.up, forward).normalized();
    ArenaCamera left = frame.camera, rightEye = frame.camera;
    left.position -= right * (0.5f * frame.eyeSeparation);
    rightEye.position += right * (0.5f * frame.eyeSeparation);
    if (frame.stereo == ArenaStereo::SideBySide) {
        left.viewport = {0, 0, 0.5, 1};
        rightEye.viewport = {0.5, 0, 0.5, 1};
    }
    return {left, rightEye};
}
}

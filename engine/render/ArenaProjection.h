#pragma once
// Where the arena lands on screen, as the renderer draws it: plain matrix arithmetic, so the
// presenter and the HUD place things over the picture without the drawing code.
#include "engine/render/ArenaFrame.h"

#include <QMatrix4x4>
#include <QPointF>
#include <QSize>
#include <QVector3D>
#include <utility>

namespace ArenaProjection {
// The container's rotation about the box's centre.
QMatrix4x4 ContainerModel(const ArenaFrame& frame);
// Where a point of the arena lands on screen (pixels from the top left); (-1, -1) behind the eye.
QPointF Project(const ArenaFrame& frame, const ArenaCamera& camera, QVector3D arenaPoint, QSize pixels);
// The left and right eye of a stereo picture (each with its half of the view side by side).
std::pair<ArenaCamera, ArenaCamera> Eyes(const ArenaFrame& frame);
}

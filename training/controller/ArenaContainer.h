#pragma once
// The transform of the box the balls move in: the controller's tour, drag and return to rest
// write it, the view draws it. One object shared by both, so what is drawn is what was set.
#include <QQuaternion>

struct ArenaContainer {
    QQuaternion localRotation;  // no rotation: the arena at rest
};

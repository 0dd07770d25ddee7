#pragma once
// The pointer as the arena drag reads it, once per frame: the left button's edges and state
// and the position in pixels with y growing upwards (so a drag up is a positive y). This
// default reads the engine's input, which tests inject by hand; the view's version only
// counts presses made over the arena and knows which ball lies under the pointer.
#include "engine/input/Input.h"

#include <QPointF>

class ArenaPointer {
public:
    virtual ~ArenaPointer() = default;
    virtual bool Pressed() const { return Input::GetMouseButtonDown(Qt::LeftButton); }
    virtual bool Released() const { return Input::GetMouseButtonUp(Qt::LeftButton); }
    virtual bool Held() const { return Input::GetMouseButton(Qt::LeftButton); }
    virtual QPointF Position() const
    {
        const QPoint p = Input::MousePosition();
        return {double(p.x()), -double(p.y())};
    }
    virtual bool OverBall() const { return false; }
};

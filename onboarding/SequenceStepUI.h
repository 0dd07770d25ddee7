#pragma once
// What the tour player asks of a step view: reveal the step it was filled with, and hide it
// before the player moves on. Both are tasks the view runs on itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

#include <functional>

class SequenceStepUI : public Behaviour {
    Q_OBJECT
public:
    virtual Task RenderStart(bool isPlayAnimation) = 0;
    virtual Task RenderEnd(std::function<void()> callback) = 0;
};

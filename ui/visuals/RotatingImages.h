#pragma once
// A slideshow of its children: one shown at a time, cross-fading to the next every
// SlideDuration seconds of game time (2 s fades).
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

class RotatingImages : public Behaviour {
    Q_OBJECT
public:
    float SlideDuration = 5;
    int currentSlide = 0;

    void NextSlide();

protected:
    void Start() override;

private:
    Task Cycle();
};

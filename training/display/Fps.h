#pragma once
// A frame-rate label for trying out the scene: "FPS :" and the rounded rate twice a second,
// "Pause" while the time scale is not 1. Drawn at (5, 40), 100 × 25 pixels, in red, when placed.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

#include <QString>

class Fps : public Behaviour {
    Q_OBJECT
public:
    QString label;
    float count = 0;
    // The label's text for a frame time (seconds) at a time scale.
    static QString LabelFor(float timeScale, float frameTime);

protected:
    void Start() override { StartTask(Run()); }

private:
    Task Run();
};

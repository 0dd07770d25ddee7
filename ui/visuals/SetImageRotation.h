#pragma once
// Turns its image upside down relative to before (an arrow that flips with its panel).
#include "engine/core/Behaviour.h"

class SetImageRotation : public Behaviour {
    Q_OBJECT
public:
    void SetRotation180(bool toggle);
};

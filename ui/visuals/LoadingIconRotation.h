#pragma once
// A spinner: its image turns Speed degrees per real second, also while the game is paused.
#include "engine/core/Behaviour.h"

class LoadingIconRotation : public Behaviour {
    Q_OBJECT
public:
    float Speed = 200;

protected:
    void Update() override;
};

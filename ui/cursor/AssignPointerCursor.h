#pragma once
// Gives every control under its widget a hover cursor when it starts.
#include "engine/core/Behaviour.h"

class AssignPointerCursor : public Behaviour {
protected:
    void Start() override;
};

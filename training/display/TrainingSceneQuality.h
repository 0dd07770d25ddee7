#pragma once
// Marks a scene whose picture the quality components look after; it does nothing itself.
#include "engine/core/Behaviour.h"

class TrainingSceneQuality : public Behaviour {
    Q_OBJECT
};

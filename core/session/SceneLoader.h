#pragma once
// Plain scene buttons.
#include "engine/core/Behaviour.h"

#include <QString>

class SceneLoader : public Behaviour {
public:
    SceneLoader() = default;

    void LoadScene(const QString& sceneName);
    void LoadEndUserDashScene();
    // Programmed training: sets the launch mode first.
    void LoadTrainingScene();
};

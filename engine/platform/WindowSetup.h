#pragma once
// Makes the next launch open the default window: at quit it deletes the window's remembered
// settings (WindowSettings). It lives on an object of its own that survives scene changes.
#include "engine/core/Behaviour.h"

class WindowSetup : public Behaviour {
    Q_OBJECT
public:
    // Creates the surviving object "WindowSetup" with this component.
    static WindowSetup* Install();

    void OnApplicationQuit() override;
};

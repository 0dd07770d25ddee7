/*
 * Puts the component on its own persistent object, whose quit handler clears the remembered window
 * state.
 */
#include "engine/platform/WindowSetup.h"

#include "engine/core/EngineObject.h"
#include "engine/platform/WindowSettings.h"

WindowSetup* WindowSetup::Install()
{
    auto* object = new EngineObject(QStringLiteral("WindowSetup"));
    Engine::DontDestroyOnLoad(object);
    return Engine::AddComponent<WindowSetup>(object);
}

void WindowSetup::OnApplicationQuit() { WindowSettings::Delete(); }

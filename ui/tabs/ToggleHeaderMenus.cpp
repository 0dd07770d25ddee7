/*
 * Turning a toggle on turns the others off and shows the blocker.
 */
#include "ui/tabs/ToggleHeaderMenus.h"

#include "engine/core/EngineObject.h"

void ToggleHeaderMenus::Start()
{
    for (int i = 0; i < int(_toggles.size()); ++i) {
        if (!_toggles[i]) continue;
        _toggles[i]->onValueChanged.AddListener(this, [this, i](bool on) {
            // Ignoring "off" keeps the SetIsOn(false) calls in ToggleMenus from starting another
            // round.
            if (on) ToggleMenus(i);
        });
    }
}

void ToggleHeaderMenus::ToggleMenus(int index)
{
    for (int i = 0; i < int(_toggles.size()); ++i)
        if (i != index && _toggles[i]) _toggles[i]->SetIsOn(false);
    if (_blocker) Engine::SetActive(_blocker, true);
}

#include "core/insider/DebugTrigger.h"

#include "engine/core/EngineObject.h"

void DebugTrigger::SetActive(bool value)
{
    if (!_container) {
        IsActive = false;
        return;
    }
    Engine::SetActive(_container, value);
    IsActive = !_container->isHidden();
}

/*
 * Reuses the widget's existing component or adds one; a null widget gives null.
 */
#include "engine/widgets/PointerEvents.h"

#include "engine/core/EngineObject.h"

PointerEvents* PointerEvents::On(QWidget* widget)
{
    if (!widget) return nullptr;
    if (auto* e = Engine::GetComponent<PointerEvents>(widget)) return e;
    return Engine::AddComponent<PointerEvents>(widget);
}

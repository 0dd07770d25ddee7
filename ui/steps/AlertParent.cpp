/*
 * Combines the children's IsActive flags into one icon, rechecking the list whenever a child
 * reports.
 */
#include "ui/steps/AlertParent.h"

#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"

void AlertParent::Start()
{
    // Replaces a callback the child got through Init.
    for (const auto& child : _alertChildren)
        if (child) child->_onStateChange = WhileAlive(this, [this] { Check(); });
}

void AlertParent::Check()
{
    bool any = false;
    for (const auto& child : _alertChildren) any = any || (child && child->IsActive);
    if (_icon) Engine::SetActive(_icon, any);
}

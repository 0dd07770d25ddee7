#include "ui/steps/AlertParent.h"

#include "engine/core/EngineObject.h"

void AlertParent::Start()
{
    QPointer<AlertParent> self(this);
    for (const auto& child : _alertChildren)
        if (child)
            child->_onStateChange = [self] {
                if (self) self->Check();
            };
}

void AlertParent::Check()
{
    bool any = false;
    for (const auto& child : _alertChildren) any = any || (child && child->IsActive);
    if (_icon) Engine::SetActive(_icon, any);
}

#pragma once
// Flips a check box from elsewhere (a label or an icon beside it); the box then raises its own
// change notice.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>

class ToggleToggle : public Behaviour {
    Q_OBJECT
public:
    QPointer<::Toggle> _Toggle;

    void Toggle()
    {
        if (_Toggle) _Toggle->SetIsOn(!_Toggle->IsOn());
    }
};

#pragma once
// Put on a screen object whose contents read the organisation record: each time the object
// is shown the data store (when one lives) reads the record again.
#include "engine/core/Behaviour.h"

class RefreshOrgInfoOnEnable : public Behaviour {
    Q_OBJECT

protected:
    void OnEnable() override;
};

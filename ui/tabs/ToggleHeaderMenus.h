#pragma once
// Keeps at most one header menu toggle on and shows a blocker behind the open menu (what the
// blocker does when clicked is the screen's).
#include "engine/core/Behaviour.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>
#include <vector>

class ToggleHeaderMenus : public Behaviour {
public:
    std::vector<QPointer<Toggle>> _toggles;
    QPointer<QWidget> _blocker;

    void ToggleMenus(int index);

protected:
    void Start() override;
};

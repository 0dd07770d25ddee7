#pragma once
// Colours the "Label" of each check box among its children by the box's state, and keeps
// doing so on every change.
#include "engine/core/Behaviour.h"

#include <QColor>

class RadioGroupFadeItem : public Behaviour {
    Q_OBJECT
public:
    QColor _selectedColor;
    QColor _unselectedColor;

    void Init();
};

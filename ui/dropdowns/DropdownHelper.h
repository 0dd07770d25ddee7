#pragma once
// Placeholder handling for a plain list dropdown: either the chosen value's label or the
// placeholder text shows.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Dropdown.h"

#include <QPointer>

class DropdownHelper : public Behaviour {
public:
    QPointer<QWidget> Label;
    QPointer<QWidget> Placeholder;
    QPointer<::Dropdown> Dropdown;

    void ResetPlaceholder(bool reset);
    bool IsValueSelected() const;
    QString GetTextValue() const;
};

#pragma once
// Turns a dropdown's arrow while its list is open; an attached calendar that is still open
// keeps it turned after the list closes.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"

#include <QPointer>

class ArrowDropdownRotation : public Behaviour {
public:
    QPointer<::Dropdown> Dropdown;  // defaults to the dropdown it sits on
    QPointer<Image> ArrowImage;
    QPointer<QWidget> Calendar;

    bool IsOpen() const { return dropdownOpen; }

protected:
    void Start() override;
    void Update() override;
    bool WantsFrames() const override { return false; }  // follows the dropdown

private:
    bool dropdownOpen = false;
};

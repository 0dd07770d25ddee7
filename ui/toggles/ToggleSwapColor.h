#pragma once
// Tints graphics by the state of the check box it sits on.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Toggle.h"
#include "ui/theme/ControlColors.h"

#include <QPointer>
#include <vector>

class ToggleSwapColor : public Behaviour {
    Q_OBJECT
public:
    std::vector<QPointer<Graphic>> _graphics;
    QColor _colorOn = ControlColors::SwapOn();
    QColor _colorOff = ControlColors::SwapOff();

    void SwapColor(bool toggle);

protected:
    void Awake() override;

private:
    QPointer<Toggle> _toggle;
};

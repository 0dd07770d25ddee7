#pragma once
// A graphic in one of two colours by a flag.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Graphic.h"

#include <QColor>
#include <QPointer>

class ColorBoolSwitch : public Behaviour {
    Q_OBJECT
public:
    QPointer<Graphic> graphic;  // the one it sits on when unset
    QColor color1;
    QColor color2;

    void ToggleColor(bool toggle);

protected:
    void Awake() override;
};

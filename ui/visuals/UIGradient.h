#pragma once
// A two-colour gradient along an angle over an image (dashboard backgrounds).
#include "engine/core/Behaviour.h"
#include "engine/widgets/Image.h"

#include <QColor>
#include <QPointer>

class UIGradient : public Behaviour {
    Q_OBJECT
public:
    QColor Color1;
    QColor Color2;
    float Angle = 0;
    bool IgnoreAutomaticRecolor = false;  // keeps its colours when the dashboard theme loads

    // Draws the gradient on the image it sits on.
    void Apply();

protected:
    void Awake() override { Apply(); }
};

#pragma once
// A whole number in red when negative, green otherwise (a change against last week).
#include "engine/core/Behaviour.h"

#include <QColor>

class RedGreenText : public Behaviour {
    Q_OBJECT
public:
    QColor RedColor;
    QColor GreenColor;

protected:
    void Start() override;
};

#pragma once
// A percentage beside a slider in one of three texts: below 25, 25 up to 100, and 100 or more
// (which keeps its own text).
#include "engine/core/Behaviour.h"
#include "engine/widgets/Label.h"

#include <QPointer>

class SliderPercentLabel : public Behaviour {
    Q_OBJECT
public:
    QPointer<Label> Slider;
    QPointer<Label> Slider100;
    QPointer<Label> Slider0;

    void SetSlider(float value);

protected:
    void Start() override;
};

#pragma once
// A count shown as a bar and a number: any count above 0 fills at least a quarter of the bar,
// 0 leaves it empty with the number in the empty colour.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/theme/ControlColors.h"

#include <QPointer>

class SliderWidget : public Behaviour {
    Q_OBJECT
public:
    QPointer<Slider> _slider;
    QPointer<Label> _label;
    QColor _defaultColor = ControlColors::CountDefault();
    QColor _emptyColor = ControlColors::CountEmpty();
    float _minimumSliderValue = 0.25f;

    void SetValue(int currentValue, int maxValue);
};

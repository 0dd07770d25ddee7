#include "ui/sliders/SliderWidget.h"

#include <algorithm>

void SliderWidget::SetValue(int currentValue, int maxValue)
{
    // A real quotient (a whole-number one shows 50 of 100 as the minimum), and no maximum
    // counts as full for any count.
    float filled = 0;
    if (currentValue != 0)
        filled =
            maxValue > 0 ? std::clamp(float(double(currentValue) / double(maxValue)), _minimumSliderValue, 1.0f) : 1.0f;
    if (_slider) _slider->SetNormalizedValue(filled);
    if (_label) {
        _label->SetText(QString::number(currentValue));
        _label->SetColor(currentValue == 0 ? _emptyColor : _defaultColor);
    }
}

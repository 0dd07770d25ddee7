/*
 * Writes the value as a percentage and shows one of the three labels by threshold, first from the
 * slider on the same host.
 */
#include "ui/sliders/SliderPercentLabel.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Slider.h"

#include <cmath>

void SliderPercentLabel::Start()
{
    if (auto* own = qobject_cast<::Slider*>(Host())) SetSlider(own->Value());
}

void SliderPercentLabel::SetSlider(float value)
{
    // Truncated, not rounded, so 99.9 reads 99% rather than 100%.
    const QString percent = QString::number(static_cast<long long>(std::trunc(value))) + u'%';
    if (Slider) Slider->SetText(percent);
    if (Slider0) Slider0->SetText(percent);
    if (Slider0) Engine::SetActive(Slider0, value < 25);
    if (Slider) Engine::SetActive(Slider, value >= 25 && value < 100);
    if (Slider100) Engine::SetActive(Slider100, value >= 100);
}

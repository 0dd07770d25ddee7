/*
 * Mirrors the slider into the text by listening to its change event; the step methods only set the
 * slider and leave the text to that event.
 */
#include "ui/sliders/SliderValueUpdate.h"

#include "engine/platform/CultureFormat.h"

#include <QLocale>

void SliderValueUpdate::Awake()
{
    if (!VX_slider) return;
    _listener = VX_slider->onValueChanged.AddListener(this, [this](float) { SetSliderValue(); });
    // Shows the starting value without waiting for a change.
    SetSliderValue();
}

void SliderValueUpdate::SetSliderValue()
{
    if (VX_slider && textComponent)
        textComponent->SetText(CultureFormat::Composite(QStringLiteral("{0}"), {VX_slider->Value()}, QLocale()));
}

void SliderValueUpdate::ChangeSlider(float h)
{
    if (VX_slider) VX_slider->SetValue(h);
}

void SliderValueUpdate::incrementSlider(float h)
{
    if (VX_slider) VX_slider->SetValue(VX_slider->Value() + h);
}

void SliderValueUpdate::decrementSlider(float h)
{
    if (VX_slider) VX_slider->SetValue(VX_slider->Value() - h);
}

void SliderValueUpdate::OnDisabled()
{
    if (VX_slider && _listener) VX_slider->onValueChanged.RemoveListener(_listener);
    // Cleared so that a later call, such as the one from OnDestroy, removes nothing.
    _listener = 0;
}

void SliderValueUpdate::OnDestroy() { OnDisabled(); }

#pragma once
// Writes a slider's value into a text (the current culture's general number format) whenever
// it changes, and steps the slider from buttons.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

#include <QPointer>

class SliderValueUpdate : public Behaviour {
    Q_OBJECT
public:
    QPointer<Slider> VX_slider;
    QPointer<Label> textComponent;

    void SetSliderValue();
    void ChangeSlider(float h);
    void incrementSlider(float h);
    void decrementSlider(float h);
    // Stops following the slider (its own listener only: others keep theirs).
    void OnDisabled();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Event<float>::Id _listener = 0;
};

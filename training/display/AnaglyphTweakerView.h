#pragma once
// The anaglyph settings screen's widgets, as AnaglyphTweaker::Build makes them over the arena:
// the preset list, the ball colour and wall sliders, the three buttons, the black fade and the
// cancel confirmation. The AnaglyphTweaker is made from a built view and holds it.
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"

#include <QPointer>
#include <QWidget>

class PopupConfirm;

struct AnaglyphTweakerView {
    QPointer<Dropdown> _presetDropdown;
    QPointer<Button> _cancelBtn, _applyBtn, _restoreDefault;
    QPointer<Slider> _redSlider, _greenSlider, _blueSlider, _wallsSlider;
    QPointer<PopupConfirm> _popupConfirm;
    QPointer<QWidget> _blackFade;  // covers the arena until the screen starts
    QPointer<QWidget> _overlay;    // the screen itself
};

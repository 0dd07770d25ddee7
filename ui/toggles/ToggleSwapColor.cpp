/*
 * Subscribes to the host's check box in Awake and recolours the live graphics on each change;
 * before that they keep their own colours.
 */
#include "ui/toggles/ToggleSwapColor.h"

#include <QDebug>

void ToggleSwapColor::Awake()
{
    _toggle = qobject_cast<Toggle*>(Host());
    if (!_toggle) {
        qCritical().noquote() << "ToggleSwapColor couldn't find Toggle";
        return;
    }
    _toggle->onValueChanged.AddListener(this, [this](bool on) { SwapColor(on); });
}

void ToggleSwapColor::SwapColor(bool toggle)
{
    for (const auto& g : _graphics)
        if (g) g->SetColor(toggle ? _colorOn : _colorOff);
}

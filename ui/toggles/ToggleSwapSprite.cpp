/*
 * Subscribes to the host's check box in Start; the image keeps its own sprite until the first
 * change or direct SwapSprite call.
 */
#include "ui/toggles/ToggleSwapSprite.h"

#include <QDebug>

void ToggleSwapSprite::Start()
{
    toggle = qobject_cast<::Toggle*>(Host());
    if (!toggle) {
        qCritical().noquote() << "ToggleSwapSprite couldn't find Toggle";
        return;
    }
    toggle->onValueChanged.AddListener(this, [this](bool on) { SwapSprite(on); });
}

void ToggleSwapSprite::SwapSprite(bool on)
{
    if (Image) Image->SetSprite(on ? SpriteOn : SpriteOff);
}

#include "ui/toggles/ToggleSwapSprite.h"

#include <QDebug>

void ToggleSwapSprite::Start()
{
    toggle = qobject_cast<::Toggle*>(Host());
    if (!toggle) {
        qCritical().noquote() << "ToggleSwapSprite couldn't find Toggle";
        return;
    }
    QPointer<ToggleSwapSprite> self(this);
    toggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->SwapSprite(on);
    });
}

void ToggleSwapSprite::SwapSprite(bool on)
{
    if (Image) Image->SetSprite(on ? SpriteOn : SpriteOff);
}

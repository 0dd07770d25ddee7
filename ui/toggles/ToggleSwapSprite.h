#pragma once
// Swaps an image's sprite by the state of the check box it sits on.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"

#include <QPixmap>
#include <QPointer>

class ToggleSwapSprite : public Behaviour {
    Q_OBJECT
public:
    QPixmap SpriteOn;
    QPixmap SpriteOff;
    QPointer<::Image> Image;
    QPointer<::Toggle> toggle;

    void SwapSprite(bool on);

protected:
    void Start() override;
};

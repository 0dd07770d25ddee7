#pragma once
// Letterboxes the arena camera to 16:9 on narrower screens (bars above and below); on wider
// screens the viewport is left as it is.
#include "engine/core/Behaviour.h"

#include <QPointer>
#include <QRectF>
#include <QSize>
#include <optional>

class ArenaPresenter;

class AspectRatioEnforcer : public Behaviour {
    Q_OBJECT
public:
    QPointer<ArenaPresenter> cam;
    // The viewport for a screen, none when it is to stay as it is.
    static std::optional<QRectF> Letterbox(QSize screen);

protected:
    void Update() override;
};

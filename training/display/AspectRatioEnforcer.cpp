#include "training/display/AspectRatioEnforcer.h"

#include "engine/render/IArenaView.h"
#include "training/view/ArenaPresenter.h"

#include <QWidget>

std::optional<QRectF> AspectRatioEnforcer::Letterbox(QSize screen)
{
    if (screen.height() <= 0) return std::nullopt;
    // In single precision a 16:9 screen gives exactly 1, so it is never letterboxed by a hair.
    const float a = (float(screen.width()) / float(screen.height())) / 1.7777778f;
    if (a >= 1) return std::nullopt;
    return QRectF(0, (1 - double(a)) / 2, 1, double(a));
}

void AspectRatioEnforcer::Update()
{
    IArenaView* view = cam ? cam->View() : nullptr;
    if (!view || !view->Widget()) return;
    if (const auto viewport = Letterbox(view->Widget()->size())) cam->Viewport = *viewport;
}

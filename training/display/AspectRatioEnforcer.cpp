#include "training/display/AspectRatioEnforcer.h"

#include "engine/render/IArenaView.h"
#include "training/view/ArenaPresenter.h"

#include <QWidget>

std::optional<QRectF> AspectRatioEnforcer::Letterbox(QSize screen)
{
    if (screen.height() <= 0) return std::nullopt;
    const double a = (double(screen.width()) / double(screen.height())) / 1.7777778;
    if (a >= 1) return std::nullopt;
    return QRectF(0, (1 - a) / 2, 1, a);
}

void AspectRatioEnforcer::Update()
{
    IArenaView* view = cam ? cam->View() : nullptr;
    if (!view || !view->Widget()) return;
    if (const auto viewport = Letterbox(view->Widget()->size())) cam->Viewport = *viewport;
}

/*
 * Makes its widget accept mouse events, and a Graphic also a raycast target, once the base Awake
 * has run.
 */
#include "core/tables/TableColumnSelectBlocker.h"

#include "engine/widgets/Graphic.h"

void TableColumnSelectBlocker::Awake()
{
    PointerHandler::Awake();
    if (QWidget* w = Widget()) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        if (auto* graphic = qobject_cast<Graphic*>(w)) graphic->SetRaycastTarget(true);
    }
}

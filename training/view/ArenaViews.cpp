/*
 * Asks the module for its view first and builds the notice widget when that returns null.
 */
#include "training/view/ArenaViews.h"

#include "training/view/ArenaUnavailableView.h"

namespace ArenaViews {
IArenaView* Make(QWidget* parent, const ArenaModule& module)
{
    if (IArenaView* view = module.NewView(parent)) return view;
    return new ArenaUnavailableView(parent);
}
}

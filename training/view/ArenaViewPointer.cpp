/*
 * Narrows the plain pointer input to the drawn arena. Both queries go through HasView first, so a
 * presenter that is gone or has no view is not asked about the pointer.
 */
#include "training/view/ArenaViewPointer.h"

#include "training/view/ArenaPresenter.h"

ArenaViewPointer::ArenaViewPointer(ArenaPresenter* presenter) : _presenter(presenter) {}

bool ArenaViewPointer::HasView() const { return _presenter && _presenter->View() && _presenter->HasViewWidget(); }

bool ArenaViewPointer::Pressed() const
{
    if (!ArenaPointer::Pressed()) return false;
    return !HasView() || _presenter->PointerOverView();
}

bool ArenaViewPointer::OverBall() const { return HasView() && _presenter->BallUnderPointer() >= 0; }

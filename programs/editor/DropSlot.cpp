/*
 * Lets a pill land on a slot by pointer or by keyboard, with one acceptance test behind both.
 * OnDrop and the Return key end in DropCarried, which hands the carried record to the subclass's
 * Accept, then clears the shared drag and plays its sound. The hover mark follows the passing
 * pointer or, while the keyboard carries a pill, the focus.
 */
#include "programs/editor/DropSlot.h"

#include "programs/editor/PillDragged.h"

#include <QEvent>
#include <QKeyEvent>

namespace ProgramManager {

void DropSlot::Awake()
{
    PointerHandler::Awake();
    ShowHover(false);
    // Tab passes slots by; a carried pill moves between them (PillDragged::FocusNextSlot).
    if (QWidget* w = Widget()) w->setFocusPolicy(Qt::NoFocus);
}

bool DropSlot::IsAcceptable() const
{
    const PillDragged* dragged = PillDragged::Instance();
    return dragged && !dragged->Data.IsNull() && dragged->DataType == _slotType;
}

void DropSlot::ShowHover(bool on)
{
    if (_hoverImage) _hoverImage->setVisible(on);
}

void DropSlot::OnDragEnter(const PointerEventData&)
{
    if (IsAcceptable()) ShowHover(true);
}

void DropSlot::OnDragExit(const PointerEventData&)
{
    if (IsAcceptable()) ShowHover(false);
}

void DropSlot::OnDrop(const PointerEventData&) { DropCarried(); }

bool DropSlot::DropCarried()
{
    if (!IsAcceptable()) return false;  // a refused drop stores and plays nothing
    // A copy, so the record stays whole even if a callback run by Accept changes the drag.
    const PillRecord record = PillDragged::Instance()->Data;
    QPointer<DropSlot> self(this);
    Accept(record);
    if (self) ShowHover(false);
    CommonDropStep();
    return true;
}

void DropSlot::CommonDropStep()
{
    ShowHover(false);
    if (PillDragged* dragged = PillDragged::Instance()) {
        dragged->Clear();
        dragged->Play();
    }
}

bool DropSlot::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool keyboard = type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::KeyPress;
    // Keys and focus matter here when they hit the slot's own widget during a keyboard carry;
    // otherwise the switch sees None and the base filter gets the event.
    PillDragged* dragged = keyboard && watched == Widget() ? PillDragged::Instance() : nullptr;
    const bool carrying = dragged && dragged->IsCarriedByKeyboard();
    switch (carrying ? event->type() : QEvent::None) {
    case QEvent::FocusIn:
        ShowHover(IsAcceptable());
        if (QWidget* w = Widget()) dragged->UpdatePosition(w->mapToGlobal(w->rect().center()));
        break;
    case QEvent::FocusOut: ShowHover(false); break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Refused: the pill stays picked up, so Tab can take it on to a slot that takes it.
            DropCarried();
            return true;
        case Qt::Key_Escape:
            ShowHover(false);
            dragged->Clear();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Shift+Tab can arrive as Backtab or as Tab with the shift modifier; both pass false.
            // Returning true keeps Qt from moving the focus as well.
            PillDragged::FocusNextSlot(Widget(), key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        default: break;
        }
        break;
    }
    default: break;
    }
    return PointerHandler::eventFilter(watched, event);
}

}  // namespace ProgramManager

/*
 * Raises the pointer events and switches the shared cursor on enter, then back to Default on exit
 * or disable. A flag remembers that an enter got as far as the cursor.
 */
#include "ui/cursor/HoverEvents.h"

#include "engine/widgets/Selectable.h"

#include <QPointer>

void HoverEvents::OnPointerEnter(const PointerEventData&)
{
    // Listeners run first; a false result from Invoke leaves the cursor and the flag as they were.
    if (!PointerEnter.Invoke() || cursorType == PointerCursor::Type::Default) return;
    auto* control = qobject_cast<Selectable*>(Widget());
    if (!control || !control->IsInteractable()) return;
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->SetCursor(cursorType);
    isCursorHovering = true;
}

void HoverEvents::OnPointerExit(const PointerEventData&)
{
    if (!PointerExit.Invoke() || cursorType == PointerCursor::Type::Default) return;
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->SetCursor(PointerCursor::Type::Default);
    isCursorHovering = false;
}

void HoverEvents::OnPointerClick(const PointerEventData&) { PointerClick.Invoke(); }

void HoverEvents::OnDisable()
{
    PointerHandler::OnDisable();
    // Without the flag, disabling an unhovered control would reset a cursor that another control
    // is showing.
    if (!isCursorHovering) return;
    isCursorHovering = false;
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->SetCursor(PointerCursor::Type::Default);
}

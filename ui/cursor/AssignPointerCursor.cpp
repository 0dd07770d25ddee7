/*
 * On start, passes its host to the cursor manager, provided that host is a widget.
 */
#include "ui/cursor/AssignPointerCursor.h"

#include "ui/cursor/PointerCursor.h"

void AssignPointerCursor::Start()
{
    QObject* host = Host();
    if (!host || !host->isWidgetType()) return;
    if (PointerCursor* cursors = PointerCursor::Instance())
        cursors->AssignHoverEventsToChildren(static_cast<QWidget*>(host));
}

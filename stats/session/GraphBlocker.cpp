/*
 * Checks the listed panels first, then the dropdowns, and stops at the first that blocks. Widgets
 * already destroyed read as null and are skipped.
 */
#include "stats/session/GraphBlocker.h"

#include "engine/core/EngineObject.h"

bool GraphBlocker::HasBlockers() const
{
    for (const QPointer<QWidget>& w : _blockersActive)
        if (w && Engine::ActiveInHierarchy(w)) return true;
    for (const QPointer<Dropdown>& d : _blockersDropdown)
        if (d && d->IsExpanded()) return true;
    return false;
}

GraphBlocker* GraphBlocker::Of(const QObject* chart) { return chart ? Engine::GetComponent<GraphBlocker>(chart) : nullptr; }

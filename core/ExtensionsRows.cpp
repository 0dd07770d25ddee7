/*
 * Clears containers and fetches list rows; apart from the other helpers, it is the part that works
 * on widgets.
 */
#include "core/Extensions.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/ListContainer.h"

#include <QWidget>

QWidget* Extensions::PoolFirstChild(ListContainer& list, int index) { return list.Row(index); }

void Extensions::ClearAllChildren(QWidget* container, int nbOfChildrenToKeep, bool keepChildrenAtStart)
{
    if (!container) return;
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const int count = static_cast<int>(children.size());
    // A negative number keeps nothing, and one above the child count keeps everything.
    const int keep = std::clamp(nbOfChildrenToKeep, 0, count);
    // Destruction waits for the end of the frame, so the child count stays put meanwhile.
    if (keepChildrenAtStart) {
        // With five children and two to keep, this destroys 2, 3 and 4; the other branch destroys
        // 0, 1 and 2.
        for (int i = keep; i < count; ++i) Engine::Destroy(children[i]);
    } else {
        for (int i = 0; i < count - keep; ++i) Engine::Destroy(children[i]);
    }
}

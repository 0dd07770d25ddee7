/*
 * Creates the host canvas under the given view at SortOrder and gives its NotificationsManager the
 * inset to keep free.
 */
#include "ui/toasts/ToastLayer.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "ui/toasts/NotificationsManager.h"

void ToastLayer::AddTo(QWidget* view, int topInset)
{
    auto* layer = new Canvas(view, SortOrder);
    layer->setObjectName("ToastLayer");
    Engine::AddComponent<NotificationsManager>(layer)->TopInset = topInset;
}

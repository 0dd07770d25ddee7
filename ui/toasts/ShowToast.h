#pragma once
// Shows a toast, for code that needs nothing else of the toast component: the same as
// NotificationsManager::ShowNotification, without that header (and so without the component
// base and the toast's view, sound and tasks).
#include "ui/toasts/NotificationType.h"

class QString;

namespace Toasts {
void Show(NotificationType type, const QString& message, float duration);
}

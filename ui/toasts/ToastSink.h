#pragma once
// Where NotificationsManager::ShowNotification sends toasts instead of the screen, when one
// is installed (ToastSinkPort::Install): tests record the toasts of code that has no toast
// layer in view. The running program installs none: toasts go to the scene's toast layer.
#include "engine/core/Port.h"
#include "ui/toasts/NotificationType.h"

#include <QString>

class ToastSink {
public:
    virtual ~ToastSink() = default;
    virtual void Show(NotificationType /*type*/, const QString& /*message*/, float /*duration*/) {}
};

using ToastSinkPort = Port<ToastSink>;

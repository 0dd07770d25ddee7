/*
 * Install hands the toast port a shared ToastCallback, whose Show passes each toast on to the
 * stored function; an empty function drops it. Whatever that function captures must live until the
 * port is reset.
 */
#pragma once
// Sends every toast to a test's callback instead of the screen, until ToastSinkPort::Reset().
#include "ui/toasts/ToastSink.h"

#include <functional>
#include <memory>

class ToastCallback : public ToastSink {
public:
    using Callback = std::function<void(NotificationType type, const QString& message, float duration)>;
    explicit ToastCallback(Callback callback) : _callback(std::move(callback)) {}
    void Show(NotificationType type, const QString& message, float duration) override
    {
        if (_callback) _callback(type, message, duration);
    }
    static void Install(Callback callback)
    {
        ToastSinkPort::Install(std::make_shared<ToastCallback>(std::move(callback)));
    }

private:
    Callback _callback;
};

/*
 * Forwards each call to a port or the toast service, looking the port up anew every time and
 * keeping no state here.
 */
#include "core/net/ApiHooks.h"

#include "core/net/ApiSession.h"
#include "ui/toasts/ShowToast.h"
#include "ui/toasts/ToastSink.h"

void ApiHooks::ShowToast(ToastLevel level, const QString& text, float seconds) { Toasts::Show(level, text, seconds); }

void ApiHooks::AddBreadcrumb(const QString& message, const QString& category, BreadcrumbLevel level)
{
    CrashScopePort::Get().AddBreadcrumb(message, category, level);
}

void ApiHooks::SignOut() { ApiSessionPort::Get().SignOut(); }

IApiDataStore* ApiHooks::DataStore() { return ApiSessionPort::Get().DataStore(); }

// The task is moved on, so the caller no longer holds it afterwards.
void ApiHooks::RunTask(Task task) { ApiSessionPort::Get().RunTask(std::move(task)); }

void ApiHooks::Reset()
{
    ApiSessionPort::Reset();
    CrashScopePort::Reset();
    ToastSinkPort::Reset();
}

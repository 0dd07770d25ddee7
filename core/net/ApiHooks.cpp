#include "core/net/ApiHooks.h"

#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"
#include "ui/toasts/NotificationsManager.h"

#include <QDebug>

ApiHooks& ApiHooks::Current()
{
    static ApiHooks hooks;
    return hooks;
}

void ApiHooks::Install(ApiHooks hooks) { Current() = std::move(hooks); }

void ApiHooks::Reset() { Current() = ApiHooks{}; }

void ApiHooks::ShowToast(ToastLevel level, const QString& text, float seconds)
{
    if (Current().showToast) {
        Current().showToast(level, text, seconds);
        return;
    }
    NotificationsManager::ShowNotification(level, text, seconds);
}

void ApiHooks::AddBreadcrumb(const QString& message, const QString& category, BreadcrumbLevel level)
{
    if (Current().addBreadcrumb) {
        Current().addBreadcrumb(message, category, level);
        return;
    }
    qInfo().noquote() << "Breadcrumb (" + category + "): " + message;
}

void ApiHooks::SignOut()
{
    if (Current().signOut) Current().signOut();
    else qWarning("Sign-out requested, but no sign-out is installed");
}

IApiDataStore* ApiHooks::DataStore()
{
    return Current().dataStore ? Current().dataStore() : nullptr;
}

void ApiHooks::RunTask(Task task)
{
    if (Current().runTask) Current().runTask(std::move(task));
    else TaskScheduler::Get().Start(std::move(task), nullptr);
}

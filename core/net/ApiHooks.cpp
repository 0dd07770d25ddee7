#include "core/net/ApiHooks.h"

#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"

#include <QDebug>

namespace {
const char* LevelName(ToastLevel level)
{
    switch (level) {
    case ToastLevel::SUCCESS: return "SUCCESS";
    case ToastLevel::WARNING: return "WARNING";
    case ToastLevel::ERROR: return "ERROR";
    }
    return "?";
}
}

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
    qInfo().noquote() << QString("Toast %1 (%2 s): %3").arg(LevelName(level)).arg(seconds).arg(text);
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

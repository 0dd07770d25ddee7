#pragma once
// What the runner needs from parts installed at start-up: the crash reporter the
// breadcrumbs, DataManager the sign-out, its own address and its RunTask. Toasts go to the
// toolkit's toast service unless a test catches them; breadcrumbs become log lines until a
// reporter is installed.
#include "core/net/IApiDataStore.h"
#include "engine/core/Task.h"
#include "ui/toasts/NotificationType.h"

#include <QString>

#include <functional>

using ToastLevel = NotificationType;
enum class BreadcrumbLevel { Info, Warning, Error };

struct ApiHooks {
    std::function<void(ToastLevel level, const QString& text, float seconds)> showToast;
    std::function<void(const QString& message, const QString& category, BreadcrumbLevel level)> addBreadcrumb;
    // The data store's part of a forced sign-out (dashboard pages, the administrator's record,
    // Logout(false)); the runner loads the login scene itself afterwards.
    std::function<void()> signOut;
    // The persistent data store, for callers that have none at hand (analytics).
    std::function<IApiDataStore*()> dataStore;
    // Starts a task on the data store's long-lived object. Default: an ownerless task, which
    // outlives every scene as well.
    std::function<void(Task task)> runTask;

    static ApiHooks& Current();
    static void Install(ApiHooks hooks);
    static void Reset();

    // Call the installed hook, or fall back as described above.
    static void ShowToast(ToastLevel level, const QString& text, float seconds);
    static void AddBreadcrumb(const QString& message, const QString& category, BreadcrumbLevel level);
    static void SignOut();
    static IApiDataStore* DataStore();
    static void RunTask(Task task);
};

#pragma once
// The runner's calls into the rest of the program, each through its one mechanism: toasts
// through the toolkit's toast service, breadcrumbs through the crash reporter
// (CrashScopePort), the data store, its tasks and the forced sign-out through the session's
// store (ApiSessionPort).
#include "core/data/CrashScope.h"
#include "core/net/IApiDataStore.h"
#include "engine/core/Task.h"
#include "ui/toasts/NotificationType.h"

#include <QString>

using ToastLevel = NotificationType;

struct ApiHooks {
    static void ShowToast(ToastLevel level, const QString& text, float seconds);
    static void AddBreadcrumb(const QString& message, const QString& category, BreadcrumbLevel level);
    static void SignOut();
    static IApiDataStore* DataStore();
    static void RunTask(Task task);
    // Test isolation: back to the defaults of every port above.
    static void Reset();
};

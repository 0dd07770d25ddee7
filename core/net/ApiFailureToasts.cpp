/*
 * Decides what a failed reply sets off, then shows it. React signs out at once where needed and
 * returns the toasts as a list; Show takes that list, showing undelayed toasts directly and
 * handing delayed ones to a separately started task it waits for.
 */
#include "core/net/ApiFailureToasts.h"

#include "core/net/APIUtils.h"
#include "core/net/ApiErrorBody.h"
#include "engine/core/TaskScheduler.h"

#include <algorithm>

namespace {
Task ShowInOrder(std::vector<ApiFailureToasts::Toast> toasts)
{
    for (const auto& toast : toasts) {
        if (toast.delaySeconds > 0) co_await WaitSeconds(toast.delaySeconds);
        ApiHooks::ShowToast(toast.level, toast.text, ApiFailureToasts::Seconds);
    }
}
}

std::vector<ApiFailureToasts::Toast> ApiFailureToasts::React(const HttpReply& reply, const IApiDataStore* store,
                                                             bool overrideErrorMsg)
{
    std::vector<Toast> toasts;
    bool isUserLoggedOut = false;
    const bool refused = reply.statusCode == 401 || reply.statusCode == 403;
    // Without a store or with an empty token there is no session to end, so a 401 goes on to the
    // checks below.
    if (refused && store && !store->GetAccessToken().isEmpty()) {
        APIUtils::LogoutUser();
        isUserLoggedOut = true;
        toasts.push_back({1.0, ToastLevel::ERROR, LoggedOutText});
    }
    // Placed after the refused-token check: a call without toasts still signs out on a 401 and
    // reports it, but skips the "429" check.
    if (overrideErrorMsg) return toasts;

    if (ApiErrorBody::ExceptionMessageOf(reply.body).contains("429")) {
        // A 401 whose message holds "429" signs out once yet queues two toasts; ShowInOrder adds
        // up their delays, so they show after 1 and 2 seconds.
        if (!isUserLoggedOut) APIUtils::LogoutUser();
        toasts.push_back({1.0, ToastLevel::WARNING, BusyText});
    } else {
        toasts.push_back({0, ToastLevel::ERROR, GenericText});
    }
    return toasts;
}

Task ApiFailureToasts::Show(std::vector<Toast> toasts)
{
    const bool delayed = std::any_of(toasts.begin(), toasts.end(), [](const Toast& t) { return t.delaySeconds > 0; });
    if (!delayed) {
        for (const auto& toast : toasts) ApiHooks::ShowToast(toast.level, toast.text, Seconds);
        co_return;
    }
    const TaskHandle shown = TaskScheduler::Get().Start(ShowInOrder(std::move(toasts)), nullptr);
    // GCC 12 destroys a closure inside a co_await operand twice: capture nothing that owns.
    const TaskHandle* handle = &shown;
    co_await WaitWhile([handle] { return handle->IsRunning(); });  // co_await-capture-ok: a plain pointer
}

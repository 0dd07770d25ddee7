#pragma once
// What a failed call does beside its log lines: the sign-out on a refused token or a "429"
// message, and the toasts, in this order: "You have been logged out." one second (game time)
// after a 401/403 sign-out, then the busy-servers warning one second after its sign-out, or
// else the generic error toast at once.
#include "core/net/ApiHooks.h"
#include "core/net/IApiDataStore.h"
#include "engine/core/Task.h"
#include "engine/net/HttpReply.h"

#include <QString>

#include <vector>

class ApiFailureToasts {
public:
    static inline const QString LoggedOutText = QStringLiteral("You have been logged out.");
    static inline const QString BusyText = QStringLiteral("Servers are too busy. Please try again later.");
    static inline const QString GenericText = QStringLiteral("Oops, something went wrong. Please try again later.");
    static constexpr float Seconds = 8;

    struct Toast {
        double delaySeconds = 0;  // game time before it shows
        ToastLevel level = ToastLevel::ERROR;
        QString text;
    };

    // Signs out where the reply calls for it; returns the toasts to show.
    static std::vector<Toast> React(const HttpReply& reply, const IApiDataStore* store, bool overrideErrorMsg);

    // Toasts after a sign-out run on a task of their own: the sign-out replaces the scene, and
    // with it the screen that may own the call, but the user must still be told.
    static Task Show(std::vector<Toast> toasts);
};

#pragma once
// The crash-reporting client's user scope and environment tag. Until a reporter installs its
// sinks they become log lines; the e-mail address never reaches the log.
#include <QString>

#include <functional>

struct CrashScope {
    struct User {
        QString id;
        QString email;
        QString name;
    };
    static inline std::function<void(const User& user)> setUser;
    static inline std::function<void()> clearUser;
    static inline std::function<void(const QString& environment)> setEnvironment;

    static void SetUser(const User& user);
    static void ClearUser();
    static void SetEnvironment(const QString& environment);
};

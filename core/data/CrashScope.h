#pragma once
// The crash-reporting client: its user scope, its environment tag and its breadcrumbs.
// The reporter installs itself through CrashScopePort when it comes; until then (and in
// tests that install nothing) everything becomes a log line, and the e-mail address never
// reaches the log.
#include "engine/core/Port.h"

#include <QString>

enum class BreadcrumbLevel { Info, Warning, Error };

class CrashScope {
public:
    struct User {
        QString id;
        QString email;
        QString name;
    };
    virtual ~CrashScope() = default;
    virtual void SetUser(const User& user);
    virtual void ClearUser();
    virtual void SetEnvironment(const QString& environment);
    virtual void AddBreadcrumb(const QString& message, const QString& category, BreadcrumbLevel level);
};

using CrashScopePort = Port<CrashScope>;

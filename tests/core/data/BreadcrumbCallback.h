#pragma once
// Sends every breadcrumb to a test's callback (user scope and environment keep their log
// lines), until CrashScopePort::Reset().
#include "core/data/CrashScope.h"

#include <functional>
#include <memory>

class BreadcrumbCallback : public CrashScope {
public:
    using Callback = std::function<void(const QString& message, const QString& category, BreadcrumbLevel level)>;
    explicit BreadcrumbCallback(Callback callback) : _callback(std::move(callback)) {}
    void AddBreadcrumb(const QString& message, const QString& category, BreadcrumbLevel level) override
    {
        if (_callback) _callback(message, category, level);
    }
    static void Install(Callback callback)
    {
        CrashScopePort::Install(std::make_shared<BreadcrumbCallback>(std::move(callback)));
    }

private:
    Callback _callback;
};

#pragma once
// Usage events posted to the service and forgotten: no registry entry, no reply handling, no
// toast, no retry. The call runs on the data store's long-lived object, so an event logged
// just before a scene change is still sent.
#include "core/analytics/AnalyticsEvents.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "records/JsonMapping.h"

#include <QString>

class AnalyticsManager {
public:
    static inline const QString EventPath = QStringLiteral("Account/LogEvent&type=");

    template <class T>
    static void LogEvent(const QString& type, const T& data)
    {
        Post(type, QString::fromStdString(ToJsonText(data)));
    }
    static void LogEvent(const QString& type) { Post(type, QStringLiteral("{}")); }

    static void LogDevice();
    static void LogOnboarding(const AnalyticsEvents::OnboardingEvent& evt);

private:
    static void Post(const QString& type, const QString& body);
};

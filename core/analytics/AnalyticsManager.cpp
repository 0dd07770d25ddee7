/*
 * Both named events pass through LogEvent, which turns them into JSON, to Post, which starts the
 * request on the data store.
 */
#include "core/analytics/AnalyticsManager.h"

#include <QDebug>

void AnalyticsManager::LogDevice() { LogEvent("device_info", AnalyticsEvents::DeviceInfo::Collect()); }

void AnalyticsManager::LogOnboarding(const AnalyticsEvents::OnboardingEvent& evt) { LogEvent("onboarding", evt); }

void AnalyticsManager::Post(const QString& type, const QString& body)
{
    IApiDataStore* store = ApiHooks::DataStore();
    if (!store) {
        // Without a data store there is no service address to post to.
        qWarning().noquote() << "Analytics event '" + type + "' dropped: no data store";
        return;
    }
    // The event type completes the path, as in "Account/LogEvent&type=onboarding", while the
    // fields travel in the JSON body.
    ApiHooks::RunTask(APIUtils::RunRequest<QByteArray>(ApiCallType::POST, EventPath + type,
                                                       CallOptions().Json(body).FireAndForget().Store(store), {}));
}

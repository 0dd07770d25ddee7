/*
 * Posts the platform and beta-tester flag to the configured address and publishes the reply
 * through OnFetched. Init returns without waiting; a blank address skips the request, and a
 * failure is logged without notifying subscribers.
 */
#include "core/data/RemoteConfig.h"

#include "core/data/BetaTesterFlag.h"
#include "core/data/DataManager.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "engine/core/WhileAlive.h"

#include <QDebug>

void RemoteConfig::Init()
{
    AppAttributes.platform = QString::fromLatin1(kPlatform);
    AppAttributes.betatester = BetaTesterPort::Get().IsBetaTester();

    const QString url = DataManager::GetStartupSettings().remoteConfigUrl;
    if (url.trimmed().isEmpty()) {
        qInfo("Remote config address is not set; skipping the remote configuration");
        return;
    }

    // Both handlers are bound to this object's life, so a late reply does not touch it once
    // destroyed; the error is logged regardless.
    Task call = APIUtils::RunRequest<Configs>(
        ApiCallType::POST, url, CallOptions().Json(QString::fromStdString(ToJsonText(AppAttributes))).Store(nullptr),
        WhileAlive(this, [this](Configs reply) { OnReply(reply); }),
        [notFetched = WhileAlive(this, [this] { ConfigFetched = false; })](const HttpReply& request) {
            notFetched();
            qCritical().noquote() << "Remote config couldn't be fetched: " + request.errorText;
        });
    // On the data store (installed as the runner's task owner), which outlives every scene.
    ApiHooks::RunTask(std::move(call));
}

// The flag and configuration are set before the event, so subscribers already see the new values.
void RemoteConfig::OnReply(const Configs& reply)
{
    ConfigFetched = true;
    AppConfig = reply;
    OnFetched.Invoke();
}

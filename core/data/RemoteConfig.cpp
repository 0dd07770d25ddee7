#include "core/data/RemoteConfig.h"

#include "core/data/BetaTesterFlag.h"
#include "core/data/DataManager.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"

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

    QPointer<RemoteConfig> self(this);
    Task call = APIUtils::POST_API_Call<Configs>(
        nullptr, url, QString::fromStdString(ToJsonText(AppAttributes)), {},
        [self](Configs reply) {
            if (self) self->OnReply(reply);
        },
        [self](const HttpReply& request) {
            if (self) self->ConfigFetched = false;
            qCritical().noquote() << "Remote config couldn't be fetched: " + request.errorText;
        });
    // On the data store (installed as the runner's task owner), which outlives every scene.
    ApiHooks::RunTask(std::move(call));
}

void RemoteConfig::OnReply(const Configs& reply)
{
    ConfigFetched = true;
    AppConfig = reply;
    OnFetched.Invoke();
}

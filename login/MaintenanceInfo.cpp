#include "login/MaintenanceInfo.h"

#include "core/data/RemoteConfig.h"
#include "core/net/APIUtils.h"
#include "engine/core/EngineObject.h"
#include "login/LoginStore.h"

void MaintenanceInfo::Start()
{
    if (Wrapper) Engine::SetActive(Wrapper, false);
    StartTask(Fetch());
}

Task MaintenanceInfo::Fetch()
{
    co_await WaitUntil([] {
        RemoteConfig* config = RemoteConfig::Instance();
        return config && config->ConfigFetched;
    });
    RemoteConfig* config = RemoteConfig::Instance();
    LoginStore& store = LoginStorePort::Get();
    if (!config || !store.Api()) co_return;
    // On the store: the reply is taken even if the scene changes meanwhile; this task ends
    // with the banner, so a late reply touches nothing of it.
    const ApiResult<QString> text = co_await APIUtils::Get<QString>(config->AppConfig.BasePatchURL + "maintenance.txt",
                                                                    CallOptions().Store(nullptr).OnStore());
    if (!text || text.Value().isEmpty()) co_return;
    if (Text) Text->SetText(text.Value());
    if (Wrapper) Engine::SetActive(Wrapper, true);
}

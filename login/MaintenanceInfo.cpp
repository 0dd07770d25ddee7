#include "login/MaintenanceInfo.h"

#include "core/data/RemoteConfig.h"
#include "core/net/APIUtils.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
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
    // Started on the data store, so the reply is taken even if the scene changes meanwhile.
    auto shown = WhileAlive(this, [this](QString text) {
        if (text.isEmpty()) return;
        if (Text) Text->SetText(text);
        if (Wrapper) Engine::SetActive(Wrapper, true);
    });
    store.RunTask(
        APIUtils::GET_API_Call<QString>(config->AppConfig.BasePatchURL + "maintenance.txt", shown, {}, false, true));
}

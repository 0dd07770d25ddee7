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
    QPointer<MaintenanceInfo> self(this);
    // Started on the data store, so the reply is taken even if the scene changes meanwhile.
    store.RunTask(APIUtils::GET_API_Call<QString>(
        config->AppConfig.BasePatchURL + "maintenance.txt",
        [self](QString text) {
            if (!self || text.isEmpty()) return;
            if (self->Text) self->Text->SetText(text);
            if (self->Wrapper) Engine::SetActive(self->Wrapper, true);
        },
        {}, false, true));
}

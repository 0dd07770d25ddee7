#include "login/InternetConnectionCheck.h"

#include "core/data/DataManager.h"
#include "engine/core/EngineObject.h"
#include "engine/net/HttpClient.h"

InternetConnectionCheck::InternetConnectionCheck() = default;
InternetConnectionCheck::~InternetConnectionCheck() = default;

void InternetConnectionCheck::Start()
{
    if (!_dataManager) _dataManager = DataManager::Instance();
    if (_popup) Engine::SetActive(_popup, false);
    if (!_dataManager) return;
    const DataManager::ConfigType environment = _dataManager->UseConfigType;
    if (environment == DataManager::ConfigType::Local || environment == DataManager::ConfigType::Offline) return;
    StartTask(CheckInternetAvailability());
}

Task InternetConnectionCheck::CheckInternetAvailability()
{
    if (!_http) _http = std::make_unique<HttpClient>();
    for (;;) {
        // The address is read afresh: a configuration switched meanwhile applies now.
        const QString base = _dataManager ? _dataManager->ConfigData.WebserviceURL : QString();
        HttpRequest request = HttpRequest::Get(QUrl(base + "/ping"), HttpDownload::Text);
        request.timeoutMs = pingTimeoutMsOverride > 0 ? pingTimeoutMsOverride : _pingTimeout * 1000;
        auto done = std::make_shared<bool>(false);
        auto online = std::make_shared<bool>(false);
        _http->Send(request, this, [done, online](const HttpReply& reply) {
            *online = reply.Ok() && reply.body == "pong";
            *done = true;
        });
        bool* finished = done.get();
        co_await WaitUntil([finished] { return *finished; });  // co_await-capture-ok: a plain pointer
        _online = *online;
        ++_completed;
        if (_popup) Engine::SetActive(_popup, !_online && !IsForceHide);
        co_await WaitSeconds(_online ? _checkRefreshRateOnline : _checkRefreshRateOffline);
    }
}

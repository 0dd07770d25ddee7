/*
 * Start decides once whether pinging applies. If it does, one endless task sends a ping, waits for
 * the reply, updates the notice and sleeps, so within that loop a ping starts only after the
 * previous one has ended.
 */
#include "login/InternetConnectionCheck.h"

#include "engine/core/EngineObject.h"
#include "engine/net/HttpClient.h"
#include "login/LoginStore.h"

// Defined here because the header only forward-declares HttpClient, and unique_ptr needs the full
// type to destroy it.
InternetConnectionCheck::InternetConnectionCheck() = default;
InternetConnectionCheck::~InternetConnectionCheck() = default;

void InternetConnectionCheck::Start()
{
    LoginStore& store = LoginStorePort::Get();
    const bool hasStore = store.Api() != nullptr;
    if (_popup) Engine::SetActive(_popup, false);
    if (!hasStore || store.IsLocal() || store.IsOffline()) return;
    StartTask(CheckInternetAvailability());
}

Task InternetConnectionCheck::CheckInternetAvailability()
{
    if (!_http) _http = std::make_unique<HttpClient>();
    for (;;) {
        // The address is read afresh: a configuration switched meanwhile applies now.
        const QString base = LoginStorePort::Get().WebserviceURL();
        HttpRequest request = HttpRequest::Get(QUrl(base + "/ping"), HttpDownload::Text);
        // The field counts seconds, the request milliseconds: 5 becomes 5000 unless a positive
        // override is set.
        request.timeoutMs = pingTimeoutMsOverride > 0 ? pingTimeoutMsOverride : _pingTimeout * 1000;
        // Shared flags stay valid for the reply handler even if this task ends first.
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

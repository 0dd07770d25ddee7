#pragma once
// Pings the training service in an endless loop while the login scene is up and shows the
// offline notice while it does not answer "pong". No ping runs in the Local and Offline
// environments. The pings go straight through the transport: no token, no registry, no logs.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class HttpClient;

class InternetConnectionCheck : public Behaviour {
    Q_OBJECT
public:
    QPointer<QWidget> _popup;
    float _checkRefreshRateOnline = 5;
    float _checkRefreshRateOffline = 3;
    int _pingTimeout = 5;
    bool IsForceHide = false;

    InternetConnectionCheck();
    ~InternetConnectionCheck() override;

    Task CheckInternetAvailability();
    bool IsOnline() const { return _online; }
    int CompletedPings() const { return _completed; }
    // Tests shorten the time-out below a second.
    int pingTimeoutMsOverride = 0;

protected:
    void Start() override;

private:
    std::unique_ptr<HttpClient> _http;
    bool _online = true;
    int _completed = 0;
};

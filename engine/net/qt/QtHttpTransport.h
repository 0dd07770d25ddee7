#pragma once
// The transport on Qt's network access manager. TLS is validated by Qt's standard rules;
// errors are never ignored.
#include "engine/net/IHttpTransport.h"

#include <QNetworkAccessManager>
#include <QPointer>

#include <map>

class QNetworkReply;

class QtHttpTransport final : public IHttpTransport {
public:
    explicit QtHttpTransport(Done done) : _done(std::move(done)) {}

    void Start(quint64 id, const HttpWireRequest& request) override;
    void Abort(quint64 id) override;

private:
    struct Running {
        QPointer<QNetworkReply> reply;
        int timeoutMs = 0;
    };

    QNetworkReply* Send(const HttpWireRequest& request);
    void Finish(quint64 id);

    Done _done;
    std::map<quint64, Running> _running;
    QNetworkAccessManager _manager;  // last: its replies go before what their slots use
};

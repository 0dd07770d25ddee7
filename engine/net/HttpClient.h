#pragma once
// The one place that talks to the network. Replies are reported on the main loop through a
// plain callback, exactly once per request, unless the request was cancelled: a cancelled
// request (by Cancel, by destroying its context object, or by destroying the client) runs no
// callback at all. TLS is validated by Qt's standard rules; errors are never ignored.
// The transport comes from the network module, loaded with the first request.
#include "engine/net/IHttpTransport.h"
#include "engine/net/HttpReply.h"
#include "engine/net/HttpRequest.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

using HttpCallback = std::function<void(const HttpReply&)>;

class RequestHandle {
public:
    RequestHandle() = default;
    quint64 Id() const { return _id; }
    bool IsValid() const { return _id != 0; }

private:
    friend class HttpClient;
    explicit RequestHandle(quint64 id) : _id(id) {}
    quint64 _id = 0;
};

class HttpClient {
public:
    // Without a transport (the module does not load) every request fails with `error`.
    using TransportMaker = std::function<std::unique_ptr<IHttpTransport>(IHttpTransport::Done done, QString& error)>;

    HttpClient();
    explicit HttpClient(TransportMaker makeTransport);
    ~HttpClient();  // cancels what is still running
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // `context` may be null; when given, its destruction cancels the request.
    RequestHandle Send(const HttpRequest& request, QObject* context, HttpCallback callback);
    // False when the request already finished or was cancelled.
    bool Cancel(RequestHandle handle);
    void CancelAll();
    bool IsPending(RequestHandle handle) const { return _pending.count(handle.Id()) > 0; }
    int PendingCount() const { return static_cast<int>(_pending.size()); }

private:
    struct Pending {
        QPointer<QObject> context;
        bool hasContext = false;
        QMetaObject::Connection contextWatch;
        HttpCallback callback;
        HttpDownload download = HttpDownload::Bytes;
        QElapsedTimer clock;
    };

    IHttpTransport* Transport();
    void Finish(quint64 id, HttpWireReply wire);

    TransportMaker _makeTransport;
    std::unique_ptr<QObject> _anchor;  // receives the contexts' destruction and late failures
    std::map<quint64, Pending> _pending;
    quint64 _nextId = 1;
    bool _transportMade = false;
    QString _transportError;
    std::unique_ptr<IHttpTransport> _transport;  // last: goes first, while the rest still stands
};

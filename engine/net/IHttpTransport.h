#pragma once
// What HttpClient hands to the network module: one request ready for the wire, and a reply
// read off it. The module holds everything that needs Qt Network, so start-up maps none of it.
#include "engine/net/HttpReply.h"
#include "engine/net/HttpRequest.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <functional>

struct HttpWireRequest {
    HttpVerb verb = HttpVerb::Get;
    QByteArray verbName = "GET";
    QUrl url;
    QList<HttpHeader> headers;  // set in this order: a later one replaces a same-named one
    QByteArray body;            // writes only; sent at most once
    int timeoutMs = 0;          // no bytes for this long fails the request; 0 waits for ever
};

struct HttpWireReply {
    HttpReply reply;  // status, body and headers; errorText and timedOut on a failure
    QUrl requestUrl;  // as last requested (an audio download's file type comes from its path)
    QUrl url;         // where the reply came from, for the log
};

class IHttpTransport {
public:
    // Runs on the main loop, once per started request, never inside Start and never after Abort.
    using Done = std::function<void(quint64 id, HttpWireReply reply)>;

    virtual ~IHttpTransport() = default;
    virtual void Start(quint64 id, const HttpWireRequest& request) = 0;
    virtual void Abort(quint64 id) = 0;
};

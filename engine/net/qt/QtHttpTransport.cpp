#include "engine/net/qt/QtHttpTransport.h"

#include "engine/net/qt/NetModuleEntry.h"
#include "engine/net/qt/SendOnceBody.h"

#include <QNetworkReply>
#include <QNetworkRequest>

void QtHttpTransport::Start(quint64 id, const HttpWireRequest& request)
{
    QNetworkReply* reply = Send(request);
    _running[id] = {reply, request.timeoutMs};
    if (reply->isFinished())  // Qt reports asynchronously, but never report inside Start
        QMetaObject::invokeMethod(
            &_manager, [this, id] { Finish(id); }, Qt::QueuedConnection);
    else QObject::connect(reply, &QNetworkReply::finished, &_manager, [this, id] { Finish(id); });
}

QNetworkReply* QtHttpTransport::Send(const HttpWireRequest& request)
{
    QNetworkRequest net(request.url);
    net.setTransferTimeout(request.timeoutMs > 0 ? request.timeoutMs : 0);
    for (const HttpHeader& header : request.headers) net.setRawHeader(header.name, header.value);
    if (request.verb == HttpVerb::Get) return _manager.get(net);
    // Writes go out at most once: Qt may not buffer (and so rewind) their body.
    auto* once = new SendOnceBody(request.body);
    net.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    net.setHeader(QNetworkRequest::ContentLengthHeader, once->size());
    QNetworkReply* reply = _manager.sendCustomRequest(net, request.verbName, once);
    once->setParent(reply);
    return reply;
}

void QtHttpTransport::Abort(quint64 id)
{
    const auto it = _running.find(id);
    if (it == _running.end()) return;
    const QPointer<QNetworkReply> reply = it->second.reply;
    _running.erase(it);  // first, so the finished signal that abort() sends finds nothing
    if (reply) {
        reply->abort();
        reply->deleteLater();
    }
}

void QtHttpTransport::Finish(quint64 id)
{
    const auto it = _running.find(id);
    if (it == _running.end()) return;
    const Running running = it->second;
    _running.erase(it);
    QNetworkReply* reply = running.reply;
    if (!reply) return;
    reply->deleteLater();

    HttpWireReply wire;
    HttpReply& out = wire.reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    out.statusCode = status.isValid() ? status.toInt() : 0;
    if (reply->isOpen()) out.body = reply->readAll();  // an aborted (timed-out) reply is closed
    for (const auto& [name, value] : reply->rawHeaderPairs()) out.headers.append({name, value});
    out.contentType = reply->rawHeader("Content-Type");
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        // Our own cancellations never get here, so this is the transfer time-out; Qt calls it
        // "Operation canceled", which would mislead whoever reads the log.
        out.timedOut = true;
        out.statusCode = 0;
        out.errorText = QString("Request timed out (no data for %1 ms)").arg(running.timeoutMs);
    } else if (error == QNetworkReply::ContentReSendError) {
        // Qt wanted to send a write again on a new connection; it goes out once only.
        out.errorText = "Connection closed before the reply; not sent again";
    } else if (error != QNetworkReply::NoError) {
        out.errorText = reply->errorString();
    }
    wire.requestUrl = reply->request().url();
    wire.url = reply->url();
    const Done done = _done;  // the reply's owner may destroy this transport
    done(id, std::move(wire));
}

extern "C" IHttpTransport* vxo_net_new_transport(IHttpTransport::Done done)
{
    return new QtHttpTransport(std::move(done));
}

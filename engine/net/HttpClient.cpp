#include "engine/net/HttpClient.h"

#include "engine/net/SendOnceBody.h"

#include <QFileInfo>
#include <QUuid>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <exception>

namespace {
QByteArray EncodedBody(const HttpBody& body, const QByteArray& boundary)
{
    switch (body.kind) {
    case HttpBody::Kind::Form: return body.EncodedForm();
    case HttpBody::Kind::Multipart: return body.EncodedMultipart(boundary);
    default: return body.bytes;
    }
}

QString ExtensionOf(const QUrl& url)
{
    const QString suffix = QFileInfo(url.path()).suffix().trimmed().toLower();
    return suffix.isEmpty() ? QString() : "." + suffix;
}
}

HttpClient::HttpClient() : _manager(std::make_unique<QNetworkAccessManager>()) {}

HttpClient::~HttpClient() { CancelAll(); }

RequestHandle HttpClient::Send(const HttpRequest& request, QObject* context, HttpCallback callback)
{
    const quint64 id = _nextId++;
    Pending& pending = _pending[id];
    pending.clock.start();
    pending.callback = std::move(callback);
    pending.download = request.download;
    pending.timeoutMs = request.timeoutMs;
    pending.hasContext = context != nullptr;
    pending.context = context;
    if (context) {
        pending.contextWatch =
            QObject::connect(context, &QObject::destroyed, _manager.get(), [this, id] { Cancel(RequestHandle(id)); });
    }
    QNetworkReply* reply = Start(request);
    pending.reply = reply;
    if (reply->isFinished())  // Qt reports asynchronously, but never report inside Send
        QMetaObject::invokeMethod(
            _manager.get(), [this, id] { Finish(id); }, Qt::QueuedConnection);
    else QObject::connect(reply, &QNetworkReply::finished, _manager.get(), [this, id] { Finish(id); });
    return RequestHandle(id);
}

QNetworkReply* HttpClient::Start(const HttpRequest& request)
{
    QNetworkRequest net(request.url);
    net.setTransferTimeout(request.timeoutMs > 0 ? request.timeoutMs : 0);
    const HttpBody& body = request.body;
    const bool multipart = body.kind == HttpBody::Kind::Multipart;
    if (!body.contentType.isEmpty() && !multipart) net.setRawHeader("Content-Type", body.contentType);
    for (const HttpHeader& header : request.headers) {
        if (multipart && header.name.compare("Content-Type", Qt::CaseInsensitive) == 0) {
            qWarning("HttpClient: a multipart body keeps its own Content-Type; %s is not sent",
                     header.value.constData());
            continue;
        }
        net.setRawHeader(header.name, header.value);
    }

    if (request.verb == HttpVerb::Get) {
        if (body.kind != HttpBody::Kind::None) qWarning("HttpClient: a GET sends no body");
        return _manager->get(net);
    }
    // Writes go out at most once: Qt may not buffer (and so rewind) their body.
    const QByteArray boundary =
        multipart ? "vxo-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) : QByteArray();
    if (multipart) net.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    auto* once = new SendOnceBody(EncodedBody(body, boundary));
    net.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    net.setHeader(QNetworkRequest::ContentLengthHeader, once->size());
    QNetworkReply* reply = _manager->sendCustomRequest(net, VerbName(request.verb), once);
    once->setParent(reply);
    return reply;
}

bool HttpClient::Cancel(RequestHandle handle)
{
    const auto it = _pending.find(handle.Id());
    if (it == _pending.end()) return false;
    Pending pending = std::move(it->second);
    _pending.erase(it);  // first, so the finished signal that abort() sends finds nothing
    QObject::disconnect(pending.contextWatch);
    if (pending.reply) {
        pending.reply->abort();
        pending.reply->deleteLater();
    }
    return true;
}

void HttpClient::CancelAll()
{
    while (!_pending.empty()) Cancel(RequestHandle(_pending.begin()->first));
}

void HttpClient::Finish(quint64 id)
{
    const auto it = _pending.find(id);
    if (it == _pending.end()) return;
    Pending pending = std::move(it->second);
    _pending.erase(it);  // first, so the callback may send or cancel freely
    QObject::disconnect(pending.contextWatch);
    QNetworkReply* reply = pending.reply;
    if (!reply) return;
    reply->deleteLater();

    HttpReply out;
    out.elapsedMs = pending.clock.elapsed();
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
        out.errorText = QString("Request timed out (no data for %1 ms)").arg(pending.timeoutMs);
    } else if (error == QNetworkReply::ContentReSendError) {
        // Qt wanted to send a write again on a new connection; it goes out once only.
        out.errorText = "Connection closed before the reply; not sent again";
    } else if (error != QNetworkReply::NoError) {
        out.errorText = reply->errorString();
    }

    if (out.errorText.isEmpty()) {
        switch (pending.download) {
        case HttpDownload::Bytes: break;
        case HttpDownload::Text: out.text = QString::fromUtf8(out.body); break;
        case HttpDownload::Image:
            out.image = QImage::fromData(out.body);
            if (out.image.isNull()) out.errorText = "Reply is not a readable image";
            break;
        case HttpDownload::Audio: out.fileExtension = ExtensionOf(reply->request().url()); break;
        }
    }

    if (pending.hasContext && pending.context.isNull()) return;
    if (!pending.callback) return;
    // Taken now: the callback may destroy this client, and its replies with it.
    // Without query and user info: those may hold a token or a signed address's key.
    const QString url = reply->url().toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    try {
        pending.callback(out);
    } catch (const std::exception& e) {
        qCritical("HttpClient: reply callback for %s failed: %s", qPrintable(url), e.what());
    } catch (...) {
        qCritical("HttpClient: reply callback for %s failed", qPrintable(url));
    }
}

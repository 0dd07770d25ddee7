/*
 * Sends requests through a transport made on first use and hands each reply to its callback. Send
 * files a Pending entry under a new id, and WireRequest turns the request into headers and bytes
 * for the transport. The transport's report comes back by id to Finish, which decodes the body and
 * runs the callback. The entry in _pending decides who wins: Cancel and Finish both remove it
 * before doing anything else, so whichever comes second finds nothing and returns.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/NetModule.h"

#include <QFileInfo>
#include <QUuid>

#include <exception>

namespace {
// Kind None ends in the default branch too, where bytes is normally empty.
QByteArray EncodedBody(const HttpBody& body, const QByteArray& boundary)
{
    switch (body.kind) {
    case HttpBody::Kind::Form: return body.EncodedForm();
    case HttpBody::Kind::Multipart: return body.EncodedMultipart(boundary);
    default: return body.bytes;
    }
}

// Only the path counts, so "/a/Clip.MP3?x=1" gives ".mp3"; a path without a suffix gives an empty
// string.
QString ExtensionOf(const QUrl& url)
{
    const QString suffix = QFileInfo(url.path()).suffix().trimmed().toLower();
    return suffix.isEmpty() ? QString() : "." + suffix;
}

HttpWireRequest WireRequest(const HttpRequest& request)
{
    HttpWireRequest wire;
    wire.verb = request.verb;
    wire.verbName = VerbName(request.verb);
    wire.url = request.url;
    wire.timeoutMs = request.timeoutMs;
    const HttpBody& body = request.body;
    const bool multipart = body.kind == HttpBody::Kind::Multipart;
    if (!body.contentType.isEmpty() && !multipart) wire.headers.append({"Content-Type", body.contentType});
    for (const HttpHeader& header : request.headers) {
        if (multipart && header.name.compare("Content-Type", Qt::CaseInsensitive) == 0) {
            qWarning("HttpClient: a multipart body keeps its own Content-Type; %s is not sent",
                     header.value.constData());
            continue;
        }
        wire.headers.append(header);
    }

    if (request.verb == HttpVerb::Get) {
        if (body.kind != HttpBody::Kind::None) qWarning("HttpClient: a GET sends no body");
        return wire;
    }
    // A fresh UUID for each request makes it very unlikely that the boundary turns up inside a
    // part, where it would end that part early.
    const QByteArray boundary =
        multipart ? "vxo-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) : QByteArray();
    if (multipart) wire.headers.append({"Content-Type", "multipart/form-data; boundary=" + boundary});
    wire.body = EncodedBody(body, boundary);
    return wire;
}

// Fills the one extra field the download kind asks for and leaves the bytes in body. An unreadable
// image sets errorText, so the reply fails even with status 200.
void Decode(HttpReply& out, HttpDownload download, const QUrl& requestUrl)
{
    switch (download) {
    case HttpDownload::Bytes: break;
    case HttpDownload::Text: out.text = QString::fromUtf8(out.body); break;
    case HttpDownload::Image:
        out.image = QImage::fromData(out.body);
        if (out.image.isNull()) out.errorText = "Reply is not a readable image";
        break;
    case HttpDownload::Audio: out.fileExtension = ExtensionOf(requestUrl); break;
    }
}
}

HttpClient::HttpClient() : HttpClient(&NetModule::NewTransport) {}

HttpClient::HttpClient(TransportMaker makeTransport)
    : _makeTransport(std::move(makeTransport)), _anchor(std::make_unique<QObject>())
{}

HttpClient::~HttpClient() { CancelAll(); }

// Tries to make the transport once. After a failure the null pointer and _transportError stay, so
// later requests fail without another attempt.
IHttpTransport* HttpClient::Transport()
{
    if (!_transportMade) {
        _transportMade = true;
        _transport = _makeTransport([this](quint64 id, HttpWireReply wire) { Finish(id, std::move(wire)); },
                                    _transportError);
    }
    return _transport.get();
}

RequestHandle HttpClient::Send(const HttpRequest& request, QObject* context, HttpCallback callback)
{
    // Ids start at 1, which keeps 0 free for an invalid handle.
    const quint64 id = _nextId++;
    // Filed before the transport starts, so a report always has an entry to find. References into
    // a std::map stay valid when other entries come and go.
    Pending& pending = _pending[id];
    pending.clock.start();
    pending.callback = std::move(callback);
    pending.download = request.download;
    pending.hasContext = context != nullptr;
    pending.context = context;
    if (context) {
        // With _anchor as the receiver, the connection is dropped when the client goes, and the
        // lambda cannot reach a dead client.
        pending.contextWatch =
            QObject::connect(context, &QObject::destroyed, _anchor.get(), [this, id] { Cancel(RequestHandle(id)); });
    }
    if (IHttpTransport* transport = Transport()) {
        transport->Start(id, WireRequest(request));
    } else {
        HttpWireReply failed;
        failed.reply.errorText = "Network module not loaded: " + _transportError;
        failed.requestUrl = failed.url = request.url;
        // Queued, so the callback does not run inside Send, before the caller has its handle. If
        // the request is cancelled meanwhile, Finish finds no entry.
        QMetaObject::invokeMethod(
            _anchor.get(), [this, id, failed] { Finish(id, failed); }, Qt::QueuedConnection);
    }
    return RequestHandle(id);
}

bool HttpClient::Cancel(RequestHandle handle)
{
    const auto it = _pending.find(handle.Id());
    if (it == _pending.end()) return false;
    Pending pending = std::move(it->second);
    _pending.erase(it);  // first, so a reply the transport still reports finds nothing
    QObject::disconnect(pending.contextWatch);
    // Uses the member and not Transport(), so that cancelling never loads the module.
    if (_transport) _transport->Abort(handle.Id());
    return true;
}

// Starts again from the first entry each time, since Cancel erases it and destroying a callback
// may change the map further.
void HttpClient::CancelAll()
{
    while (!_pending.empty()) Cancel(RequestHandle(_pending.begin()->first));
}

void HttpClient::Finish(quint64 id, HttpWireReply wire)
{
    const auto it = _pending.find(id);
    if (it == _pending.end()) return;
    Pending pending = std::move(it->second);
    _pending.erase(it);  // first, so the callback may send or cancel freely
    QObject::disconnect(pending.contextWatch);

    HttpReply& out = wire.reply;
    out.elapsedMs = pending.clock.elapsed();
    // A failed reply skips decoding: its body stays as raw bytes, and text, image and
    // fileExtension stay empty.
    if (out.errorText.isEmpty()) Decode(out, pending.download, wire.requestUrl);

    // A QPointer is null both when no context was given and when it has died; hasContext tells the
    // two apart.
    if (pending.hasContext && pending.context.isNull()) return;
    if (!pending.callback) return;
    // Taken now: the callback may destroy this client, and its transport with it.
    // Without query and user info: those may hold a token or a signed address's key.
    const QString url = wire.url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    // Exceptions end here because Qt's event loop, which called us, does not support them passing
    // through.
    try {
        pending.callback(out);
    } catch (const std::exception& e) {
        qCritical("HttpClient: reply callback for %s failed: %s", qPrintable(url), e.what());
    } catch (...) {
        qCritical("HttpClient: reply callback for %s failed", qPrintable(url));
    }
}

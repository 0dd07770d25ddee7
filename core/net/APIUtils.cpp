#include "core/net/APIUtils.h"

#include "core/SceneNames.h"
#include "core/net/ApiAddress.h"
#include "core/net/ApiFailureToasts.h"
#include "core/net/ApiHooks.h"
#include "core/net/ApiLog.h"
#include "core/net/ApiReplyOrder.h"
#include "core/net/LogMasking.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpClient.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>

namespace {
std::unique_ptr<HttpClient> g_transport;
std::unique_ptr<QThreadPool> g_readPool;
ApiReplyOrder g_replyOrder;

void Info(const QString& line) { qInfo().noquote() << line; }
void BodyInfo(const QString& line) { qCInfo(lcApiBody).noquote() << line; }
void Error(const QString& line) { qCritical().noquote() << line; }

// Keeps a call's registry entry for exactly as long as the call runs, however it ends
// (handled, dropped, or stopped with the object that ran it).
class RegistryEntry {
public:
    RegistryEntry(qint32 id, const QString& endPoint, bool enter) : _id(id), _entered(enter)
    {
        if (_entered) APIUtils::RunningAPICallsDict.insert(_id, endPoint);
    }
    ~RegistryEntry() { Remove(); }
    RegistryEntry(const RegistryEntry&) = delete;
    RegistryEntry& operator=(const RegistryEntry&) = delete;
    void Remove()
    {
        if (_entered) APIUtils::RunningAPICallsDict.remove(_id);
        _entered = false;
    }

private:
    qint32 _id;
    bool _entered;
};

struct PendingReply {
    bool done = false;
    HttpReply reply;
};

// Callers' code must not end the call: whatever it throws becomes an error line.
template <class F>
void Guarded(const QString& endPoint, F&& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        Error("[" + endPoint + "]: " + QString::fromUtf8(e.what()));
    } catch (...) {
        Error("[" + endPoint + "]: unknown error");
    }
}

QString BodyForLog(const QByteArray& body)
{
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(body);
    if (decode.hasError() || text.contains(QChar(0))) return QString("<%1 bytes>").arg(body.size());
    return text;
}

// Whatever the reader throws is a reply that does not fit, not the end of the call.
ApiReadBody ReadBody(ApiReader read, const QByteArray& body)
{
    try {
        return read(body);
    } catch (const std::exception& e) {
        return {nullptr, "Reply does not parse: " + QString::fromUtf8(e.what())};
    } catch (...) {
        return {nullptr, QStringLiteral("Reply does not parse: unknown error")};
    }
}

HttpRequest BuildRequest(const ApiCall& call, const QUrl& url)
{
    HttpRequest request;
    switch (call.type) {
    case ApiCallType::DELETE: request = HttpRequest::Delete(url); break;
    case ApiCallType::PUT:
        request = HttpRequest::Put(url, HttpBody::Json(call.jsonData.trimmed().isEmpty() ? "{}" : call.jsonData));
        break;
    case ApiCallType::POST:
        if (call.form) request = HttpRequest::Post(url, HttpBody::Form(*call.form));
        else if (call.multipartForm) request = HttpRequest::Post(url, HttpBody::Multipart(*call.multipartForm));
        else request = HttpRequest::Post(url, HttpBody::Raw(call.jsonData.toUtf8(), {}));
        break;
    case ApiCallType::GET: request = HttpRequest::Get(url, call.download); break;
    }
    // A multipart body names its own boundary in its Content-Type.
    if (!call.form && !call.multipartForm && call.contentTypeJson)
        request.SetHeader("Content-Type", "application/json");
    if (!call.accessToken.isEmpty()) request.SetHeader("Authorization", "Bearer " + call.accessToken.toUtf8());
    request.SetHeader("Accept", call.acceptAnything ? "*/*" : "application/json");
    request.SetTimeoutMs(call.timeoutMs > 0 ? call.timeoutMs : APIUtils::DefaultTimeoutMs);
    return request;
}
}

QMap<qint32, QString> APIUtils::RunningAPICallsDict;

const char* APIUtils::CallTypeName(CallTypes type)
{
    switch (type) {
    case CallTypes::GET: return "GET";
    case CallTypes::POST: return "POST";
    case CallTypes::PUT: return "PUT";
    case CallTypes::DELETE: return "DELETE";
    }
    return "?";
}

HttpClient& APIUtils::Transport()
{
    if (!g_transport) {
        g_transport = std::make_unique<HttpClient>();
        // The network manager must go before the application object does.
        qAddPostRoutine([] { g_transport.reset(); });
    }
    return *g_transport;
}

QThreadPool& APIUtils::ReadPool()
{
    if (!g_readPool) {
        g_readPool = std::make_unique<QThreadPool>();
        g_readPool->setMaxThreadCount(2);
        g_readPool->setObjectName(QStringLiteral("ApiReadPool"));
        // Waits for bodies still being read; their results go nowhere.
        qAddPostRoutine([] { g_readPool.reset(); });
    }
    return *g_readPool;
}

void APIUtils::LogoutUser()
{
    ApiHooks::SignOut();
    if (SceneManager::Get().HasScene(SceneNames::Login)) SceneManager::Get().LoadScene(SceneNames::Login);
    else qWarning("LogoutUser: there is no scene \"LoginScene\" to load");
}

ApiCall APIUtils::MakeErasedCall(CallTypes type, const QString& endPoint, CallOptions options)
{
    ApiCall call;
    call.type = type;
    if (options.store) call.dataManager = *options.store;
    else if (!ApiAddress::IsAbsolute(endPoint)) call.dataManager = ApiHooks::DataStore();
    if (options.token) call.accessToken = *options.token;
    else if (call.dataManager) call.accessToken = call.dataManager->GetAccessToken();
    call.endPoint = endPoint;
    call.jsonData = std::move(options.json);
    call.form = std::move(options.form);
    call.multipartForm = std::move(options.multipart);
    call.overrideErrorMsg = !options.toast;
    call.contentTypeJson = options.contentTypeJson;
    call.dontHandleResponse = options.fireAndForget;
    call.timeoutMs = options.timeoutMs;
    return call;
}

namespace {
// Marks the end of a call however it ends (handled, dropped, or stopped with its owner).
struct EndMark {
    std::shared_ptr<bool> ended;
    ~EndMark() { *ended = true; }
};

Task RunMarked(Task call, std::shared_ptr<bool> ended)
{
    EndMark mark{std::move(ended)};
    co_await call;
}

Task WaitForMark(std::shared_ptr<bool> ended)
{
    const bool* const done = ended.get();
    co_await WaitUntil([done] { return *done; });  // co_await-capture-ok: a plain pointer
}
}

Task APIUtils::RunOnStore(Task call)
{
    auto ended = std::make_shared<bool>(false);
    ApiHooks::RunTask(RunMarked(std::move(call), ended));
    return WaitForMark(std::move(ended));
}

ApiCall APIUtils::SignedDownloadCall(const QString& address)
{
    ApiCall call;
    call.type = CallTypes::GET;
    call.endPoint = address;
    call.overrideErrorMsg = true;
    call.contentTypeJson = false;
    call.logReplyBody = false;
    call.logWithoutQuery = true;
    call.download = ApiReplyDelivery<QByteArray>::Download;
    return call;
}

Awaitable<ApiResult<QByteArray>> APIUtils::SignedDownload(const QString& address)
{
    return AwaitBytes(SignedDownloadCall(address));
}

Awaitable<ApiResult<QByteArray>> APIUtils::PlainDownload(const QString& address)
{
    ApiCall call = SignedDownloadCall(address);
    call.registered = false;
    return AwaitBytes(std::move(call));
}

Awaitable<ApiResult<QByteArray>> APIUtils::AwaitBytes(ApiCall call)
{
    using Slot = Awaitable<ApiResult<QByteArray>>::Slot;
    Slot slot = std::make_shared<std::optional<ApiResult<QByteArray>>>();
    call.deliver = [slot](const HttpReply& reply, const QString& url, ApiReadBody& read) {
        return ApiReplyDelivery<QByteArray>::Deliver(
            reply, url, read, [&slot](QByteArray bytes) { *slot = ApiResult<QByteArray>::Success(std::move(bytes)); });
    };
    call.callbackError = [slot](const HttpReply& reply) {
        *slot = ApiResult<QByteArray>::Failed({reply.statusCode, reply.errorText, reply.timedOut, reply.body});
    };
    return Awaitable<ApiResult<QByteArray>>(Run(std::move(call)), std::move(slot),
                                            [] { return ApiResult<QByteArray>::Dropped(); });
}

Task APIUtils::GET_SignedDownload(const QString& address, Callback<QByteArray> callback, ErrorCallback callbackError)
{
    ApiCall call = SignedDownloadCall(address);
    call.callbackError = std::move(callbackError);
    if (callback) {
        call.deliver = [callback = std::move(callback)](const HttpReply& reply, const QString& url, ApiReadBody& read) {
            return ApiReplyDelivery<QByteArray>::Deliver(reply, url, read, callback);
        };
    }
    return Run(std::move(call));
}

QString APIUtils::WithoutQuery(const QString& text)
{
    static const QRegularExpression query(QStringLiteral("([a-zA-Z][a-zA-Z0-9+.-]*://[^\\s?#]*)[?#][^\\s]*"));
    QString out = text;
    out.replace(query, QStringLiteral("\\1"));
    return out;
}

Task APIUtils::Run(ApiCall call)
{
    const qint32 currentCallId = _callId++;
    RegistryEntry entry(currentCallId, call.endPoint, !call.dontHandleResponse && call.registered);
    IApiDataStore* const store = call.dataManager;
    const int initialLoginCount = store ? store->GetLoginCount() : 0;

    QString endPoint = call.endPoint;
    if (!call.jsonData.trimmed().isEmpty() && lcApiBody().isInfoEnabled())
        BodyInfo("JSON [" + LogMasking::MaskUrl(endPoint) + "]: " + LogMasking::MaskRequest(endPoint, call.jsonData));

    QString requestURL = endPoint;
    if (store) {
        const QString baseRequest = store->GetBaseRequest();
        endPoint = ApiAddress::RewritePath(endPoint, baseRequest);
        requestURL = ApiAddress::RequestUrl(store->GetWebserviceURL(), baseRequest, endPoint);
    }
    // The path as log lines show it: a secret query value (or an absolute address's user
    // password) never reaches the log.
    const auto forLog = [&call](const QString& text) {
        return call.logWithoutQuery ? WithoutQuery(text) : LogMasking::MaskUrl(text);
    };
    const QString logPath = forLog(endPoint);
    // The bearer token is for the service only, never for an outside host.
    if (ApiAddress::IsAbsolute(call.endPoint)) call.accessToken.clear();

    // Both live in this call's frame. The context's end cancels the request, so the reply
    // callback never outlives `pending`.
    PendingReply pending;
    auto context = std::make_unique<QObject>();
    PendingReply* const slot = &pending;
    Transport().Send(BuildRequest(call, QUrl(requestURL)), context.get(), [slot](const HttpReply& r) {
        slot->reply = r;
        slot->done = true;
    });
    // GCC 12 destroys a closure inside a co_await operand twice: capture nothing that owns.
    co_await WaitUntil([slot] { return slot->done; });  // co_await-capture-ok: a plain pointer
    context.reset();
    const HttpReply& reply = pending.reply;

    // A sign-out while the reply came (or was being read) leaves it unread by anyone.
    const auto signedOutMeanwhile = [&] {
        if (!store || store->GetLoginCount() == initialLoginCount) return false;
        Info("[" + logPath + "]: User logged out. Ignoring API callback");
        return true;
    };
    if (signedOutMeanwhile()) co_return;
    if (call.dontHandleResponse) co_return;
    ApiReplyOrder::Place place(g_replyOrder, currentCallId);
    ApiReplyOrder::Place* const turn = &place;

    const QString requestLine = "Request [" + logPath + "]: " + CallTypeName(call.type) + " (" +
                                QString::number(reply.elapsedMs) + "ms): " + forLog(requestURL);
    Info(requestLine);

    if (!reply.Ok()) {
        // The transport's error text may quote the whole address.
        const QString errorLine =
            "Response Error [" + logPath + "]: (" + QString::number(reply.statusCode) + ") " + forLog(reply.errorText);
        if (endPoint.contains("authenticate")) {
            Info(errorLine);
        } else {
            ApiHooks::AddBreadcrumb(requestLine, "api", BreadcrumbLevel::Info);
            Error(errorLine);
        }
        if (!place.IsNext()) {
            co_await WaitUntil([turn] { return turn->IsNext(); });  // co_await-capture-ok: a plain pointer
            if (signedOutMeanwhile()) co_return;
        }
        std::vector<ApiFailureToasts::Toast> toasts = ApiFailureToasts::React(reply, store, call.overrideErrorMsg);
        // The toasts after a sign-out take seconds of game time: later replies do not wait for them.
        place.Leave();
        co_await ApiFailureToasts::Show(std::move(toasts));
        if (call.callbackError) Guarded(logPath, [&] { call.callbackError(reply); });
        entry.Remove();
        co_return;
    }

    Info("Reply [" + logPath + "]: " + QString::number(reply.statusCode) + ", " + QString::number(reply.body.size()) +
         " bytes");
    // Masking a large body costs frames: only for a line that is written.
    if (call.logReplyBody && lcApiBody().isInfoEnabled())
        BodyInfo("Response [" + logPath + "]: " + LogMasking::MaskReply(endPoint, BodyForLog(reply.body)));

    ApiReadBody read;
    if (call.deliver && call.read) {
        if (reply.body.size() >= WorkerReadMinBytes) {
            // The worker gets its own share of the bytes and nothing of this call, so a call
            // stopped meanwhile (its owner gone with a scene) leaves it nothing to touch.
            QFuture<ApiReadBody> reading = QtConcurrent::run(&ReadPool(), &ReadBody, call.read, reply.body);
            QFutureWatcher<ApiReadBody> watcher;  // its end wakes an idle frame driver
            QObject::connect(&watcher, &QFutureWatcherBase::finished, [] { FrameDriver::Get().Wake(); });
            watcher.setFuture(reading);
            const QFuture<ApiReadBody>* const readingNow = &reading;
            co_await WaitUntil(
                [readingNow] { return readingNow->isFinished(); });  // co_await-capture-ok: a plain pointer
            read = reading.takeResult();
            if (signedOutMeanwhile()) co_return;
        } else {
            read = ReadBody(call.read, reply.body);
        }
    }
    if (!place.IsNext()) {
        co_await WaitUntil([turn] { return turn->IsNext(); });  // co_await-capture-ok: a plain pointer
        if (signedOutMeanwhile()) co_return;
    }
    if (call.deliver) {
        Guarded(logPath, [&] {
            const QString problem = call.deliver(reply, requestURL, read);
            if (problem.isEmpty()) return;
            Error("[" + logPath + "]: " + problem);
            // A reply that does not fit is a failure the user must see, not a silent empty screen.
            if (!call.overrideErrorMsg)
                ApiHooks::ShowToast(ToastLevel::ERROR, ApiFailureToasts::GenericText, ApiFailureToasts::Seconds);
        });
    }
    place.Leave();
    entry.Remove();
}

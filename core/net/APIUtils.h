#pragma once
// The one way to talk to the training service, the remote configuration, the report service
// and the content host. Each call is a Task that has not started: the caller starts it (as a
// rule on the data store, so that it outlives screens). A started call builds the address,
// sends with the bearer token, writes the "JSON [", "Request [", "Response [" and
// "Response Error [" lines, signs out on a refused token or a "429" message, shows the
// standard toasts and hands the typed reply to `callback`. Nothing is thrown to callers.
//
//   dataManager->RunTask(APIUtils::RunRequest<AllUserInfo>(ApiCallType::GET, "Account/GetUserInfo",
//       CallOptions().Store(dataManager), [](AllUserInfo info) { ... }));
//
// A task awaits the same call and reads the reply or the failure where it asked:
//
//   ApiResult<AllUserInfo> info = co_await APIUtils::Get<AllUserInfo>("Account/GetUserInfo");
//   if (!info) co_return ShowError(info.Failure().status);
//   co_await APIUtils::Post<GenericResponse>("x/Save", CallOptions().Json(body).NoToast());
//
// Several calls at once: co_await WhenAll(std::move(tasks)) (engine/core/WhenAll.h).
//
// The call runs inside the awaiting task, so it ends with the task's owner: a reply after that
// is never read and nothing of the owner is touched (a body still being read on a worker
// thread is read to its end there and then dropped).
//
// Replies reach their callers in the order the calls were made, among the replies that are in:
// a reply that is in waits while the reply of an earlier call is in but not yet handed over
// (its large body still being read, or itself waiting); a call whose reply has not come yet
// holds no one up.
//
// Reply types: QByteArray (raw), QString (text), QImage, AudioClipDownload, or any record
// with APP_FIELDS (parsed from the JSON body). Main loop only.
#include "core/net/ApiCall.h"
#include "core/net/ApiReplyDelivery.h"
#include "core/net/ApiResult.h"
#include "core/net/AudioClipDownload.h"
#include "core/net/CallOptions.h"
#include "core/net/IApiDataStore.h"
#include "engine/core/Awaitable.h"
#include "engine/core/Task.h"

#include <QMap>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

class HttpClient;
class QThreadPool;

class APIUtils {
public:
    using CallTypes = ApiCallType;
    using ErrorCallback = ApiErrorCallback;
    template <class T>
    using Callback = std::function<void(T)>;
    using Form = std::optional<QList<FormField>>;

    // Calls started and not yet handled, by call id. The login scene replaces it with an
    // empty one at each start; ids are never reused, so a late removal cannot hit a new call.
    static QMap<qint32, QString> RunningAPICallsDict;
    static int RunningAPICalls() { return static_cast<int>(RunningAPICallsDict.size()); }

    // A transfer that moves no bytes for this long fails (status 0).
    static inline int DefaultTimeoutMs = HttpRequest::kDefaultTimeoutMs;

    // Record bodies from this size on are read on a worker thread (ReadPool), so a large
    // reply does not hold up the frames; smaller ones are read at once on the main loop,
    // where a thread's hand-over would cost more than the read.
    static constexpr qsizetype kWorkerReadMinBytes = 64 * 1024;
    static inline qsizetype WorkerReadMinBytes = kWorkerReadMinBytes;
    // The worker threads that read large bodies; made on first use, gone with the application.
    static QThreadPool& ReadPool();

    // The positional wrappers, under the names and flags other code knows them by; the
    // program's own code names its options (RunRequest, or the awaited forms below).

    // GET of a service path, with the store's token when a store is given.
    template <class T>
    static Task GET_API_Call(IApiDataStore* dataManager, const QString& endPoint, Callback<T> callback = {},
                             ErrorCallback callbackError = {}, bool overrideErrorMsg = false)
    {
        return RunRequest<T>(CallTypes::GET, endPoint, CallOptions().Toast(!overrideErrorMsg).Store(dataManager),
                             std::move(callback), std::move(callbackError));
    }

    // GET of an absolute address as it is, without token.
    template <class T>
    static Task GET_API_Call(const QString& endPoint, Callback<T> callback, ErrorCallback callbackError,
                             bool overrideErrorMsg, bool contentTypeJson)
    {
        return RunRequest<T>(CallTypes::GET, endPoint,
                             CallOptions().Toast(!overrideErrorMsg).ContentTypeJson(contentTypeJson).Store(nullptr),
                             std::move(callback), std::move(callbackError));
    }

    // GET of a signed absolute address as raw bytes: no token, no toast, no JSON content type,
    // and no query in the log lines (the signature is a credential while it is valid).
    static Task GET_SignedDownload(const QString& address, Callback<QByteArray> callback, ErrorCallback callbackError);
    // `text` with every address's query and fragment cut off.
    static QString WithoutQuery(const QString& text);

    // POST of the form fields when a form is given, else of jsonData as the raw body.
    // dontHandleResponse: fire and forget (no registry entry, no reply handling at all).
    template <class T>
    static Task POST_API_Call(IApiDataStore* dataManager, const QString& endPoint, const QString& jsonData,
                              Form form = {}, Callback<T> callback = {}, ErrorCallback callbackError = {},
                              bool overrideErrorMsg = false, bool dontHandleResponse = false)
    {
        return RunRequest<T>(CallTypes::POST, endPoint,
                             CallOptions()
                                 .Json(jsonData)
                                 .Form(std::move(form))
                                 .Toast(!overrideErrorMsg)
                                 .FireAndForget(dontHandleResponse)
                                 .Store(dataManager),
                             std::move(callback), std::move(callbackError));
    }

    // PUT of jsonData, "{}" when there is none.
    template <class T>
    static Task PUT_API_Call(IApiDataStore* dataManager, const QString& endPoint, const QString& jsonData,
                             Callback<T> callback = {}, ErrorCallback callbackError = {}, bool overrideErrorMsg = false)
    {
        return RunRequest<T>(CallTypes::PUT, endPoint,
                             CallOptions().Json(jsonData).Toast(!overrideErrorMsg).Store(dataManager), std::move(callback),
                             std::move(callbackError));
    }

    template <class T>
    static Task DELETE_API_Call(IApiDataStore* dataManager, const QString& endPoint, Callback<T> callback = {},
                                ErrorCallback callbackError = {})
    {
        return RunRequest<T>(CallTypes::DELETE, endPoint, CallOptions().Store(dataManager), std::move(callback),
                             std::move(callbackError));
    }

    template <class T>
    static Task POST_MULTIPART_API_Call(IApiDataStore* dataManager, const QString& endPoint, const QString& jsonData,
                                        QList<MultipartPart> form, Callback<T> callback = {},
                                        ErrorCallback callbackError = {})
    {
        return RunRequest<T>(CallTypes::POST, endPoint,
                             CallOptions().Json(jsonData).Multipart(std::move(form)).Store(dataManager),
                             std::move(callback), std::move(callbackError));
    }

    // What every callback form calls: `callback` gets the typed reply, `callbackError` the
    // failed request.
    template <class T>
    static Task RunRequest(CallTypes type, const QString& endPoint, CallOptions options, Callback<T> callback,
                           ErrorCallback callbackError = {})
    {
        ApiCall call = MakeCall<T>(type, endPoint, std::move(options));
        call.callbackError = std::move(callbackError);
        if (callback) {
            call.deliver = [callback = std::move(callback)](const HttpReply& reply, const QString& url,
                                                            ApiReadBody& read) {
                return ApiReplyDelivery<T>::Deliver(reply, url, read, callback);
            };
        }
        return Run(std::move(call));
    }

    // The awaited forms of the calls above, for tasks: the same request, log lines, toasts and
    // sign-out rules, with the reply or the failure as the value of the co_await. A reply that
    // does not fit T is a failure with the reply's status and the reason as its message; a
    // reply dropped after a sign-out (or of a fire-and-forget call) gives IsDropped().
    template <class T>
    static Awaitable<ApiResult<T>> Get(const QString& endPoint, CallOptions options = {})
    {
        return Await<T>(CallTypes::GET, endPoint, std::move(options));
    }
    template <class T>
    static Awaitable<ApiResult<T>> Post(const QString& endPoint, CallOptions options = {})
    {
        return Await<T>(CallTypes::POST, endPoint, std::move(options));
    }
    template <class T>
    static Awaitable<ApiResult<T>> Put(const QString& endPoint, CallOptions options = {})
    {
        return Await<T>(CallTypes::PUT, endPoint, std::move(options));
    }
    template <class T>
    static Awaitable<ApiResult<T>> Delete(const QString& endPoint, CallOptions options = {})
    {
        return Await<T>(CallTypes::DELETE, endPoint, std::move(options));
    }

    // What every awaited form calls.
    template <class T>
    static Awaitable<ApiResult<T>> Await(CallTypes type, const QString& endPoint, CallOptions options)
    {
        using Slot = typename Awaitable<ApiResult<T>>::Slot;
        Slot slot = std::make_shared<std::optional<ApiResult<T>>>();
        const bool onStore = options.onStore;
        ApiCall call = MakeCall<T>(type, endPoint, std::move(options));
        call.deliver = [slot](const HttpReply& reply, const QString& url, ApiReadBody& read) {
            const QString problem = ApiReplyDelivery<T>::Deliver(
                reply, url, read, [&slot](T value) { *slot = ApiResult<T>::Success(std::move(value)); });
            if (!problem.isEmpty()) *slot = ApiResult<T>::Failed({reply.statusCode, problem, false, reply.body, true});
            return problem;
        };
        call.callbackError = [slot](const HttpReply& reply) {
            *slot = ApiResult<T>::Failed({reply.statusCode, reply.errorText, reply.timedOut, reply.body});
        };
        Task run = onStore ? RunOnStore(Run(std::move(call))) : Run(std::move(call));
        return Awaitable<ApiResult<T>>(std::move(run), std::move(slot), [] { return ApiResult<T>::Dropped(); });
    }

    // The signed download as an awaited form: the bytes, or the failure.
    static Awaitable<ApiResult<QByteArray>> SignedDownload(const QString& address);
    // The same outside the running-call registry, for media fetched ahead of use (tours):
    // no token, no toast, and no wait of anyone who waits for the service to be quiet.
    static Awaitable<ApiResult<QByteArray>> PlainDownload(const QString& address);

    // Resumes once no service call of any part of the program is running: for the operations
    // that must see every reply of the moment, also of calls they did not make themselves
    // (the own-training write, the session submission, the token refresh, the start of an
    // impersonation). An operation that waits for its own calls awaits them (WhenAll) instead.
    static WaitAwaiter Quiet()
    {
        return WaitUntil([] { return RunningAPICallsDict.isEmpty(); });
    }

    // Starts `task` on the session's data store now (it outlives the screen that asked); the
    // task returned waits for its end, however it ends.
    static Task RunOnStore(Task task);

    // The forced sign-out: the data store's part (ApiHooks::signOut), then the login scene.
    static void LogoutUser();

    static AudioType GetAudioTypeFromExtension(const QString& path) { return AudioTypeOfAddress(path); }
    static const char* CallTypeName(CallTypes type);

    // The transport every call goes through; made on first use, gone with the application.
    static HttpClient& Transport();

private:
    // The call both forms send, without its reply handlers.
    template <class T>
    static ApiCall MakeCall(CallTypes type, const QString& endPoint, CallOptions options)
    {
        ApiCall call = MakeErasedCall(type, endPoint, std::move(options));
        call.download = ApiReplyDelivery<T>::Download;
        call.read = ApiReplyDelivery<T>::Reader;
        call.acceptAnything = std::is_same_v<T, QImage>;
        call.logReplyBody = !std::is_same_v<T, AudioClipDownload>;
        return call;
    }
    static ApiCall MakeErasedCall(CallTypes type, const QString& endPoint, CallOptions options);
    static ApiCall SignedDownloadCall(const QString& address);
    static Awaitable<ApiResult<QByteArray>> AwaitBytes(ApiCall call);
    static Task Run(ApiCall call);

    static inline qint32 _callId = 0;
};

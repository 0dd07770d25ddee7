#pragma once
// One runner call with its reply type erased: what RunRequest<T> hands to the coroutine.
#include "core/net/IApiDataStore.h"
#include "engine/net/HttpBody.h"
#include "engine/net/HttpReply.h"
#include "engine/net/HttpRequest.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

using ApiErrorCallback = std::function<void(const HttpReply& request)>;

// A reply body read into the caller's type: the value (of that type), or why it does not fit.
struct ApiReadBody {
    std::shared_ptr<void> value;
    QString problem;
};
// Reads a body into the caller's type. A plain function of the bytes it is given (no state,
// no Qt objects), so a large body can be read on a worker thread.
using ApiReader = ApiReadBody (*)(const QByteArray& body);
// Hands the reply, and what the reader made of its body, to the caller on the main loop;
// returns a reason when the reply does not fit the type.
using ApiDelivery = std::function<QString(const HttpReply& reply, const QString& requestURL, ApiReadBody& read)>;

// The request verb; its name is printed in the "Request [" line.
enum class ApiCallType { GET = 0, POST = 1, PUT = 2, DELETE = 3 };

struct ApiCall {
    ApiCallType type = ApiCallType::GET;
    IApiDataStore* dataManager = nullptr;
    QString accessToken;
    QString endPoint;
    QString jsonData;
    std::optional<QList<FormField>> form;
    std::optional<QList<MultipartPart>> multipartForm;
    ApiErrorCallback callbackError;
    bool overrideErrorMsg = false;
    bool contentTypeJson = true;
    bool dontHandleResponse = false;
    bool registered = true;  // counted in RunningAPICallsDict while it runs
    int timeoutMs = 0;  // 0: the runner's default

    HttpDownload download = HttpDownload::Bytes;
    bool acceptAnything = false;   // "Accept: */*" (pictures)
    bool logReplyBody = true;      // not for sounds
    bool logWithoutQuery = false;  // signed addresses: their query is a credential
    ApiReader read = nullptr;      // for types read from the body (records)
    ApiDelivery deliver;           // empty when the caller wants no reply
};

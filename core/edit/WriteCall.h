#pragma once
// One write's runner call, run on the write hub's object. The reply handler gets every reply
// that parses as R, whatever its Result; the failure handler gets request errors and, with a
// made-up failed request, replies that cannot be read, so every started write ends in one of
// the two. After a sign-out in the meantime neither runs (the runner drops the reply too).
#include "core/data/DataManager.h"
#include "core/net/APIUtils.h"
#include "engine/core/Task.h"
#include "engine/net/HttpReply.h"
#include "records/Envelopes.h"
#include "records/JsonMapping.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

template <class R>
struct WriteHandlers {
    std::function<void(R reply)> onReply;
    std::function<void(const HttpReply& failed)> onFailure;
};

struct WriteOptions {
    bool overrideErrorMsg = false;  // the caller shows its own text instead of the generic toast
};

class WriteCall {
public:
    static inline const QString UnreadableReplyText = QStringLiteral("The reply of the service could not be read");

    // Starts the call on the hub now and returns its handle (an idle one when there is no hub).
    template <class R>
    static TaskHandle Start(ApiCallType verb, const QString& path, const QString& json, WriteHandlers<R> handlers,
                            WriteOptions options = {});
    // What the caller's task awaits: starts the call now, resumes once it has been handled.
    // Plain functions, not coroutines, on purpose: our compiler destroys twice the by-value
    // arguments of a coroutine called inside a co_await expression.
    template <class R>
    static WaitAwaiter Run(ApiCallType verb, const QString& path, const QString& json, WriteHandlers<R> handlers,
                           WriteOptions options = {})
    {
        return WaitEnded(Start<R>(verb, path, json, std::move(handlers), options));
    }
    static WaitAwaiter WaitEnded(TaskHandle handle)
    {
        return WaitWhile([handle] { return handle.IsRunning(); });
    }
    static TaskHandle StartOnHub(Task task);
    template <class T>
    static QString JsonOf(const T& record)
    {
        return QString::fromStdString(ToJsonText(record));
    }

private:
    struct Answer {
        bool given = false;
        QPointer<DataManager> store;
        int loginCount = 0;
        std::function<void(const HttpReply&)> onFailure;
    };
    static Task Guard(Task call, std::shared_ptr<Answer> answer);
};

template <class R>
TaskHandle WriteCall::Start(ApiCallType verb, const QString& path, const QString& json, WriteHandlers<R> handlers,
                            WriteOptions options)
{
    DataManager* store = DataManager::Instance();
    auto answer = std::make_shared<Answer>();
    answer->store = store;
    answer->loginCount = store ? store->LoginCount : 0;
    answer->onFailure = handlers.onFailure;

    std::function<void(R)> onReply = [answer, f = std::move(handlers.onReply)](R reply) {
        answer->given = true;
        if (f) f(std::move(reply));
    };
    ApiErrorCallback onError = [answer](const HttpReply& failed) {
        answer->given = true;
        if (answer->onFailure) answer->onFailure(failed);
    };
    Task call = APIUtils::RunRequest<R>(verb, path,
                                        CallOptions().Json(json).Toast(!options.overrideErrorMsg).Store(store),
                                        std::move(onReply), std::move(onError));
    return StartOnHub(Guard(std::move(call), std::move(answer)));
}

// Most writes answer with a GenericResponse: that call is made once, in WriteCall.cpp, not in
// every file that writes.
extern template TaskHandle WriteCall::Start<GenericResponse>(ApiCallType, const QString&, const QString&,
                                                             WriteHandlers<GenericResponse>, WriteOptions);

/*
 * Follows a runner call to its end and reports a reply that neither handler received, so that the
 * caller's failure handler still runs. The guarded task belongs to the hub, not to the caller.
 */
#include "core/edit/WriteCall.h"

#include "core/edit/DataEditManager.h"

Task WriteCall::Guard(Task call, std::shared_ptr<Answer> answer)
{
    co_await call;
    // Both handlers made in Start set this before they call the caller's own.
    if (answer->given) co_return;
    // Signed out meanwhile: the runner dropped the reply on purpose, and nobody waits for it.
    if (!answer->store || answer->store->LoginCount != answer->loginCount) co_return;
    HttpReply unreadable;
    unreadable.statusCode = 200;
    unreadable.errorText = UnreadableReplyText;
    if (answer->onFailure) answer->onFailure(unreadable);
}

TaskHandle WriteCall::StartOnHub(Task task)
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) return {};
    return hub->StartTask(std::move(task));
}

template TaskHandle WriteCall::Start<GenericResponse>(ApiCallType, const QString&, const QString&,
                                                      WriteHandlers<GenericResponse>, WriteOptions);

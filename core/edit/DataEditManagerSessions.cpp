// The stored-session upload, display settings, leaderboard, tours and the weekly goal.
#include "core/edit/DataEditManager.h"

#include "core/data/DataManager.h"
#include "core/edit/WriteCall.h"
#include "core/edit/WriteReplies.h"
#include "records/OnboardingData.h"
#include "records/PostEncryptedSessionData.h"

#include <memory>

namespace {
constexpr ApiCallType PUT = ApiCallType::PUT;
constexpr ApiCallType POST = ApiCallType::POST;
// An empty JSON object, which is not the same as the bare {} passed as body elsewhere in these
// calls: that one is an empty value with no JSON in it.
const QString kEmptyBody = QStringLiteral("{}");
}

Task DataEditManager::SetUserVXoSessionEncrypted(QString encryptedSession, FlagCallback callback)
{
    PostEncryptedSessionData body;
    body.EncryptedSessionData = encryptedSession;
    // Starts as false and is set only by the reply handler. The failure handler is left empty, so
    // a failed request simply keeps false. A reply with Result "Fail" and Message "Already stored"
    // gives true: the message is compared in lower case, while "Fail" must match exactly.
    auto uploaded = std::make_shared<bool>(false);
    WriteHandlers<GenericResponse> handlers{
        [uploaded](GenericResponse reply) {
            // A session the service already holds needs no second upload.
            *uploaded = reply.IsSuccess() ||
                        (reply.Result == QLatin1String("Fail") && reply.Message.toLower().contains("already"));
        },
        {}};
    // Started for its handle rather than awaited directly, because the report below has to wait
    // for this same call.
    TaskHandle call = WriteCall::Start<GenericResponse>(POST, QStringLiteral("EndUser/SetUserVXoSessionEncrypted"),
                                                        WriteCall::JsonOf(body), std::move(handlers));
    // Told from the hub when the call has ended, also when the caller has gone by then.
    TaskHandle report =
        WriteCall::StartOnHub([](TaskHandle call, std::shared_ptr<bool> uploaded, FlagCallback callback) -> Task {
            // The flag has its final value only once the call has ended, so this wait must come
            // before the callback reads it.
            co_await WriteCall::WaitEnded(call);
            if (callback) callback(*uploaded);
        }(call, uploaded, std::move(callback)));
    co_await WriteCall::WaitEnded(report);
}

// Only AnaglyphPreset is filled in; the record's other fields keep their defaults. The callback
// gets a whole GenericResponse, not just a flag.
Task DataEditManager::EditUserAnaglyphPreset(QString presetName, ReplyCallback<GenericResponse> callback)
{
    PutUserRenderingSettings body;
    body.AnaglyphPreset = presetName;
    co_await WriteCall::Run<GenericResponse>(
        PUT, QStringLiteral("Account/PutUserRenderingSettings"), WriteCall::JsonOf(body),
        WriteReplies::Record(std::move(callback), SettingsErrorText), WriteOptions{true});
}

// The state travels in the path, so the request has no body.
Task DataEditManager::SetLeaderboardState(QString state, FlagCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(PUT, "account/SetLeaderboardState&state=" + state, {},
                                             WriteReplies::Flag(std::move(callback)));
}

Task DataEditManager::SetIsOptInLeaderboard(bool value, FlagCallback callback)
{
    WriteHandlers<GenericResponse> handlers{
        [value, callback](GenericResponse reply) {
            if (callback) callback(reply.IsSuccess());
            DataManager* store = DataManager::Instance();
            // Each level is checked because the store, the organisation or its details may not be
            // there yet. The callback has already run by now, so it still sees the earlier cached
            // value.
            if (store && store->OrganizationInfo && store->OrganizationInfo->OrgDetails)
                store->OrganizationInfo->OrgDetails->IsOptInLeaderboard = value;
        },
        [callback](const HttpReply&) {
            if (callback) callback(false);
        }};
    // The flag is spelled with a capital letter, so true gives
    // "admin/SetIsOptInLeaderboard&value=True".
    co_await WriteCall::Run<GenericResponse>(
        PUT, QStringLiteral("admin/SetIsOptInLeaderboard&value={0}").replace("{0}", value ? "True" : "False"), {},
        std::move(handlers));
}

// There is no callback and the handlers are empty, so the caller can wait for the end of the call
// but does not learn its result. The id is escaped because "&" separates the parameters in the
// path.
Task DataEditManager::SetOnboardingSequenceAsSeen(QString sequenceId)
{
    co_await WriteCall::Run<OnboardingData>(
        POST, "Account/SetOnboardingSequenceAsSeen&sequenceId=" + EscapeQueryValue(sequenceId), kEmptyBody, {});
}

Task DataEditManager::ClearAllOnboardingSequences(DoneCallback callback, ErrorCallback callbackError)
{
    // The reply's content is ignored: getting one at all counts as done. The caller's error
    // callback serves directly as the failure handler.
    WriteHandlers<OnboardingData> handlers{[callback](OnboardingData) {
                                               if (callback) callback();
                                           },
                                           std::move(callbackError)};
    co_await WriteCall::Run<OnboardingData>(POST, QStringLiteral("Account/ClearAllOnboardingSequences"), kEmptyBody,
                                            std::move(handlers));
}

// The number goes into the path as decimal text, so 120 ends it with "weeklyGoalTotal=120", and
// the body is just the empty object.
Task DataEditManager::SetWeeklyGoalTotal(int weeklyGoalTotal, FlagCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(
        POST, "Account/SetWeeklyGoalTotal&weeklyGoalTotal=" + QString::number(weeklyGoalTotal), kEmptyBody,
        WriteReplies::Flag(std::move(callback)));
}

// Like SetOnboardingSequenceAsSeen, this reports nothing back. A caller that needs the new state
// has to get it in some other way.
Task DataEditManager::ResetWeeklyGoal()
{
    co_await WriteCall::Run<GenericResponse>(POST, QStringLiteral("Account/ResetWeeklyGoal"), kEmptyBody, {});
}

/*
 * Builds the handler pairs that turn a service reply or a failed request into the arguments of one
 * callback. Both lambdas of a pair hold their own copy of the callback, so the pair stays valid
 * after the factory has returned. An empty callback is allowed, and a requested reload still
 * happens without one.
 */
#include "core/edit/WriteReplies.h"

#include "core/data/DataManager.h"

void WriteReplies::ReloadOrganization()
{
    // The load is started and not waited for, so a callback that runs straight afterwards may
    // still see the old record.
    if (DataManager* store = DataManager::Instance()) store->LoadOrganizationInfo();
}

GenericResponse WriteReplies::Failed(const QString& message)
{
    // Gives a failed request the shape of a refusal, so a callback that takes a whole reply needs
    // no second path for it.
    GenericResponse failed;
    failed.Result = QStringLiteral("Fail");
    failed.Message = message;
    return failed;
}

WriteHandlers<GenericResponse> WriteReplies::Flag(DataEditManager::FlagCallback callback, bool reload)
{
    return {[callback, reload](GenericResponse reply) {
                if (reload) ReloadOrganization();
                if (callback) callback(reply.IsSuccess());
            },
            [callback](const HttpReply&) {
                if (callback) callback(false);
            }};
}

WriteHandlers<GenericResponse> WriteReplies::FlagText(DataEditManager::FlagTextCallback callback, bool reload,
                                                      Text text)
{
    return {[callback, reload, text](GenericResponse reply) {
                if (reload) ReloadOrganization();
                if (!callback) return;
                // With Text::Data, a refusal with Data "  " and Message "Name taken" passes on
                // "Name taken", while a success passes on its Data even when that is empty.
                const bool dataSaysWhy = reply.IsSuccess() || !reply.Data.trimmed().isEmpty();
                callback(reply.IsSuccess(), text == Text::Data && dataSaysWhy ? reply.Data : reply.Message);
            },
            [callback](const HttpReply&) {
                if (callback) callback(false, DataEditManager::SomethingWentWrongText);
            }};
}

WriteHandlers<GenericResponse> WriteReplies::OutcomeText(DataEditManager::OutcomeTextCallback callback, bool reload)
{
    using O = DataEditManager::WriteOutcome;
    return {[callback, reload](GenericResponse reply) {
                if (reload) ReloadOrganization();
                // A success drops the reply's Message, so a caller can show the text whenever it
                // is not empty.
                const bool success = reply.IsSuccess();
                if (callback) callback(success ? O::Success : O::Refused, success ? QString() : reply.Message);
            },
            [callback](const HttpReply&) {
                if (callback) callback(O::RequestFailed, QString());
            }};
}

WriteHandlers<GenericResponse> WriteReplies::Record(DataEditManager::ReplyCallback<GenericResponse> callback,
                                                    QString failureMessage, bool reload)
{
    return {[callback, reload](GenericResponse reply) {
                if (reload) ReloadOrganization();
                if (callback) callback(std::move(reply));
            },
            [callback, failureMessage](const HttpReply&) {
                if (callback) callback(Failed(failureMessage));
            }};
}

WriteHandlers<GenericResponse> WriteReplies::Outcome(DataEditManager::OutcomeCallback callback)
{
    using O = DataEditManager::WriteOutcome;
    return {[callback](GenericResponse reply) {
                if (callback) callback(reply.IsSuccess() ? O::Success : O::Refused);
            },
            [callback](const HttpReply&) {
                if (callback) callback(O::RequestFailed);
            }};
}

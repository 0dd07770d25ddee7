// Programs, phases, session modes and questionnaires (the members' program queues are in
// DataEditManagerQueues.cpp).
#include "core/edit/DataEditManager.h"

#include "core/edit/WriteCall.h"
#include "core/edit/WriteReplies.h"

namespace {
constexpr ApiCallType PUT = ApiCallType::PUT;
constexpr ApiCallType POST = ApiCallType::POST;
constexpr ApiCallType DELETE = ApiCallType::DELETE;

// A null, empty or all-space id counts as blank. The trimmed copy serves the test alone, and
// SavePath appends the id exactly as it was passed.
bool IsBlank(const QString& id) { return id.trimmed().isEmpty(); }

// A new item is a PUT on the bare path, a change a POST naming the item.
ApiCallType SaveVerb(const QString& id) { return IsBlank(id) ? PUT : POST; }
// The verb and the path must come from the same id, since both take blankness as the sign of a new
// item. With "Programs/VXe" and id "12" a save is a POST on "Programs/VXe&instance=12"; with a
// blank id it is a PUT on "Programs/VXe".
QString SavePath(const QString& path, const QString& id) { return IsBlank(id) ? path : path + "&instance=" + id; }

// The save replies: the flag, the organisation's updated list and the message.
template <class Reply, class List>
WriteHandlers<Reply> Saved(std::function<void(bool, List, QString)> callback, QString failureText)
{
    // List is deduced from the callback, which works because callers pass a std::function object;
    // a bare lambda would not match this parameter. Both handlers hold their own copy of the
    // callback, as either may be the one that runs. A refusal still comes through here, with false
    // and the service's own Data and Message.
    return {[callback](Reply reply) {
                if (callback) callback(reply.IsSuccess(), std::move(reply.Data), reply.Message);
            },
            [callback, failureText](const HttpReply&) {
                // Without a usable reply the caller gets the fixed text. List{} is an empty vector
                // or an empty optional, depending on the callback's type.
                if (callback) callback(false, List{}, failureText);
            }};
}
}

// The callback receives the whole reply, refusals included, so the caller must look inside it for
// the result. An empty optional stands for a failed request.
Task DataEditManager::DeleteProgram(QString programId,
                                    ReplyCallback<std::optional<DeleteResultArchiveProgram>> callback)
{
    WriteHandlers<DeleteResultArchiveProgram> handlers{[callback](DeleteResultArchiveProgram reply) {
                                                           if (callback) callback(std::move(reply));
                                                       },
                                                       [callback](const HttpReply&) {
                                                           if (callback) callback(std::nullopt);
                                                       }};
    co_await WriteCall::Run<DeleteResultArchiveProgram>(DELETE, "programs/ArchiveProgram&instance=" + programId, {},
                                                        std::move(handlers));
}

// Restoring is a PUT that names the program, unlike the saves below, where PUT means a new item.
// The body is an empty JSON object because the id in the path says everything.
Task DataEditManager::RestoreProgram(
    QString programId, std::function<void(bool, std::optional<OrgProgramsRestoreResponseData>, QString)> callback)
{
    co_await WriteCall::Run<OrgProgramsRestoreResponse>(
        PUT, "programs/RestoreProgram&instance=" + programId, QStringLiteral("{}"),
        Saved<OrgProgramsRestoreResponse>(std::move(callback), SomethingWentWrongText));
}

// A blank sessionModeId creates a session mode and any other id changes that one. On success the
// callback gets the list from the reply, so the caller need not fetch it again.
Task DataEditManager::ProgramsVXe(OrgProgramsVXe data, QString sessionModeId,
                                  std::function<void(bool, std::vector<GetOrgProgramsResponseVXe>, QString)> callback)
{
    co_await WriteCall::Run<OrgProgramsVXeResponse>(
        SaveVerb(sessionModeId), SavePath("Programs/VXe", sessionModeId), WriteCall::JsonOf(data),
        Saved<OrgProgramsVXeResponse>(std::move(callback), SessionTypeErrorText));
}

// The callback takes no text, so the handlers are written out here instead of coming from Saved,
// which passes three arguments.
Task DataEditManager::DeleteProgramsVXe(QString sessionModeId,
                                        std::function<void(bool, std::vector<GetOrgProgramsResponseVXe>)> callback)
{
    WriteHandlers<OrgProgramsVXeResponse> handlers{[callback](OrgProgramsVXeResponse reply) {
                                                       if (callback) callback(reply.IsSuccess(), std::move(reply.Data));
                                                   },
                                                   [callback](const HttpReply&) {
                                                       if (callback) callback(false, {});
                                                   }};
    co_await WriteCall::Run<OrgProgramsVXeResponse>(DELETE, "Programs/VXe&instance=" + sessionModeId, {},
                                                    std::move(handlers));
}

// Follows the same rule as ProgramsVXe, with phaseId deciding between creating and changing. The
// parameters are taken by value because a coroutine can outlive its caller's variables.
Task DataEditManager::ProgramsVXPPh(
    OrgProgramsVXPPh data, QString phaseId,
    std::function<void(bool, std::vector<GetOrgProgramsResponseVXPPh>, QString)> callback)
{
    co_await WriteCall::Run<OrgProgramsVXPPhResponse>(
        SaveVerb(phaseId), SavePath("Programs/VXPPh", phaseId), WriteCall::JsonOf(data),
        Saved<OrgProgramsVXPPhResponse>(std::move(callback), PhaseErrorText));
}

Task DataEditManager::ProgramsVXp(OrgProgramsVXp data, QString programId,
                                  std::function<void(bool, std::optional<GetOrgProgramsResponse>, QString)> callback)
{
    // This one hands over the whole reply rather than its Data.
    WriteHandlers<GetOrgProgramsResponse> handlers{[callback](GetOrgProgramsResponse reply) {
                                                       // The flag and the message are read before the reply
                                                       // is moved. Inside the call the order in which
                                                       // arguments are evaluated is not fixed, so
                                                       // reply.Message could otherwise be read after its
                                                       // text had moved into the optional.
                                                       const bool ok = reply.IsSuccess();
                                                       const QString message = reply.Message;
                                                       if (callback) callback(ok, std::move(reply), message);
                                                   },
                                                   [callback](const HttpReply&) {
                                                       if (callback) callback(false, std::nullopt, ProgramErrorText);
                                                   }};
    co_await WriteCall::Run<GetOrgProgramsResponse>(SaveVerb(programId), SavePath("Programs/VXp", programId),
                                                    WriteCall::JsonOf(data), std::move(handlers));
}

// Sends the same record type as ProgramsVXp but always as a PUT naming the program. It has no form
// for a new item, so programId has to be that of an existing one.
Task DataEditManager::EditVXpProperties(OrgProgramsVXp data, QString programId, FlagCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(PUT, "Programs/EditVXpProperties&instance=" + programId,
                                             WriteCall::JsonOf(data), WriteReplies::Flag(std::move(callback)));
}

Task DataEditManager::DeleteEAD(QString questionnaireId, FlagCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(DELETE, "Programs/DeleteEAD&instance=" + questionnaireId, {},
                                             WriteReplies::Flag(std::move(callback)));
}

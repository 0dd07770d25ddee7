// Programs, phases, session modes, questionnaires and program queues.
#include "core/edit/DataEditManager.h"

#include "core/data/DataManager.h"
#include "core/edit/WriteCall.h"
#include "core/edit/WriteReplies.h"

#include <memory>

namespace {
constexpr ApiCallType PUT = ApiCallType::PUT;
constexpr ApiCallType POST = ApiCallType::POST;
constexpr ApiCallType DELETE = ApiCallType::DELETE;

bool IsBlank(const QString& id) { return id.trimmed().isEmpty(); }

PutAssignProgramToUserSequence Entry(const OrgInfoProgram& program, int sequence)
{
    PutAssignProgramToUserSequence entry;
    entry.Id = program.Instance.trimmed();
    entry.Program = program.sTitle.trimmed();
    entry.Sequence = sequence;
    return entry;
}

// The queue writes, shared by their flag and outcome forms. Plain functions returning the
// awaiter, not coroutines (see WriteCall::Run).
WaitAwaiter PutQueue(const QString& memberId, const std::vector<OrgInfoProgram>& programs,
                     WriteHandlers<GenericResponse> handlers)
{
    PutAssignProgramToUser body;
    for (size_t i = 0; i < programs.size(); ++i) body.ProgramSequence.push_back(Entry(programs[i], int(i) + 1));
    return WriteCall::Run<GenericResponse>(PUT, "admin/AssignProgramToUser&User=" + memberId, WriteCall::JsonOf(body),
                                           std::move(handlers));
}

WaitAwaiter AppendToQueues(const Selection& users, const OrgInfoProgram& program,
                           WriteHandlers<GenericResponse> handlers)
{
    PutAssignProgramToUser body;
    body.ProgramSequence.push_back(Entry(program, 0));
    return WriteCall::Run<GenericResponse>(PUT,
                                           "admin/AssignProgramToUsers" +
                                               DataEditManager::GetParameterListItems(users, "Users"),
                                           WriteCall::JsonOf(body), std::move(handlers));
}

WaitAwaiter MoveCounter(const QString& memberId, WriteHandlers<GenericResponse> handlers)
{
    return WriteCall::Run<GenericResponse>(PUT, "admin/UpdateProgramCounter&user=" + memberId, QStringLiteral("{}"),
                                           std::move(handlers));
}

// A new item is a PUT on the bare path, a change a POST naming the item.
ApiCallType SaveVerb(const QString& id) { return IsBlank(id) ? PUT : POST; }
QString SavePath(const QString& path, const QString& id) { return IsBlank(id) ? path : path + "&instance=" + id; }

// The save replies: the flag, the organisation's updated list and the message.
template <class Reply, class List>
WriteHandlers<Reply> Saved(std::function<void(bool, List, QString)> callback, QString failureText)
{
    return {[callback](Reply reply) {
                if (callback) callback(reply.IsSuccess(), std::move(reply.Data), reply.Message);
            },
            [callback, failureText](const HttpReply&) {
                if (callback) callback(false, List{}, failureText);
            }};
}
}

Task DataEditManager::EditMyTraining(std::optional<QString> groupId, std::vector<OrgInfoProgram> programs,
                                     FlagCallback callback)
{
    DataManager* store = DataManager::Instance();
    const QString ownId = store && store->UserAuthData ? store->UserAuthData->user_id : QString();

    auto errors = std::make_shared<int>(0);
    WriteCall::StartOnHub(SetProgramsOfUser(ownId, std::move(programs), [errors](bool ok) {
        if (!ok) ++*errors;
    }));
    if (groupId) {
        PutAssignUsersToGroup body;
        body.Group = *groupId;
        const auto count = [errors](bool ok) {
            if (!ok) ++*errors;
        };
        // The own-training form shows its own message.
        WriteCall::Start<GenericResponse>(PUT, "admin/AssignUsersToGroup&Users=" + ownId, WriteCall::JsonOf(body),
                                          WriteReplies::Flag(count), WriteOptions{true});
    }
    // Reported from the hub once the whole system is quiet, so that the screen sees every
    // reload that the two writes set off.
    TaskHandle report = WriteCall::StartOnHub([](std::shared_ptr<int> errors, FlagCallback callback) -> Task {
        co_await APIUtils::Quiet();
        if (callback) callback(*errors == 0);
    }(errors, std::move(callback)));
    co_await WriteCall::WaitEnded(report);
}

Task DataEditManager::SetProgramsOfUser(QString memberId, std::vector<OrgInfoProgram> programs, FlagCallback callback)
{
    co_await PutQueue(memberId, programs, WriteReplies::Flag(std::move(callback)));
}

Task DataEditManager::SetProgramsOfUserOutcome(QString memberId, std::vector<OrgInfoProgram> programs,
                                               OutcomeCallback callback)
{
    co_await PutQueue(memberId, programs, WriteReplies::Outcome(std::move(callback)));
}

Task DataEditManager::AddProgramToUsers(Selection users, OrgInfoProgram program, FlagCallback callback)
{
    co_await AppendToQueues(users, program, WriteReplies::Flag(std::move(callback)));
}

Task DataEditManager::AddProgramToUsersOutcome(Selection users, OrgInfoProgram program, OutcomeCallback callback)
{
    co_await AppendToQueues(users, program, WriteReplies::Outcome(std::move(callback)));
}

Task DataEditManager::SkipToProgram(QString memberId, FlagCallback callback)
{
    co_await MoveCounter(memberId, WriteReplies::Flag(std::move(callback)));
}

Task DataEditManager::SkipToProgramOutcome(QString memberId, OutcomeCallback callback)
{
    co_await MoveCounter(memberId, WriteReplies::Outcome(std::move(callback)));
}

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

Task DataEditManager::RestoreProgram(
    QString programId, std::function<void(bool, std::optional<OrgProgramsRestoreResponseData>, QString)> callback)
{
    co_await WriteCall::Run<OrgProgramsRestoreResponse>(
        PUT, "programs/RestoreProgram&instance=" + programId, QStringLiteral("{}"),
        Saved<OrgProgramsRestoreResponse>(std::move(callback), SomethingWentWrongText));
}

Task DataEditManager::ProgramsVXe(OrgProgramsVXe data, QString sessionModeId,
                                  std::function<void(bool, std::vector<GetOrgProgramsResponseVXe>, QString)> callback)
{
    co_await WriteCall::Run<OrgProgramsVXeResponse>(
        SaveVerb(sessionModeId), SavePath("Programs/VXe", sessionModeId), WriteCall::JsonOf(data),
        Saved<OrgProgramsVXeResponse>(std::move(callback), SessionTypeErrorText));
}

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

// The members' program queues: a member's whole queue, a program added to several queues, the
// move to a member's next program, and the own training (queue and group).
#include "core/edit/DataEditManager.h"

#include "core/data/DataManager.h"
#include "core/edit/WriteCall.h"
#include "core/edit/WriteReplies.h"

#include <memory>

namespace {
constexpr ApiCallType PUT = ApiCallType::PUT;

// The id and title are trimmed here, so both queue writes send them without surrounding spaces.
// The caller chooses what sequence means.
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
    // Positions start at 1 and follow the vector's order, so three programs get 1, 2 and 3.
    // Duplicates are kept as separate entries, and an empty vector still sends a request, with an
    // empty sequence.
    for (size_t i = 0; i < programs.size(); ++i) body.ProgramSequence.push_back(Entry(programs[i], int(i) + 1));
    return WriteCall::Run<GenericResponse>(PUT, "admin/AssignProgramToUser&User=" + memberId, WriteCall::JsonOf(body),
                                           std::move(handlers));
}

WaitAwaiter AppendToQueues(const Selection& users, const OrgInfoProgram& program,
                           WriteHandlers<GenericResponse> handlers)
{
    PutAssignProgramToUser body;
    // One entry serves every selected user, so it carries no position of its own: 0 is a value
    // PutQueue never sends, as its numbering starts at 1.
    body.ProgramSequence.push_back(Entry(program, 0));
    return WriteCall::Run<GenericResponse>(PUT,
                                           "admin/AssignProgramToUsers" +
                                               DataEditManager::GetParameterListItems(users, "Users"),
                                           WriteCall::JsonOf(body), std::move(handlers));
}

// The request names only the member. Which program comes next is not decided here, hence the empty
// JSON object as body.
WaitAwaiter MoveCounter(const QString& memberId, WriteHandlers<GenericResponse> handlers)
{
    return WriteCall::Run<GenericResponse>(PUT, "admin/UpdateProgramCounter&user=" + memberId, QStringLiteral("{}"),
                                           std::move(handlers));
}
}  // namespace

Task DataEditManager::EditMyTraining(std::optional<QString> groupId, std::vector<OrgInfoProgram> programs,
                                     FlagCallback callback)
{
    DataManager* store = DataManager::Instance();
    // The user's own id stays empty while there is no data store or no sign-in data, and both
    // writes below use this value.
    const QString ownId = store && store->UserAuthData ? store->UserAuthData->user_id : QString();

    // Counts the failed writes. It is shared because the two write callbacks and the report each
    // need it, whichever of them lives longest.
    auto errors = std::make_shared<int>(0);
    // Started without being awaited, so the group write below does not wait for the queue write to
    // end.
    WriteCall::StartOnHub(SetProgramsOfUser(ownId, std::move(programs), [errors](bool ok) {
        if (!ok) ++*errors;
    }));
    // Only the presence of a group id matters. Without one, the queue write alone decides the
    // result; a present but empty id would still be sent.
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
        // The counter and the callback come in as parameters rather than captures. A coroutine
        // keeps its parameters in its own frame, while captures would vanish with the temporary
        // lambda at the first suspension.
        co_await APIUtils::Quiet();
        // True needs every started write to succeed. If the queue is accepted and the group
        // refused, the counter is 1 and the caller gets false.
        if (callback) callback(*errors == 0);
    }(errors, std::move(callback)));
    co_await WriteCall::WaitEnded(report);
}

// Replaces nothing locally: it sends the full list through PutQueue. PutQueue reads its reference
// arguments before it returns the awaiter, and they live in this coroutine's frame.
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

// Sends the same request as AddProgramToUsers and differs only in how the reply is turned into the
// callback's argument. A change to the request belongs in AppendToQueues, so that both forms keep
// matching.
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

// Members, trainers, groups, invitations, passwords, join requests and the export.
#include "core/edit/DataEditManager.h"

#include "core/Extensions.h"
#include "core/data/DataManager.h"
#include "core/edit/MemberDefaults.h"
#include "core/edit/WriteCall.h"
#include "core/edit/WriteReplies.h"
#include "core/PasswordDigest.h"

namespace {
// Builds the requests that change members, trainers, groups and invitations, and the one that asks
// for an export. Operations put ids and selections into the path, the new values into a record
// sent as JSON, and choose the handlers that turn the reply into the caller's callback. Where an
// operation exists in a flag form and an outcome form, both go through one Send helper, so path
// and body cannot drift apart. New and invited members get their missing training values from
// MemberDefaults, which works on the cached organisation record.
constexpr ApiCallType PUT = ApiCallType::PUT;
constexpr ApiCallType POST = ApiCallType::POST;
constexpr ApiCallType DELETE = ApiCallType::DELETE;

// For POSTs that say everything in their path: they still send an empty JSON object, while the
// DELETEs here pass an empty argument as their body.
const QString kEmptyBody = QStringLiteral("{}");

// The record reply of an invitation: the reply as it came after a reload, or the caller's
// own handler with the failed request.
WriteHandlers<GenericResponse> Invitation(DataEditManager::ReplyCallback<GenericResponse> callback,
                                          DataEditManager::ErrorCallback callbackError)
{
    // The reply is handed on without a look at its verdict, so the callback has to check for a
    // refusal itself; callbackError hears only of a failed request. Either callback may be empty
    // and is tested before use.
    return {[callback](GenericResponse reply) {
                // Comes before the callback and does not depend on one being given, so an
                // invitation sent without a callback still sets off the reload.
                WriteReplies::ReloadOrganization();
                if (callback) callback(std::move(reply));
            },
            [callbackError](const HttpReply& failed) {
                if (callbackError) callbackError(failed);
            }};
}

// Deletions report the reply's own verdict: a "Fail" is not a success.
WriteHandlers<GenericResponse> Deletion(DataEditManager::FlagCallback callback)
{
    // Serves DeleteUsers and DeleteAdmins. DeleteGroups uses Record instead, because its caller
    // wants the whole reply and not a flag.
    return WriteReplies::Flag(std::move(callback), true);
}
}

Task DataEditManager::ActivateUsers(Selection selection, bool activate, FlagTextCallback callback)
{
    PutUpdateUserStatus body;
    // The numbers run against the flag: activating sends 0 and deactivating 1. The value goes out
    // twice, here and in the path below, so a change to one has to be made to the other.
    body.NewCurStatus = activate ? 0 : 1;
    // Deactivating users 4 and 7 without select-all gives
    // "admin/UpdateUsersStatus&NewCurStatus=1&Users=4,7&exclude=False", followed by the table's
    // filter.
    const QString path = QStringLiteral("admin/UpdateUsersStatus&NewCurStatus=") + (activate ? "0" : "1") +
                         GetParameterListItems(selection, "Users");
    co_await WriteCall::Run<GenericResponse>(PUT, path, WriteCall::JsonOf(body),
                                             WriteReplies::FlagText(std::move(callback)));
}

// The password comes in as typed and is hashed below. The caller has one callback for both
// endings, so a failed request has to reach it in the shape of a reply.
Task DataEditManager::CreateUser(bool status, QString firstname, QString lastname, QString email, QString password,
                                 QString programId, QString trainerId, QString groupId, QString role,
                                 bool isAbleToAddEndusers, bool isAbleToDoOpenTraining, bool isExternal,
                                 int exerciseTargets, int exerciseDuration, ReplyCallback<CreatedUserData> callback,
                                 QString userPackage)
{
    // May hold nothing. The helpers below get the optional as it is, so the choice of a value in
    // that case is left to MemberDefaults.
    const std::optional<OrgInfoDetails> org = MemberDefaults::CachedOrganization();
    PutCreateUser body;
    // True goes out as 0 and false as 1, the same inversion as in ActivateUsers.
    body.CurStatus = status ? 0 : 1;
    body.Email = email;
    body.Role = role;
    body.ProgramId = programId;
    body.GroupId = groupId;
    body.FirstName = firstname;
    body.LastName = lastname;
    body.Password = PasswordDigest::Sha1(password).toLower();
    // The trainer's id travels in InvitedUserId, here and in InviteUser; the field does not carry
    // the new member's own id.
    body.InvitedUserId = trainerId;
    body.Target = MemberDefaults::Target(exerciseTargets, org);
    // Callers cannot choose the threshold: target and duration start from an argument, this value
    // from the organisation record alone.
    body.Treshold = MemberDefaults::Threshold(org);
    body.TrialDuration = MemberDefaults::TrialDuration(exerciseDuration, org);
    body.IsAbleToAddEndusers = isAbleToAddEndusers;
    body.IsAbleToDoOpenTraining = isAbleToDoOpenTraining;
    // The default argument is a null text. It is turned into an empty one, so the field goes out
    // as a text whether or not the caller named a package.
    body.UserPackage = userPackage.isNull() ? QStringLiteral("") : userPackage;
    body.IsExternal = isExternal;

    // Both handlers hold their own copy of the callback, as it is not known yet which of them will
    // run. Moving it into the first would leave the second with an empty function and the caller
    // without an answer.
    WriteHandlers<CreatedUserData> handlers{[callback](CreatedUserData reply) {
                                                WriteReplies::ReloadOrganization();
                                                if (callback) callback(std::move(reply));
                                            },
                                            [callback](const HttpReply& failed) {
                                                // Takes the place of the reply that did not come:
                                                // Result "Fail" and the request's error text as the
                                                // Message. A caller that tests Result therefore
                                                // handles a refusal and a failed request in the same
                                                // way.
                                                CreatedUserData made;
                                                made.Result = QStringLiteral("Fail");
                                                made.Message = failed.errorText;
                                                if (callback) callback(std::move(made));
                                            }};
    co_await WriteCall::Run<CreatedUserData>(POST, QStringLiteral("admin/CreateUser"), WriteCall::JsonOf(body),
                                             std::move(handlers));
}

// Unlike CreateUser it sends no name and no password, but two addresses built from the configured
// login address. A failed request goes to callbackError with the HTTP reply, not to callback as a
// made-up record.
Task DataEditManager::InviteUser(bool status, QString email, QString programId, QString trainerId, QString groupId,
                                 QString role, bool isAbleToAddEndusers, bool isAbleToDoOpenTraining, bool isExternal,
                                 int exerciseTargets, int exerciseDuration, ReplyCallback<GenericResponse> callback,
                                 ErrorCallback callbackError, QString userPackage)
{
    const std::optional<OrgInfoDetails> org = MemberDefaults::CachedOrganization();
    DataManager* store = DataManager::Instance();
    // Without a store the login address is empty, and the registration address below is then just
    // "activate-account".
    const QString loginUrl = store ? store->ConfigData.LoginURL : QString();
    PostInviteUser body;
    body.CurStatus = status ? 0 : 1;
    body.Email = email;
    body.Role = role;
    body.ProgramId = programId;
    body.GroupId = groupId;
    body.InvitedUserId = trainerId;
    // The page's name is appended with no separator, so LoginURL has to end in a slash for the two
    // to form a path.
    body.regUrl = loginUrl + "activate-account";
    body.loginUrl = loginUrl;
    body.Target = MemberDefaults::Target(exerciseTargets, org);
    body.TrialDuration = MemberDefaults::TrialDuration(exerciseDuration, org);
    body.Treshold = MemberDefaults::Threshold(org);
    body.IsAbleToAddEndusers = isAbleToAddEndusers;
    body.IsAbleToDoOpenTraining = isAbleToDoOpenTraining;
    body.UserPackage = userPackage.isNull() ? QStringLiteral("") : userPackage;
    body.IsExternal = isExternal;
    co_await WriteCall::Run<GenericResponse>(POST, QStringLiteral("admin/InviteUser"), WriteCall::JsonOf(body),
                                             Invitation(std::move(callback), std::move(callbackError)));
}

Task DataEditManager::InviteB2B2CUser(QString email, ReplyCallback<GenericResponse> callback,
                                      ErrorCallback callbackError)
{
    // The address is typed text inside the path, so it is encoded: a "+" goes out as %2B, and an
    // "&" as %26 instead of starting a parameter of its own.
    co_await WriteCall::Run<GenericResponse>(POST, "admin/InviteB2B2CUser&email=" + EscapeQueryValue(email), kEmptyBody,
                                             Invitation(std::move(callback), std::move(callbackError)));
}

namespace {
// Shared by EditEndUser and EditEndUserOutcome, which differ only in the handlers they pass. It is
// no coroutine: the texts behind the references are copied into the body and the path before it
// returns.
WaitAwaiter SendEndUser(const QString& memberId, const QString& firstname, const QString& lastname,
                        const QString& email, const QString& status, bool isAbleToDoOpenTraining, int exerciseTargets,
                        int exerciseDuration, const QString& userPackage, WriteHandlers<GenericResponse> handlers)
{
    // The organisation record is only needed when a value has to be defaulted.
    const std::optional<OrgInfoDetails> org =
        exerciseTargets > 0 && exerciseDuration > 0 ? std::nullopt : MemberDefaults::CachedOrganization();
    PutUpdateEndUser body;
    body.FirstName = firstname;
    body.LastName = lastname;
    body.Email = email;
    // The status is a text here and goes out as the caller gave it, not as the 0 or 1 that
    // CreateUser derives from a flag.
    body.CurStatus = status;
    body.IsAbleToDoOpenTraining = isAbleToDoOpenTraining;
    body.UserPackage = userPackage.isNull() ? QStringLiteral("") : userPackage;
    // When both numbers are above 0, org holds nothing, so these helpers have to take a positive
    // value without needing the record. A target of 5 with a duration of 30 skips the lookup; 5
    // with 0 makes it, for the duration's sake.
    body.Target = MemberDefaults::Target(exerciseTargets, org);
    body.TrialDuration = MemberDefaults::TrialDuration(exerciseDuration, org);
    return WriteCall::Run<GenericResponse>(PUT, "admin/UpdateEndUser&UserId=" + memberId, WriteCall::JsonOf(body),
                                           std::move(handlers));
}

// The trainer's counterpart of SendEndUser. It has no package, target or duration to send, so it
// needs no organisation record; what it adds is the right to add end users.
WaitAwaiter SendTrainer(const QString& trainerId, const QString& firstname, const QString& lastname,
                        const QString& email, const QString& status, bool isAbleToAddEndusers,
                        bool isAbleToDoOpenTraining, WriteHandlers<GenericResponse> handlers)
{
    PutAdminInfo body;
    body.FirstName = firstname;
    body.LastName = lastname;
    body.Email = email;
    body.CurStatus = status;
    body.IsAbleToAddEndusers = isAbleToAddEndusers;
    body.IsAbleToDoOpenTraining = isAbleToDoOpenTraining;
    return WriteCall::Run<GenericResponse>(PUT, "admin/UpdateAdminInfo&AdminId=" + trainerId, WriteCall::JsonOf(body),
                                           std::move(handlers));
}
}

// Reports a flag with a text, so a refusal and a failed request both arrive as false.
// EditEndUserOutcome is the one to use where a screen must tell them apart.
Task DataEditManager::EditEndUser(QString memberId, QString firstname, QString lastname, QString email, QString status,
                                  bool isAbleToDoOpenTraining, int exerciseTargets, int exerciseDuration,
                                  FlagTextCallback callback, QString userPackage)
{
    co_await SendEndUser(memberId, firstname, lastname, email, status, isAbleToDoOpenTraining, exerciseTargets,
                         exerciseDuration, userPackage, WriteReplies::FlagText(std::move(callback)));
}

Task DataEditManager::EditEndUserOutcome(QString memberId, QString firstname, QString lastname, QString email,
                                         QString status, bool isAbleToDoOpenTraining, int exerciseTargets,
                                         int exerciseDuration, OutcomeTextCallback callback, QString userPackage)
{
    co_await SendEndUser(memberId, firstname, lastname, email, status, isAbleToDoOpenTraining, exerciseTargets,
                         exerciseDuration, userPackage, WriteReplies::OutcomeText(std::move(callback)));
}

Task DataEditManager::EditTrainer(QString trainerId, QString firstname, QString lastname, QString email, QString status,
                                  bool isAbleToAddEndusers, bool isAbleToDoOpenTraining, FlagTextCallback callback)
{
    co_await SendTrainer(trainerId, firstname, lastname, email, status, isAbleToAddEndusers, isAbleToDoOpenTraining,
                         WriteReplies::FlagText(std::move(callback), true));
}

Task DataEditManager::EditTrainerOutcome(QString trainerId, QString firstname, QString lastname, QString email,
                                         QString status, bool isAbleToAddEndusers, bool isAbleToDoOpenTraining,
                                         OutcomeTextCallback callback)
{
    co_await SendTrainer(trainerId, firstname, lastname, email, status, isAbleToAddEndusers, isAbleToDoOpenTraining,
                         WriteReplies::OutcomeText(std::move(callback), true));
}

Task DataEditManager::AssignUsersToTrainer(Selection selection, QString trainerId, FlagCallback callback)
{
    // The members go into the path and the trainer into the body, so the body stays the same size
    // however many rows are ticked.
    PutAssignUsersToTrainer body;
    body.Admin = trainerId;
    co_await WriteCall::Run<GenericResponse>(PUT,
                                             "admin/AssignUsersToTrainer" + GetParameterListItems(selection, "Users"),
                                             WriteCall::JsonOf(body), WriteReplies::Flag(std::move(callback)));
}

Task DataEditManager::AssignUsersToGroup(Selection selection, QString groupId, FlagCallback callback)
{
    // Split in the same way as in AssignUsersToTrainer: the group is in the body, the members are
    // in the path.
    PutAssignUsersToGroup body;
    body.Group = groupId;
    co_await WriteCall::Run<GenericResponse>(PUT,
                                             "admin/AssignUsersToGroup" + GetParameterListItems(selection, "Users"),
                                             WriteCall::JsonOf(body), WriteReplies::Flag(std::move(callback)));
}

Task DataEditManager::DeleteUsers(Selection selection, FlagCallback callback)
{
    // The parameter is "users" in lower case here and "Users" in the assignments above; keep each
    // spelling with its operation. With select-all and only row 9 unticked, the path gets
    // "&users=9&exclude=True" and the filter, so the ids name the rows to spare.
    co_await WriteCall::Run<GenericResponse>(DELETE, "admin/DeleteUsers" + GetParameterListItems(selection, "users"),
                                             {}, Deletion(std::move(callback)));
}

Task DataEditManager::DeleteAdmins(Selection selection, FlagCallback callback)
{
    // Admins travel under the same "users" parameter as members; only the operation's name tells
    // the two deletions apart.
    co_await WriteCall::Run<GenericResponse>(DELETE, "admin/DeleteAdmins" + GetParameterListItems(selection, "users"),
                                             {}, Deletion(std::move(callback)));
}

Task DataEditManager::ResendInviteEmail(QString invitationId, FlagCallback callback)
{
    // The invitation is named by its own id, not by the e-mail address that the sub-account
    // operations take.
    co_await WriteCall::Run<GenericResponse>(POST, "admin/ResendInviteEmail&invitation=" + invitationId, kEmptyBody,
                                             WriteReplies::Flag(std::move(callback), true));
}

Task DataEditManager::DeleteInvitation(QString invitationId, FlagCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(DELETE, "admin/DeleteInvitation&invitation=" + invitationId, {},
                                             WriteReplies::Flag(std::move(callback), true));
}

namespace {
// No id: a new group, a POST on the bare path; an id: a change, a PUT naming the group.
WaitAwaiter SendGroup(const std::optional<QString>& groupId, const QString& groupName, const QString& description,
                      WriteHandlers<GenericResponse> handlers)
{
    // The same two fields serve a new group and a changed one, so an edit sends name and
    // description together even when only one of them changed.
    PutGroupInfo body;
    body.Name = groupName;
    body.Description = description;
    // Only a missing id makes a new group. An empty text still counts as an id and takes the PUT,
    // so AddGroup passes nullopt and not an empty text. The conditional runs just one branch, so
    // the handlers are moved once.
    return !groupId ? WriteCall::Run<GenericResponse>(POST, QStringLiteral("admin/CreateGroup"),
                                                      WriteCall::JsonOf(body), std::move(handlers))
                    : WriteCall::Run<GenericResponse>(PUT, "admin/UpdateGroupInfo&Id=" + *groupId,
                                                      WriteCall::JsonOf(body), std::move(handlers));
}
}

Task DataEditManager::AddGroup(QString groupName, QString description, FlagCallback callback)
{
    co_await SendGroup(std::nullopt, groupName, description, WriteReplies::Flag(std::move(callback), true));
}

Task DataEditManager::EditGroup(QString groupId, QString groupName, QString description, FlagCallback callback)
{
    // The plain text turns into an optional that holds a value, which is what selects the PUT in
    // SendGroup.
    co_await SendGroup(groupId, groupName, description, WriteReplies::Flag(std::move(callback), true));
}

Task DataEditManager::AddGroupOutcome(QString groupName, QString description, OutcomeTextCallback callback)
{
    co_await SendGroup(std::nullopt, groupName, description, WriteReplies::OutcomeText(std::move(callback), true));
}

Task DataEditManager::EditGroupOutcome(QString groupId, QString groupName, QString description,
                                       OutcomeTextCallback callback)
{
    co_await SendGroup(groupId, groupName, description, WriteReplies::OutcomeText(std::move(callback), true));
}

Task DataEditManager::DeleteGroups(Selection selection, ReplyCallback<GenericResponse> callback)
{
    // The ids are group ids and go under "ids", not "users". The empty text stands where other
    // Record calls give an error message of their own.
    co_await WriteCall::Run<GenericResponse>(DELETE, "admin/DeleteGroups" + GetParameterListItems(selection, "ids"), {},
                                             WriteReplies::Record(std::move(callback), QString(), true));
}

Task DataEditManager::GenerateOTP(QString memberId, FlagTextCallback callback)
{
    // Text::Data makes the reply's Data the callback's text. Without it the text would be the
    // reply's Message, and the caller would have no password to show.
    co_await WriteCall::Run<GenericResponse>(
        POST, "Admin/GenerateOTP&userid=" + memberId, kEmptyBody,
        WriteReplies::FlagText(std::move(callback), false, WriteReplies::Text::Data));
}

Task DataEditManager::SendNewPasswordByEmail(QString memberId, FlagTextCallback callback)
{
    // Uses the same handler as GenerateOTP, so the callback's text comes from Data here too.
    co_await WriteCall::Run<GenericResponse>(
        POST, "Admin/SendNewPasswordByEmail&userid=" + memberId, kEmptyBody,
        WriteReplies::FlagText(std::move(callback), false, WriteReplies::Text::Data));
}

Task DataEditManager::TransferOrgUsers(std::vector<PostTransferOrgUsersUser> users, FlagCallback callback)
{
    // The users travel in the body as whole records, so no selection, exclude flag or filter
    // applies: exactly the listed users are sent.
    PutTransferOrgUsersData body;
    body.Users = std::move(users);
    co_await WriteCall::Run<GenericResponse>(PUT, QStringLiteral("Admin/TransferOrgUsers"), WriteCall::JsonOf(body),
                                             WriteReplies::Flag(std::move(callback)));
}

// tableType is appended to "admin/Export" to form the operation's name, so it must be the exact
// ending that the service knows. The selection is split: its ids and flag go into the body, its
// filter into the path.
Task DataEditManager::ExportData(QString tableType, Selection selection, QDateTime dateFrom, QDateTime dateTo,
                                 bool exportQuestionnaires, bool exportSessions, QStringList listQuestionnaires,
                                 QString sortBy, ReplyCallback<GenericResponse> callback)
{
    PostExportData body;
    body.ExportSessions = exportSessions;
    body.ExportQuestionnaire = exportQuestionnaires;
    // An empty list is an empty text on the wire, not a missing one.
    body.Questionnaires = listQuestionnaires.isEmpty() ? QStringLiteral("") : listQuestionnaires.join(',');
    // Joined as they are: these ids sit in the JSON body and not in the path, so they skip the
    // percent-encoding of GetParameterListItems.
    body.Items = selection.items.isEmpty() ? QStringLiteral("") : selection.items.join(',');
    body.DateFrom = Extensions::ToStringAPI(dateFrom);
    body.DateTo = Extensions::ToStringAPI(dateTo);
    // Plays the part of the "exclude" parameter of the other selection operations. With select-all
    // and rows 3 and 8 unticked, Items is "3,8" and this is true, so those two are the rows left
    // out.
    body.Exclude = selection.areAllSelected;
    // The filter is appended without a separator, as in GetParameterListItems, so it has to bring
    // its own leading "&" when it is not empty.
    co_await WriteCall::Run<GenericResponse>(
        POST, "admin/Export" + tableType + "&Order=" + sortBy + selection.allSelectedFilter, WriteCall::JsonOf(body),
        WriteReplies::Record(std::move(callback), QString()));
}

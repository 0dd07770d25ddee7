#pragma once
// The one place through which screens change data on the training service. Each operation
// returns a task that sends nothing until the caller starts it; the runner call itself runs
// on this hub's object, so reply handling and the caller's callback still happen after the
// caller's screen has gone. A started write always ends in exactly one callback (when one is
// given): request errors and unreadable replies come back as failures, never as exceptions.
#include "core/edit/Selection.h"
#include "core/net/ApiCall.h"
#include "engine/core/Singleton.h"
#include "engine/core/Task.h"
#include "records/OrgRecords.h"
#include "records/OrgRequests.h"
#include "records/ProgramCatalogue.h"
#include "records/ProgramRequests.h"
#include "records/UserInfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class DataEditManager : public Singleton<DataEditManager> {
public:
    using FlagCallback = std::function<void(bool success)>;
    // The flag with the reply's Message (or its Data where an operation says so).
    using FlagTextCallback = std::function<void(bool success, const QString& text)>;
    template <class T>
    using ReplyCallback = std::function<void(T reply)>;
    using ErrorCallback = ApiErrorCallback;
    using DoneCallback = std::function<void()>;
    // How a write ended, for screens that show their own text for a refusal: after a failed
    // request the runner has already shown its toast.
    enum class WriteOutcome { Success, Refused, RequestFailed };
    using OutcomeCallback = std::function<void(WriteOutcome outcome)>;
    // The same with the reply's Message (empty unless refused).
    using OutcomeTextCallback = std::function<void(WriteOutcome outcome, const QString& message)>;

    // Defined in DataEditManager.cpp: as inline variables they were set up again before main in
    // each of the 65 files that include this header.
    static const QString SomethingWentWrongText;
    static const QString ProfileErrorText;
    static const QString SettingsErrorText;
    static const QString SessionTypeErrorText;
    static const QString PhaseErrorText;
    static const QString ProgramErrorText;
    // The service has no picture upload: say so rather than pretend the picture was kept.
    static const QString UserPictureUnavailableText;
    static const QString OrgPictureUnavailableText;

    // "&" + paramName + "=" + the ids joined by "," + "&exclude=" + "True"/"False" + the
    // table's filter pairs. With select-all, items are the rows left unticked.
    static QString GetParameterListItems(const QStringList& items, bool areAllSelected,
                                         const QString& allSelectedFilter, const QString& paramName);
    static QString GetParameterListItems(const Selection& selection, const QString& paramName);
    // Typed values (e-mail addresses) as URI query-component data: "@" %40, "+" %2B, "&" %26.
    static QString EscapeQueryValue(const QString& value);
    // The addresses a sub-account refusal names between its first "(" and last ")", split at
    // "," without trimming; nothing when the message has no such list.
    static std::optional<QStringList> AddressesInUse(const QString& message);

    // ---- Members, trainers and groups ----
    Task ActivateUsers(Selection selection, bool activate, FlagTextCallback callback);
    Task CreateUser(bool status, QString firstname, QString lastname, QString email, QString password,
                    QString programId, QString trainerId, QString groupId, QString role, bool isAbleToAddEndusers,
                    bool isAbleToDoOpenTraining, bool isExternal, int exerciseTargets, int exerciseDuration,
                    ReplyCallback<CreatedUserData> callback, QString userPackage = {});
    Task InviteUser(bool status, QString email, QString programId, QString trainerId, QString groupId, QString role,
                    bool isAbleToAddEndusers, bool isAbleToDoOpenTraining, bool isExternal, int exerciseTargets,
                    int exerciseDuration, ReplyCallback<GenericResponse> callback, ErrorCallback callbackError,
                    QString userPackage = {});
    Task InviteB2B2CUser(QString email, ReplyCallback<GenericResponse> callback, ErrorCallback callbackError);
    Task EditEndUser(QString memberId, QString firstname, QString lastname, QString email, QString status,
                     bool isAbleToDoOpenTraining, int exerciseTargets, int exerciseDuration, FlagTextCallback callback,
                     QString userPackage = {});
    Task EditTrainer(QString trainerId, QString firstname, QString lastname, QString email, QString status,
                     bool isAbleToAddEndusers, bool isAbleToDoOpenTraining, FlagTextCallback callback);
    // The same writes, telling a refusal (with the service's message) from a failed request.
    Task EditEndUserOutcome(QString memberId, QString firstname, QString lastname, QString email, QString status,
                            bool isAbleToDoOpenTraining, int exerciseTargets, int exerciseDuration,
                            OutcomeTextCallback callback, QString userPackage = {});
    Task EditTrainerOutcome(QString trainerId, QString firstname, QString lastname, QString email, QString status,
                            bool isAbleToAddEndusers, bool isAbleToDoOpenTraining, OutcomeTextCallback callback);
    Task AssignUsersToTrainer(Selection selection, QString trainerId, FlagCallback callback);
    Task AssignUsersToGroup(Selection selection, QString groupId, FlagCallback callback);
    Task DeleteUsers(Selection selection, FlagCallback callback);
    Task DeleteAdmins(Selection selection, FlagCallback callback);
    Task ResendInviteEmail(QString invitationId, FlagCallback callback);
    Task DeleteInvitation(QString invitationId, FlagCallback callback);
    Task AddGroup(QString groupName, QString description, FlagCallback callback);
    Task EditGroup(QString groupId, QString groupName, QString description, FlagCallback callback);
    Task AddGroupOutcome(QString groupName, QString description, OutcomeTextCallback callback);
    Task EditGroupOutcome(QString groupId, QString groupName, QString description, OutcomeTextCallback callback);
    Task DeleteGroups(Selection selection, ReplyCallback<GenericResponse> callback);
    // The same selection writes for screens that show a refusal's own Message (the message is
    // empty unless refused); deletions reload the organisation record after any reply.
    Task DeleteUsersOutcome(Selection selection, OutcomeTextCallback callback);
    Task DeleteAdminsOutcome(Selection selection, OutcomeTextCallback callback);
    Task DeleteGroupsOutcome(Selection selection, OutcomeTextCallback callback);
    Task AssignUsersToGroupOutcome(Selection selection, QString groupId, OutcomeTextCallback callback);
    Task AssignUsersToTrainerOutcome(Selection selection, QString trainerId, OutcomeTextCallback callback);
    // The text is the one-time password that the caller shows; for a refusal the reply's Data,
    // or its Message when the Data is blank.
    Task GenerateOTP(QString memberId, FlagTextCallback callback);
    Task SendNewPasswordByEmail(QString memberId, FlagTextCallback callback);
    Task TransferOrgUsers(std::vector<PostTransferOrgUsersUser> users, FlagCallback callback = {});
    Task ExportData(QString tableType, Selection selection, QDateTime dateFrom, QDateTime dateTo,
                    bool exportQuestionnaires, bool exportSessions, QStringList listQuestionnaires, QString sortBy,
                    ReplyCallback<GenericResponse> callback);

    // ---- Own account, sub-accounts and organisation ----
    Task EditUser(UserInfo info, ReplyCallback<GenericResponse> callback);
    Task EditPassword(QString currentPassword, QString newPassword, bool checkCurrentPassword,
                      FlagTextCallback callback);
    // The same write, telling a refusal from a request that got no reply.
    Task EditPasswordOutcome(QString currentPassword, QString newPassword, bool checkCurrentPassword,
                             OutcomeCallback callback);
    Task AcceptTermsAndConditions(FlagCallback callback);
    // Send nothing: they report false on the next frame and show why.
    Task EditUserPicture(QByteArray picture, FlagCallback callback);
    Task EditOrgPicture(QByteArray picture, FlagCallback callback);
    Task EditAddressInfo(InvoiceAddress shippingAddress, InvoiceAddress billingAddress, bool isBillingSameAsShipping,
                         ReplyCallback<GenericResponse> callback);
    // The same write telling a refusal (with the service's message) from a failed request,
    // which the runner has already toasted.
    Task EditAddressInfoOutcome(InvoiceAddress shippingAddress, InvoiceAddress billingAddress,
                                bool isBillingSameAsShipping, OutcomeTextCallback callback);
    Task EditOrgInformation(QString orgName, QString defaultGroup, QString defaultProgram, int defaultTarget,
                            float defaultThreshold, int defaultTrialDuration, bool isOptInLeaderboard,
                            FlagCallback callback);
    // success: whether the invitation relinks an existing account. failure: the addresses
    // already in use, or nothing.
    using AddressesCallback = std::function<void(std::optional<QStringList> addresses)>;
    Task InviteSubAccount(QString email, FlagCallback success, AddressesCallback failure);
    Task InviteSubAccounts(QStringList emails, FlagCallback success, AddressesCallback failure);
    Task ResendSubAccountInvitation(QString email, FlagCallback callback = {});
    Task DeleteSubAccountInvitation(QString email, FlagCallback callback = {});
    Task SetSubAccountReminderAsSeen();

    // ---- Programs, session modes and questionnaires ----
    // Sets the signed-in user's queue and (unless groupId is absent) group, then waits until no
    // service call at all is running before it reports whether both writes succeeded.
    Task EditMyTraining(std::optional<QString> groupId, std::vector<OrgInfoProgram> programs, FlagCallback callback);
    Task SetProgramsOfUser(QString memberId, std::vector<OrgInfoProgram> programs, FlagCallback callback);
    Task AddProgramToUsers(Selection users, OrgInfoProgram program, FlagCallback callback);
    Task SkipToProgram(QString memberId, FlagCallback callback);
    // The same writes, telling a refusal from a failed request.
    Task SetProgramsOfUserOutcome(QString memberId, std::vector<OrgInfoProgram> programs, OutcomeCallback callback);
    Task AddProgramToUsersOutcome(Selection users, OrgInfoProgram program, OutcomeCallback callback);
    Task SkipToProgramOutcome(QString memberId, OutcomeCallback callback);
    Task DeleteProgram(QString programId, ReplyCallback<std::optional<DeleteResultArchiveProgram>> callback);
    Task RestoreProgram(QString programId,
                        std::function<void(bool, std::optional<OrgProgramsRestoreResponseData>, QString)> callback);
    Task ProgramsVXe(OrgProgramsVXe data, QString sessionModeId,
                     std::function<void(bool, std::vector<GetOrgProgramsResponseVXe>, QString)> callback);
    Task DeleteProgramsVXe(QString sessionModeId,
                           std::function<void(bool, std::vector<GetOrgProgramsResponseVXe>)> callback);
    Task ProgramsVXPPh(OrgProgramsVXPPh data, QString phaseId,
                       std::function<void(bool, std::vector<GetOrgProgramsResponseVXPPh>, QString)> callback);
    Task ProgramsVXp(OrgProgramsVXp data, QString programId,
                     std::function<void(bool, std::optional<GetOrgProgramsResponse>, QString)> callback);
    Task EditVXpProperties(OrgProgramsVXp data, QString programId, FlagCallback callback);
    Task DeleteEAD(QString questionnaireId, FlagCallback callback);

    // ---- Stored session, display, leaderboard, tours and weekly goal ----
    // True also for a "Fail" whose message says the session is already there (any case).
    Task SetUserVXoSessionEncrypted(QString encryptedSession, FlagCallback callback = {});
    Task EditUserAnaglyphPreset(QString presetName, ReplyCallback<GenericResponse> callback = {});
    Task SetLeaderboardState(QString state, FlagCallback callback = {});
    Task SetIsOptInLeaderboard(bool value, FlagCallback callback = {});
    Task SetOnboardingSequenceAsSeen(QString sequenceId);
    // `callback` on any reply; `callbackError` when no reply came (HTTP error, time-out, unreadable).
    Task ClearAllOnboardingSequences(DoneCallback callback, ErrorCallback callbackError = {});
    // The callback hears whether the service stored the goal.
    Task SetWeeklyGoalTotal(int weeklyGoalTotal, FlagCallback callback = {});
    Task ResetWeeklyGoal();

    DataEditManager();
    ~DataEditManager() override;

private:
    // Non-coroutine parts that other operations share (see WriteCall::Run on why).
    static WaitAwaiter Unavailable(const QString& text, FlagCallback callback);
    static TaskHandle StartInviteSubAccounts(const QStringList& emails, FlagCallback success,
                                             AddressesCallback failure);
};

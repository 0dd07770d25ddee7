// The user-data fetch: impersonation start and end, the reads whose cache is empty, the
// profile steps and the next-session correction.
#include "core/data/DataManager.h"

#include "core/data/CrashScope.h"
#include "core/data/StoreRead.h"
#include "core/data/WeeklyGoalRollover.h"
#include "core/net/ApiHooks.h"
#include "engine/core/Time.h"
#include "engine/core/WhenAll.h"

#include <QDebug>

#include <cmath>

namespace {
const QString kGenericError = QStringLiteral("Oops, something went wrong. Please try again later.");
}

// Ends an impersonation by putting the saved administrator sign-in back; with none saved it
// returns false and changes nothing. With keepProfile true the saved profile comes back too, so
// UserReads does not request it; with false AllUserInfo stays empty and the next reads fetch it
// afresh.
bool DataManager::RestoreAdministrator(bool keepProfile)
{
    if (!AdminUserAuthData) return false;
    const AuthData admin = *AdminUserAuthData;
    const std::optional<::AllUserInfo> adminInfo = AdminUserInfo;
    // Logout(false) empties UserAuthData, AccessToken and the cached user data, so the restored
    // values must be assigned after it. It leaves the administrator's records alone.
    Logout(false);
    UserAuthData = admin;
    AccessToken = admin.access_token;
    if (keepProfile) AllUserInfo = adminInfo;
    // An engaged AdminUserAuthData is what marks an impersonation as running, so it is cleared
    // once its contents are back in place; otherwise the next fetch without a trainee would
    // restore again.
    AdminUserAuthData.reset();
    AdminUserInfo.reset();
    return true;
}

// Builds one read for each cache that is still empty, so filled caches cost no request. The flag
// is only ever set to true here: the caller must initialise it to false and pass a valid pointer.
std::vector<Task> DataManager::UserReads(bool loadEndUserData, bool* isGetNextSessionInfo)
{
    std::vector<Task> reads;
    if (!AllUserInfo) {
        reads.push_back(ReadIntoStore<::AllUserInfo>(
            this, QStringLiteral("Account/GetUserInfo"),
            [](DataManager& store, ::AllUserInfo reply) { store.KeepUserInfo(reply); },
            [](DataManager& store) {
                // Handing the follow-up reads back, instead of dropping them, makes the fetch wait
                // for them as well. KeepUserInfo has already stored the reply, which
                // ApplyProfileSteps then edits.
                std::vector<Task> next = store.UserInfoFollowUps();
                store.ApplyProfileSteps();
                return next;
            }));
    }
    if (!UserProgramInfo) {
        reads.push_back(ReadIntoStore<::UserProgramInfo>(
            this, QStringLiteral("Account/GetUserPrograms"),
            [](DataManager& store, ::UserProgramInfo reply) { store.UserProgramInfo = std::move(reply); }));
    }
    // Without end-user data just the profile and the programs are read; a failed impersonation
    // takes this path.
    if (!loadEndUserData) return reads;
    if (!SessionsData) {
        reads.push_back(ReadIntoStore<AllSessionsData>(
            this, QStringLiteral("EndUser/GetUserVXoResults"),
            [](DataManager& store, AllSessionsData reply) { store.SetSessionsData(std::move(reply)); }));
    }
    if (!AllEadResults) {
        reads.push_back(ReadIntoStore<AllEadResultData>(
            this, QStringLiteral("EndUser/GetAllEADResults"),
            [](DataManager& store, AllEadResultData reply) { store.AllEadResults = std::move(reply); }));
    }
    if (!AllUserStats) {
        reads.push_back(ReadIntoStore<::AllUserStats>(
            this, QStringLiteral("Account/GetAnalytics"),
            [](DataManager& store, ::AllUserStats reply) { store.AllUserStats = std::move(reply); }));
    }
    if (!NextSessionInfo) {
        *isGetNextSessionInfo = true;
        reads.push_back(ReadIntoStore<::NextSessionInfo>(
            this, QStringLiteral("Account/GetCurrentUserProgram"),
            [](DataManager& store, ::NextSessionInfo reply) { store.NextSessionInfo = std::move(reply); },
            [](DataManager& store) { return store.EADReads(); }));
    }
    if (!DynamicSequence) {
        reads.push_back(ReadIntoStore<DynamicSequenceInfo>(
            this, QStringLiteral("Account/GetDynamicSequences"),
            [](DataManager& store, DynamicSequenceInfo reply) { store.DynamicSequence = std::move(reply); }));
    }
    return reads;
}

// A non-blank endUserLoad starts an impersonation, a blank one ends any that is running, and then
// the empty caches are read. The callback also runs after a sign-out, so it does not prove that
// data arrived. A failed impersonation calls onImpersonationFailed instead, or the callback when
// no failure handler was given. If the store goes first, neither is called.
Task DataManager::FetchUserData(bool loadEndUserData, Action callback, QString endUserLoad,
                                Action onImpersonationFailed)
{
    // Screens run this task on themselves (a dashboard switch): it ends with the store too.
    co_await EndWith(this);
    bool impersonationFailed = false;

    if (!endUserLoad.trimmed().isEmpty()) {
        // When switching from one trainee to another, the current token is the first trainee's, so
        // the administrator's is put back for the authentication call. The saved record is not
        // overwritten, since UserAuthData no longer holds the administrator.
        if (AdminUserAuthData) {
            AccessToken = AdminUserAuthData->access_token;
        } else {
            AdminUserAuthData = UserAuthData;
            AdminUserInfo = AllUserInfo;
        }
        // Passing true keeps AccessToken, which the authentication call below needs. The
        // administrator's sign-in and profile must be saved before this, because it resets both.
        Logout(true);

        const int loginCount = LoginCount;
        const QString path = "Admin/AuthenticateAsEndUser&endUserID=" + endUserLoad;
        const ApiResult<AuthDataResponse> reply =
            co_await APIUtils::Get<AuthDataResponse>(path, CallOptions().Store(this).OnStore());
        // A reply without a token must not leave the administrator's token in use.
        const bool impersonated = reply && reply.Value().Data && !reply.Value().Data->access_token.isEmpty();
        if (impersonated) {
            ImpersonatingUser = endUserLoad;
            SetAuthUserData(*reply.Value().Data);
            ApiHooks::AddBreadcrumb("Impersonating: " + endUserLoad, QStringLiteral("auth"), BreadcrumbLevel::Info);
        }
        // What the administrator's token still had on its way lands before the trainee's reads.
        co_await APIUtils::Quiet();

        // Evaluated after both waits, so a sign-out during either is noticed. Without a trainee
        // token and without a saved administrator there is no sign-in left to go back to.
        const bool signedOut = LoginCount != loginCount || (!impersonated && !AdminUserAuthData);
        if (signedOut) {
            // Signed out meanwhile (a refused token): nothing left to read, with no token to read it.
            if (callback) callback();
            co_return;
        }
        // The administrator's saved profile is restored and end-user reads are switched off, so
        // with a saved profile only the program read remains, as Logout emptied that cache.
        if (!impersonated) {
            impersonationFailed = true;
            qWarning().noquote() << "Impersonation of" << endUserLoad << "failed; back to the administrator";
            // The runner has shown its toast for an error or unreadable reply, not for a useless one.
            if (reply) ApiHooks::ShowToast(ToastLevel::ERROR, kGenericError, 8);
            RestoreAdministrator(true);
            loadEndUserData = false;
        }
    } else if (AdminUserAuthData) {
        RestoreAdministrator(false);
    }

    bool isGetNextSessionInfo = false;
    std::vector<Task> reads = UserReads(loadEndUserData, &isGetNextSessionInfo);
    const double sessionLimitTimeOffset = Time::RealtimeSinceStartup();

    // Every read of the fetch, and every read its replies set off, has ended.
    co_await WhenAll(std::move(reads));

    // Only a value requested by this fetch is shortened; one already in the cache was not received
    // during this wait.
    if (isGetNextSessionInfo) CorrectTimeUntilNextSession(sessionLimitTimeOffset);

    if (impersonationFailed && onImpersonationFailed) onImpersonationFailed();
    else if (callback) callback();
}

// Takes the time spent waiting off the countdown, rounding down and stopping at 0. With 100
// remaining and 2.5 seconds elapsed, 97.5 becomes 97; with 120 elapsed the result is 0. A value of
// exactly 0 is left alone.
void DataManager::CorrectTimeUntilNextSession(double startedAt)
{
    if (!NextSessionInfo || !NextSessionInfo->Data) return;
    int& remaining = NextSessionInfo->Data->TimeUntilNextSession;
    if (remaining == 0) return;
    const double elapsed = Time::RealtimeSinceStartup() - startedAt;
    remaining = static_cast<int>(std::floor(std::max(0.0, remaining - elapsed)));
}

// Stores the reply even when it carries no user; the crash reporter's user is then left as it was.
void DataManager::KeepUserInfo(const ::AllUserInfo& info)
{
    AllUserInfo = info;
    const UserInfo* user = AllUserInfo->Data ? &*AllUserInfo->Data : nullptr;
    if (user) CrashScopePort::Get().SetUser({user->Instance, user->sEmail, user->sFirstName + " " + user->sLastName});
}

// Logout keeps both of these caches, so a later sign-in in the same run does not read them again
// once they are filled.
std::vector<Task> DataManager::UserInfoFollowUps()
{
    std::vector<Task> reads;
    if (!OpenTrainingInfo) {
        reads.push_back(ReadIntoStore<::OpenTrainingInfo>(
            this, QStringLiteral("Account/GetOpenTrainingPrograms"),
            [](DataManager& store, ::OpenTrainingInfo reply) { store.OpenTrainingInfo = std::move(reply); }));
    }
    if (!DynamicSequence) {
        reads.push_back(ReadIntoStore<DynamicSequenceInfo>(
            this, QStringLiteral("Account/GetDynamicSequences"),
            [](DataManager& store, DynamicSequenceInfo reply) { store.DynamicSequence = std::move(reply); }));
    }
    return reads;
}

// Edits the stored profile in place, so it must run after KeepUserInfo; without a profile it does
// nothing.
void DataManager::ApplyProfileSteps()
{
    UserInfo* user = AllUserInfo && AllUserInfo->Data ? &*AllUserInfo->Data : nullptr;
    if (!user) return;
    if (UseConfigType == ConfigType::Local) user->bAcceptedTerms = true;

    const AuthData* auth = UserAuthData ? &*UserAuthData : nullptr;
    // CurrentLocalTime replaces the system clock when it is set. ResetWeeklyGoal runs only if the
    // rollover returns true, and auth may be null here.
    if (WeeklyGoalRollover::Apply(*user, auth, CurrentLocalTime ? CurrentLocalTime() : QDateTime::currentDateTime())) {
        if (ResetWeeklyGoal) ResetWeeklyGoal();
    }
}

// The same steps as the fetch's profile read, for a caller that does not collect the follow-up
// reads.
void DataManager::OnUserInfo(const ::AllUserInfo& info)
{
    KeepUserInfo(info);
    UserInfoFollowUps();  // they run on the store; nobody waits for them here
    ApplyProfileSteps();
}

void DataManager::OnNextSessionInfo(const ::NextSessionInfo& info)
{
    NextSessionInfo = info;
    GetEADInfo();
}

// The user-data fetch: impersonation start and end, the reads whose cache is empty, the
// profile steps and the next-session correction.
#include "core/data/DataManager.h"

#include "core/data/CrashScope.h"
#include "core/data/TrackedCall.h"
#include "core/data/WeeklyGoalRollover.h"
#include "core/net/ApiHooks.h"
#include "engine/core/Time.h"

#include <QDebug>

#include <cmath>

namespace {
const QString kGenericError = QStringLiteral("Oops, something went wrong. Please try again later.");

bool NoCallRunning() { return APIUtils::RunningAPICalls() == 0; }
}

bool DataManager::RestoreAdministrator(bool keepProfile)
{
    if (!AdminUserAuthData) return false;
    const AuthData admin = *AdminUserAuthData;
    const std::optional<::AllUserInfo> adminInfo = AdminUserInfo;
    Logout(false);
    UserAuthData = admin;
    AccessToken = admin.access_token;
    if (keepProfile) AllUserInfo = adminInfo;
    AdminUserAuthData.reset();
    AdminUserInfo.reset();
    return true;
}

void DataManager::StartUserReads(bool loadEndUserData, bool* isGetNextSessionInfo)
{
    QPointer<DataManager> self(this);
    if (!AllUserInfo) {
        RunGetTask<::AllUserInfo>(QStringLiteral("Account/GetUserInfo"), [self](::AllUserInfo reply) {
            if (self) self->OnUserInfo(reply);
        });
    }
    if (!UserProgramInfo) {
        RunGetTask<::UserProgramInfo>(QStringLiteral("Account/GetUserPrograms"), [self](::UserProgramInfo reply) {
            if (self) self->UserProgramInfo = std::move(reply);
        });
    }
    if (!loadEndUserData) return;
    if (!SessionsData) {
        RunGetTask<AllSessionsData>(QStringLiteral("EndUser/GetUserVXoResults"), [self](AllSessionsData reply) {
            if (self) self->SetSessionsData(std::move(reply));
        });
    }
    if (!AllEadResults) {
        RunGetTask<AllEadResultData>(QStringLiteral("EndUser/GetAllEADResults"), [self](AllEadResultData reply) {
            if (self) self->AllEadResults = std::move(reply);
        });
    }
    if (!AllUserStats) {
        RunGetTask<::AllUserStats>(QStringLiteral("Account/GetAnalytics"), [self](::AllUserStats reply) {
            if (self) self->AllUserStats = std::move(reply);
        });
    }
    if (!NextSessionInfo) {
        *isGetNextSessionInfo = true;
        RunGetTask<::NextSessionInfo>(QStringLiteral("Account/GetCurrentUserProgram"), [self](::NextSessionInfo reply) {
            if (self) self->OnNextSessionInfo(reply);
        });
    }
    if (!DynamicSequence) {
        RunGetTask<DynamicSequenceInfo>(QStringLiteral("Account/GetDynamicSequences"),
                                        [self](DynamicSequenceInfo reply) {
                                            if (self) self->DynamicSequence = std::move(reply);
                                        });
    }
}

Task DataManager::FetchUserData(bool loadEndUserData, Action callback, QString endUserLoad,
                                Action onImpersonationFailed)
{
    QPointer<DataManager> self(this);
    bool impersonationFailed = false;

    if (!endUserLoad.trimmed().isEmpty()) {
        if (AdminUserAuthData) {
            AccessToken = AdminUserAuthData->access_token;
        } else {
            AdminUserAuthData = UserAuthData;
            AdminUserInfo = AllUserInfo;
        }
        Logout(true);

        const int loginCount = LoginCount;
        auto outcome = std::make_shared<TrackedCall::Outcome>();
        auto impersonated = std::make_shared<bool>(false);
        Task call = APIUtils::GET_API_Call<AuthDataResponse>(
            this, "Admin/AuthenticateAsEndUser&endUserID=" + endUserLoad,
            [self, endUserLoad, impersonated](AuthDataResponse reply) {
                // A reply without a token must not leave the administrator's token in use.
                if (!self || !reply.Data || reply.Data->access_token.isEmpty()) return;
                *impersonated = true;
                self->ImpersonatingUser = endUserLoad;
                self->SetAuthUserData(*reply.Data);
                ApiHooks::AddBreadcrumb("Impersonating: " + endUserLoad, QStringLiteral("auth"), BreadcrumbLevel::Info);
            },
            [outcome](const HttpReply&) { outcome->errored = true; });
        RunTask(TrackedCall::Run(std::move(call), outcome));

        co_await WaitUntil([&outcome] { return outcome->finished && NoCallRunning(); });
        if (!self) co_return;

        const bool signedOut = self->LoginCount != loginCount || (!*impersonated && !self->AdminUserAuthData);
        if (signedOut) {
            // Signed out meanwhile (a refused token): nothing left to read, with no token to read it.
            if (callback) callback();
            co_return;
        }
        if (!*impersonated) {
            impersonationFailed = true;
            qWarning().noquote() << "Impersonation of" << endUserLoad << "failed; back to the administrator";
            // The runner has shown its error toast for an error reply, not for a useless one.
            if (!outcome->errored) ApiHooks::ShowToast(ToastLevel::ERROR, kGenericError, 8);
            self->RestoreAdministrator(true);
            loadEndUserData = false;
        }
    } else if (AdminUserAuthData) {
        RestoreAdministrator(false);
    }

    bool isGetNextSessionInfo = false;
    StartUserReads(loadEndUserData, &isGetNextSessionInfo);
    const double sessionLimitTimeOffset = Time::RealtimeSinceStartup();

    co_await WaitUntil(NoCallRunning);
    if (!self) co_return;

    if (isGetNextSessionInfo) self->CorrectTimeUntilNextSession(sessionLimitTimeOffset);

    if (impersonationFailed && onImpersonationFailed) onImpersonationFailed();
    else if (callback) callback();
}

void DataManager::CorrectTimeUntilNextSession(double startedAt)
{
    if (!NextSessionInfo || !NextSessionInfo->Data) return;
    int& remaining = NextSessionInfo->Data->TimeUntilNextSession;
    if (remaining == 0) return;
    const double elapsed = Time::RealtimeSinceStartup() - startedAt;
    remaining = static_cast<int>(std::floor(std::max(0.0, remaining - elapsed)));
}

void DataManager::OnUserInfo(const ::AllUserInfo& info)
{
    AllUserInfo = info;
    UserInfo* user = AllUserInfo->Data ? &*AllUserInfo->Data : nullptr;
    if (user) CrashScopePort::Get().SetUser({user->Instance, user->sEmail, user->sFirstName + " " + user->sLastName});

    QPointer<DataManager> self(this);
    if (!OpenTrainingInfo) {
        RunGetTask<::OpenTrainingInfo>(QStringLiteral("Account/GetOpenTrainingPrograms"),
                                       [self](::OpenTrainingInfo reply) {
                                           if (self) self->OpenTrainingInfo = std::move(reply);
                                       });
    }
    if (!DynamicSequence) {
        RunGetTask<DynamicSequenceInfo>(QStringLiteral("Account/GetDynamicSequences"),
                                        [self](DynamicSequenceInfo reply) {
                                            if (self) self->DynamicSequence = std::move(reply);
                                        });
    }
    if (!user) return;
    if (UseConfigType == ConfigType::Local) user->bAcceptedTerms = true;

    const AuthData* auth = UserAuthData ? &*UserAuthData : nullptr;
    if (WeeklyGoalRollover::Apply(*user, auth, CurrentLocalTime ? CurrentLocalTime() : QDateTime::currentDateTime())) {
        if (ResetWeeklyGoal) ResetWeeklyGoal();
    }
}

void DataManager::OnNextSessionInfo(const ::NextSessionInfo& info)
{
    NextSessionInfo = info;
    GetEADInfo();
}

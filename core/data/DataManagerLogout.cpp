// Forgetting the signed-in user, and the super-administrator test.
#include "core/data/DataManager.h"

#include "core/data/CrashScope.h"
#include "core/net/ApiHooks.h"

void DataManager::Logout(bool loadEndUserDash)
{
    ApiHooks::AddBreadcrumb(QStringLiteral("Logout"), QStringLiteral("auth"), BreadcrumbLevel::Info);
    CrashScopePort::Get().ClearUser();
    if (!loadEndUserDash) {
        ImpersonatingUser = QString();
        AccessToken = QString();
    }
    UserAuthData.reset();
    AllUserStats.reset();
    SetSessionsData(std::nullopt);
    AllEadResults.reset();
    AllUserInfo.reset();
    UserProgramInfo.reset();
    NextSessionInfo.reset();
    ProgramEAD.reset();
    PhaseEAD.reset();
    ExerciseEADs.reset();
    // Kept on purpose: OpenTrainingInfo, DynamicSequence, OrganizationInfo, ExerciseTip,
    // the hand-over fields, the page memory and the administrator's records (a fetch that
    // ends an impersonation restores them after calling this).
}

bool DataManager::IsSuperAdmin() const
{
    if (UserAuthData &&
        (UserAuthData->role == QLatin1String("ORG_SUADMIN") || UserAuthData->role == QLatin1String("SUADMIN")))
        return true;
    return AdminUserAuthData && AdminUserAuthData->role == QLatin1String("SUADMIN");
}

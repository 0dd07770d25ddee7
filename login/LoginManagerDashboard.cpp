// The way from a token to the dashboard: the scene by role, loaded in the background while
// the organisation record, the kept session and the user's data arrive.
#include "records/AppLanguage.h"
#include "core/data/DataManager.h"
#include "login/LoginHooks.h"
#include "login/LoginManager.h"
#include "core/net/ApiHooks.h"

#include <QDebug>

#include <memory>

void LoginManager::LoadDashboard()
{
    DataManager* data = DataManager::Instance();
    if (!data) return;
    const QString role = data->UserAuthData ? data->UserAuthData->role : QString();
    QString scene;
    bool organisation = false;
    if (role == QLatin1String("ORG_ADMIN") || role == QLatin1String("ORG_SUADMIN")) {
        scene = QStringLiteral("OrganizationDashBoardScene");
        organisation = true;
    } else if (role == QLatin1String("END_USER")) {
        scene = QStringLiteral("EndUserDashBoardScene");
    } else {
        qCritical("Invalid UserAuthData Role");
        // This client has no dashboard for the role: the form must not stay busy.
        EndSignInWithError(UnsupportedRoleText);
        return;
    }

    QPointer<LoginManager> self(this);
    bool started = false;
    data->LoadSceneAsync(scene, [self, organisation, &started](DataManager::Action allowActivation) {
        started = true;
        if (self) self->RunDashboardChain(organisation, std::move(allowActivation));
    });
    if (!started) {
        EndSignInWithError({});
        ApiHooks::ShowToast(ToastLevel::ERROR, QStringLiteral("Oops, something went wrong. Please try again later."), 8);
    }
}

// Each step starts when the previous one has called back; a screen that went away meanwhile
// ends the chain.
void LoginManager::RunDashboardChain(bool organisation, std::function<void()> allowActivation)
{
    DataManager* data = DataManager::Instance();
    if (!data) return;
    QPointer<LoginManager> self(this);
    if (!organisation) return UploadThenFetch(false, std::move(allowActivation));
    StartTask(data->GetLoginOrgInfo(
        [self, allowActivation] {
            if (self) self->UploadThenFetch(true, allowActivation);
        },
        [self] {
            if (!self) return;
            // Without its organisation record the dashboard has nothing to show.
            qWarning("Sign-in stopped: the organisation record did not arrive");
            self->EndSignInWithError({});
            ApiHooks::ShowToast(ToastLevel::ERROR, ConnectionErrorText, ConnectionErrorSeconds);
        }));
}

void LoginManager::UploadThenFetch(bool organisation, std::function<void()> allowActivation)
{
    QPointer<LoginManager> self(this);
    LoginHooksPort::Get().UploadKeptSession([self, organisation, allowActivation] {
        DataManager* data = DataManager::Instance();
        if (!self || !data) return;
        self->StartTask(data->FetchUserData(!organisation, [allowActivation] {
            DataManager* store = DataManager::Instance();
            if (!store) return;
            store->IsShowNewFeatures = true;
            const bool hasLanguage =
                store->AllUserInfo && store->AllUserInfo->Data && !store->AllUserInfo->Data->sLang.isEmpty();
            AppLanguage::SetLanguage(hasLanguage ? store->AllUserInfo->Data->sLang : QStringLiteral("en"));
            if (allowActivation) allowActivation();
        }));
    });
}

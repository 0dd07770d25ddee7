// The sign-in from the button to the dashboard, as two tasks on this controller that read top
// to bottom: the token, then the dashboard by role loading in the background while the
// organisation record, the kept session and the user's data arrive. A screen that goes away
// meanwhile ends the tasks with it, so no late reply reaches it.
#include "core/analytics/AnalyticsManager.h"
#include "core/data/CrashScope.h"
#include "core/data/DataManager.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "login/LoginHooks.h"
#include "login/LoginManager.h"
#include "records/AppLanguage.h"
#include "records/AuthData.h"

#include <QDebug>

#include <memory>

Task LoginManager::SignIn(QString username, QString digest, int passwordLength)
{
    DataManager* data = DataManager::Instance();
    const QList<FormField> form{{QStringLiteral("UserName"), username},
                                {QStringLiteral("Password"), digest},
                                {QStringLiteral("grant_type"), QStringLiteral("password")}};
    // Read as bytes: a reply that does not parse must still end the sign-in.
    ApiResult<QByteArray> reply =
        co_await APIUtils::Post<QByteArray>(data, "/authenticate?version=" + data->AppVersion, {}, form, true);
    if (reply.IsDropped()) co_return;
    if (!reply) {
        OnSignInFailed(reply.Failure().status);
        co_return;
    }
    Result<AuthData> auth = FromJsonText<AuthData>(reply.Value());
    if (!auth || auth->access_token.isEmpty()) {
        qWarning().noquote() << "Sign-in reply without a token" << (auth ? QString() : "(" + auth.Error() + ")");
        OnSignInFailed(0);
        co_return;
    }
    ApiHooks::AddBreadcrumb("Login: " + username, QStringLiteral("auth"), BreadcrumbLevel::Info);
    if (rememberMeToggle->IsOn()) RememberSignIn(username, digest, passwordLength);
    data = DataManager::Instance();
    if (!data) co_return;
    data->SetAuthUserData(auth.Value());
    AnalyticsManager::LogDevice();
    CrashScopePort::Get().SetUser({auth->user_id, {}, {}});
    co_await OpenDashboard();
}

void LoginManager::LoadDashboard() { StartTask(OpenDashboard()); }

Task LoginManager::OpenDashboard()
{
    DataManager* data = DataManager::Instance();
    if (!data) co_return;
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
        co_return;
    }

    // The dashboard loads hidden; it shows when allowActivation runs at the end.
    DataManager::Action allowActivation;
    data->LoadSceneAsync(scene, [&allowActivation](DataManager::Action allow) { allowActivation = std::move(allow); });
    if (!allowActivation) {
        EndSignInWithError({});
        ApiHooks::ShowToast(ToastLevel::ERROR, QStringLiteral("Oops, something went wrong. Please try again later."),
                            8);
        co_return;
    }

    if (organisation) {
        bool arrived = false;
        co_await data->GetLoginOrgInfo([&arrived] { arrived = true; });
        if (!arrived) {
            // Without its organisation record the dashboard has nothing to show.
            qWarning("Sign-in stopped: the organisation record did not arrive");
            EndSignInWithError({});
            ApiHooks::ShowToast(ToastLevel::ERROR, ConnectionErrorText, ConnectionErrorSeconds);
            co_return;
        }
    }

    // The upload may answer after this screen is gone: it only sets a flag it shares.
    auto uploaded = std::make_shared<bool>(false);
    LoginHooksPort::Get().UploadKeptSession([uploaded] { *uploaded = true; });
    if (!*uploaded) co_await WaitUntil([&uploaded] { return *uploaded; });

    data = DataManager::Instance();
    if (!data) co_return;
    bool fetched = false;
    co_await data->FetchUserData(!organisation, [&fetched] { fetched = true; });
    data = DataManager::Instance();
    if (!fetched || !data) co_return;
    data->IsShowNewFeatures = true;
    const bool hasLanguage = data->AllUserInfo && data->AllUserInfo->Data && !data->AllUserInfo->Data->sLang.isEmpty();
    AppLanguage::SetLanguage(hasLanguage ? data->AllUserInfo->Data->sLang : QStringLiteral("en"));
    allowActivation();
}

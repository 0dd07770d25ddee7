// The sign-in from the button to the dashboard, as two tasks on this controller that read top
// to bottom: the token, then the dashboard by role loading in the background while the
// organisation record, the kept session and the user's data arrive. A screen that goes away
// meanwhile ends the tasks with it, so no late reply reaches it.
#include "core/SceneNames.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/data/CrashScope.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "login/LoginHooks.h"
#include "login/LoginManager.h"
#include "login/LoginStore.h"
#include "records/AppLanguage.h"
#include "records/AuthData.h"

#include <QDebug>

#include <memory>

namespace {
// Asked afresh after every wait: a port installed meanwhile answers from then on.
LoginStore& Data() { return LoginStorePort::Get(); }
}

Task LoginManager::SignIn(QString username, QString digest, int passwordLength)
{
    const QList<FormField> form{{QStringLiteral("UserName"), username},
                                {QStringLiteral("Password"), digest},
                                {QStringLiteral("grant_type"), QStringLiteral("password")}};
    // Read as bytes: a reply that does not parse must still end the sign-in.
    ApiResult<QByteArray> reply = co_await APIUtils::Post<QByteArray>("/authenticate?version=" + Data().AppVersion(),
                                                                      CallOptions().Form(form).NoToast().Store(Data().Api()));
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
    if (view.rememberMeToggle->IsOn()) RememberSignIn(username, digest, passwordLength);
    if (!Data().Api()) co_return;
    Data().SetAuthUserData(auth.Value());
    AnalyticsManager::LogDevice();
    CrashScopePort::Get().SetUser({auth->user_id, {}, {}});
    co_await OpenDashboard();
}

void LoginManager::LoadDashboard() { StartTask(OpenDashboard()); }

Task LoginManager::OpenDashboard()
{
    if (!Data().Api()) co_return;
    const std::optional<AuthData> user = Data().UserAuthData();
    const QString role = user ? user->role : QString();
    QString scene;
    bool organisation = false;
    if (role == QLatin1String("ORG_ADMIN") || role == QLatin1String("ORG_SUADMIN")) {
        scene = SceneNames::OrganizationDashboard;
        organisation = true;
    } else if (role == QLatin1String("END_USER")) {
        scene = SceneNames::EndUserDashboard;
    } else {
        qCritical("Invalid UserAuthData Role");
        // This client has no dashboard for the role: the form must not stay busy.
        EndSignInWithError(UnsupportedRoleText);
        co_return;
    }

    // The dashboard loads hidden; it shows when allowActivation runs at the end.
    LoginStore::Action allowActivation;
    Data().LoadSceneAsync(scene, [&allowActivation](LoginStore::Action allow) { allowActivation = std::move(allow); });
    if (!allowActivation) {
        EndSignInWithError({});
        ApiHooks::ShowToast(ToastLevel::ERROR, QStringLiteral("Oops, something went wrong. Please try again later."),
                            8);
        co_return;
    }

    if (organisation) {
        bool arrived = false;
        co_await Data().GetLoginOrgInfo([&arrived] { arrived = true; });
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

    if (!Data().Api()) co_return;
    bool fetched = false;
    co_await Data().FetchUserData(!organisation, [&fetched] { fetched = true; });
    if (!fetched || !Data().Api()) co_return;
    Data().ShowNewFeatures();
    const QString language = Data().UserLanguage();
    AppLanguage::SetLanguage(!language.isEmpty() ? language : QStringLiteral("en"));
    allowActivation();
}

#include "core/session/InactivityCheck.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "records/AuthData.h"

#include <QDebug>

#include <algorithm>

void InactivityCheck::Start()
{
    if (!dataManager) dataManager = DataManager::Instance();
}

double InactivityCheck::WakeIn() const
{
    if (!dataManager || dataManager->AccessToken.isEmpty()) return -1;  // a sign-in comes with events
    const double now = Time::RealtimeSinceStartup();
    double due = prevIdleTimer + MaxIdleSeconds - now;
    if (!isWarningShown) due = std::min(due, prevIdleTimer + MaxIdleSeconds - 60 - now);
    if (!hasTokenRefreshed) due = std::min(due, prevRefreshTokenTimer + RefreshTokenDelay - now);
    return std::max(0.0, due);
}

void InactivityCheck::Update()
{
    const double now = Time::RealtimeSinceStartup();
    if (!dataManager || dataManager->AccessToken.isEmpty()) {
        prevIdleTimer = now;
        prevRefreshTokenTimer = now;
        return;
    }
    if (now - prevIdleTimer >= MaxIdleSeconds - 60 && !isWarningShown) {
        ApiHooks::ShowToast(ToastLevel::ERROR, WarningText, 60);
        isWarningShown = true;
    }
    if (now - prevIdleTimer >= MaxIdleSeconds) {
        StartTask(Logout());
    } else if (now - prevRefreshTokenTimer >= RefreshTokenDelay && !hasTokenRefreshed) {
        prevRefreshTokenTimer = now;
        hasTokenRefreshed = true;
        StartTask(RefreshToken());
    }
    // Held keys and buttons count; moving the pointer or the wheel alone does not.
    if (Input::AnyKey()) {
        isWarningShown = false;
        prevIdleTimer = now;
    }
}

Task InactivityCheck::Logout()
{
    HasBeenLoggedOut = true;
    if (dataManager) {
        dataManager->AdminUserAuthData.reset();
        dataManager->AdminUserInfo.reset();
        dataManager->Logout(false);
    }
    SceneManager::Get().LoadScene(SceneNames::Login);
    co_return;
}

Task InactivityCheck::RefreshToken()
{
    // Started on this component, so the task ends with it across the waits below.
    co_await APIUtils::Quiet();
    DataManager* store = dataManager;
    if (!store || !store->UserAuthData) {
        hasTokenRefreshed = false;
        co_return;
    }
    const QString userId = store->UserAuthData->user_id;
    const QString endPoint = "/authenticate?version=" + store->AppVersion;
    const QList<FormField> form = {{QStringLiteral("UserName"), userId},
                                   {QStringLiteral("Password"), store->SHA1Password},
                                   {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                                   {QStringLiteral("refresh_token"), store->UserAuthData->refresh_token}};
    const ApiResult<AuthData> reply =
        co_await APIUtils::Post<AuthData>(endPoint, CallOptions().Form(form).Store(store));
    // However the call ended (a reply, an error, an unreadable body), the next period may try again.
    hasTokenRefreshed = false;
    if (!reply || !dataManager) co_return;
    // Only a token for the same user replaces the one in use.
    if (reply.Value().access_token.isEmpty() || reply.Value().user_id != userId) {
        qWarning("The token refresh gave no usable token; the current one stays in use");
        co_return;
    }
    dataManager->SetAuthUserData(reply.Value());
}

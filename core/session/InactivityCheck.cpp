#include "core/session/InactivityCheck.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "core/data/TrackedCall.h"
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
    co_await WaitUntil([] { return APIUtils::RunningAPICalls() == 0; });
    QPointer<InactivityCheck> self(this);
    DataManager* store = dataManager;
    if (!store || !store->UserAuthData) {
        hasTokenRefreshed = false;
        co_return;
    }
    const QString userId = store->UserAuthData->user_id;
    const QList<FormField> form = {{QStringLiteral("UserName"), userId},
                                   {QStringLiteral("Password"), store->SHA1Password},
                                   {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                                   {QStringLiteral("refresh_token"), store->UserAuthData->refresh_token}};
    auto outcome = std::make_shared<TrackedCall::Outcome>();
    Task call = APIUtils::POST_API_Call<AuthData>(
        store, "/authenticate?version=" + store->AppVersion, {}, form,
        [self, userId, outcome](AuthData reply) {
            outcome->delivered = true;
            if (!self || !self->dataManager) return;
            // Only a token for the same user replaces the one in use.
            if (reply.access_token.isEmpty() || reply.user_id != userId) {
                qWarning("The token refresh gave no usable token; the current one stays in use");
                return;
            }
            self->dataManager->SetAuthUserData(reply);
        },
        [outcome](const HttpReply&) { outcome->errored = true; });
    co_await TrackedCall::Run(std::move(call), outcome);
    // However the call ended (a reply, an error, an unreadable body), the next period may try again.
    if (self) self->hasTokenRefreshed = false;
}

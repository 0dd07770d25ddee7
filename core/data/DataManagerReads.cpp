// The read calls outside the user-data fetch and the dashboard refresh: the organisation
// record, the user profile at sign-in and the affiliate sign-on.
#include "core/data/DataManager.h"

#include "core/data/IOrganizationDashboard.h"
#include "core/net/ApiHooks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <QDebug>

namespace {
const QString kGenericError = QStringLiteral("Oops, something went wrong. Please try again later.");

struct ReadState {
    bool done = false;
    bool failed = false;
};

// Waits for a read started with done/failed callbacks, at most `bound` seconds of real time.
Task WaitForRead(std::shared_ptr<ReadState> state, double bound, QString what, std::function<void()> callback,
                 std::function<void()> onFailed)
{
    const double started = Time::RealtimeSinceStartup();
    co_await WaitUntil([&state, &started, &bound] {
        return state->done || state->failed || Time::RealtimeSinceStartup() - started >= bound;
    });
    if (state->done) {
        if (callback) callback();
        co_return;
    }
    if (!state->failed) {
        qWarning().noquote() << what << "did not arrive within" << bound << "s";
        ApiHooks::ShowToast(ToastLevel::ERROR, kGenericError, 8);
    }
    state->failed = true;  // a late reply still fills the cache, but calls nobody
    if (onFailed) onFailed();
}
}

Task DataManager::GetLoginOrgInfo(Action callback, Action onFailed)
{
    auto state = std::make_shared<ReadState>();
    LoadOrganizationInfo(
        [state] {
            if (!state->failed) state->done = true;
        },
        [state] { state->failed = true; });
    co_await WaitForRead(state, LoginOrgInfoTimeoutSeconds, QStringLiteral("The organisation record"),
                         std::move(callback), std::move(onFailed));
}

Task DataManager::GetLoginEnduserInfo(Action callback, Action onFailed)
{
    auto state = std::make_shared<ReadState>();
    // On the store: a late reply still fills the profile after the wait below has given up.
    RunTask([](QPointer<DataManager> self, std::shared_ptr<ReadState> state) -> Task {
        const ApiResult<::AllUserInfo> reply =
            co_await APIUtils::Get<::AllUserInfo>(QStringLiteral("Account/GetUserInfo"), CallOptions().Store(self.data()));
        if (!self) co_return;
        if (!reply) {
            // An error or unreadable reply (toasted by the runner) fails the wait at once; a
            // dropped one lets it run out.
            if (!reply.IsDropped()) state->failed = true;
            co_return;
        }
        self->OnUserInfo(reply.Value());
        if (!state->failed) state->done = true;
    }(this, state));
    co_await WaitForRead(state, LoginOrgInfoTimeoutSeconds, QStringLiteral("The user profile"), std::move(callback),
                         std::move(onFailed));
}

void DataManager::LoadOrganizationInfo(Action callback, Action onFailed)
{
    // The dashboard is reached through its component's weak handle: its scene may go meanwhile.
    IOrganizationDashboard* found = OrganizationDashboardPort::Current();
    QPointer<Behaviour> dashboard = OrganizationDashboardPort::CurrentComponent();
    // Numbered, so of two reads in flight the later one sent wins whatever order they arrive in.
    const quint64 request = ++_orgInfoRequests;

    RunTask([](QPointer<DataManager> self, QPointer<Behaviour> dashboard, IOrganizationDashboard* found,
               Action callback, Action onFailed, quint64 request) -> Task {
        const ApiResult<OrgInfoDataResult> reply = co_await APIUtils::Get<OrgInfoDataResult>(
            QStringLiteral("admin/GetOrgDetails"), CallOptions().Store(self.data()));
        // Signed out meanwhile: the reply was dropped, and nobody waits for it.
        if (!self || reply.IsDropped()) co_return;
        // A "Fail" envelope, or one without the record, keeps the one we have.
        if (reply && reply.Value().IsSuccess() && reply.Value().Data) {
            if (request > self->_orgInfoApplied) {
                self->_orgInfoApplied = request;
                self->SetOrganizationInfo(reply.Value().Data);
                if (dashboard && !dashboard->IsDestroyed()) found->ShowOrgStats();
            }
            // An older read answered after a newer one: the newer record stays, and the caller's
            // change is in it too.
            if (callback) callback();
            co_return;
        }
        qWarning("The organisation record could not be read");
        // The runner has already shown its toast for an error or unreadable reply, not for a
        // useless one.
        if (reply) ApiHooks::ShowToast(ToastLevel::ERROR, kGenericError, 8);
        if (onFailed) onFailed();
    }(this, dashboard, found, std::move(callback), std::move(onFailed), request));

    if (dashboard && !dashboard->IsDestroyed()) found->RefreshOrganizationHomeStats();
}

void DataManager::PAPSignOn(Action callback)
{
    RunTask([](QPointer<DataManager> self, Action callback) -> Task {
        const ApiResult<GenericResponse> reply = co_await APIUtils::Post<GenericResponse>(
            QStringLiteral("Coach/PAPSSOLoginAsync"), CallOptions().Json(QStringLiteral("{}")).Store(self.data()));
        // Signed out meanwhile: the reply was dropped, and the caller's screen has gone with the sign-in.
        if (reply.IsDropped()) co_return;
        if (reply) {
            if (IsSuccessResult(reply.Value().Result) && !reply.Value().Data.trimmed().isEmpty()) {
                if (self && self->OpenURL) self->OpenURL(reply.Value().Data);
            } else {
                ApiHooks::ShowToast(ToastLevel::ERROR, kGenericError, 8);
            }
        }
        // An unreadable reply had the runner's toast, like an error reply.
        if (!self) co_return;
        // The caller's busy state ends however the call ends.
        if (callback) callback();
    }(this, std::move(callback)));
}

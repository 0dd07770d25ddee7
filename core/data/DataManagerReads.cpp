// The read calls outside the user-data fetch: the trainee-dashboard refresh, the organisation
// record, the questionnaire definitions of the next session and the affiliate sign-on.
#include "core/data/DataManager.h"

#include "core/data/IOrganizationDashboard.h"
#include "core/data/StoreRead.h"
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

Task DataManager::GetEnduserDashboardData(Action callback)
{
    // Run on the store (RunTask), so the task ends with it.
    const double sessionLimitTimeOffset = Time::RealtimeSinceStartup();
    std::vector<Task> reads;
    // Each reply replaces what the store holds; a read that fails forgets it (its figures then
    // show unknown, not out of date beside the fresh ones).
    reads.push_back(ReadIntoStore<AllSessionsData>(
        this, QStringLiteral("enduser/GetUserVXoResults"),
        [](DataManager& store, AllSessionsData reply) { store.SetSessionsData(std::move(reply)); }, {},
        [](DataManager& store) { store.SetSessionsData(std::nullopt); }));
    reads.push_back(ReadIntoStore<AllEadResultData>(
        this, QStringLiteral("enduser/GetAllEADResults"),
        [](DataManager& store, AllEadResultData reply) { store.AllEadResults = std::move(reply); }, {},
        [](DataManager& store) { store.AllEadResults.reset(); }));
    reads.push_back(ReadIntoStore<::AllUserStats>(
        this, QStringLiteral("Account/getanalytics"),
        [](DataManager& store, ::AllUserStats reply) { store.AllUserStats = std::move(reply); }, {},
        [](DataManager& store) { store.AllUserStats.reset(); }));
    reads.push_back(ReadIntoStore<::UserProgramInfo>(
        this, QStringLiteral("Account/GetUserPrograms"),
        [](DataManager& store, ::UserProgramInfo reply) { store.UserProgramInfo = std::move(reply); }, {},
        [](DataManager& store) { store.UserProgramInfo.reset(); }));
    reads.push_back(ReadIntoStore<::NextSessionInfo>(
        this, QStringLiteral("Account/GetCurrentUserProgram"),
        [](DataManager& store, ::NextSessionInfo reply) { store.NextSessionInfo = std::move(reply); },
        [](DataManager& store) { return store.EADReads(); },
        [](DataManager& store) { store.NextSessionInfo.reset(); }));

    // The five replies, and the questionnaire definitions the next session sets off, are in.
    co_await WhenAll(std::move(reads));
    CorrectTimeUntilNextSession(sessionLimitTimeOffset);
    if (callback) callback();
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

void DataManager::GetEADInfo()
{
    EADReads();  // they run on the store; nobody waits for them here
}

std::vector<Task> DataManager::EADReads()
{
    const int generation = ++_eadGeneration;
    const QString path = QStringLiteral("account/GetEAD&Instance=");
    std::vector<Task> reads;
    if (!NextSessionInfo || !NextSessionInfo->Data) {
        ExerciseEADs.reset();
        return reads;
    }
    const CurrentSessionInfo& data = *NextSessionInfo->Data;
    const QString programEadId = data.CurrentProgramInfo ? data.CurrentProgramInfo->sEADId : QString();
    reads.push_back(ReadIntoStore<NextEADInfo>(this, path + programEadId, [generation](DataManager& store, NextEADInfo reply) {
        if (store._eadGeneration == generation) store.ProgramEAD = std::move(reply);
    }));

    if (data.CurrentSessionGroup.empty()) {
        ExerciseEADs.reset();
        return reads;
    }
    const ::CurrentSessionGroup& group = data.CurrentSessionGroup.front();
    reads.push_back(ReadIntoStore<NextEADInfo>(this, path + group.sEADId, [generation](DataManager& store, NextEADInfo reply) {
        if (store._eadGeneration == generation) store.PhaseEAD = std::move(reply);
    }));
    if (!group.aVXe) {
        ExerciseEADs.reset();
        return reads;
    }
    const std::vector<VXe> modes = *group.aVXe;
    ExerciseEADs = std::vector<NextEADInfo>(modes.size());
    for (std::size_t i = 0; i < modes.size(); ++i) {
        reads.push_back(
            ReadIntoStore<NextEADInfo>(this, path + modes[i].sEADId, [generation, i](DataManager& store, NextEADInfo reply) {
                if (store._eadGeneration != generation || !store.ExerciseEADs) return;
                if (i < store.ExerciseEADs->size()) (*store.ExerciseEADs)[i] = std::move(reply);
            }));
    }
    return reads;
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

// The read calls outside the user-data fetch: the trainee-dashboard refresh, the organisation
// record, the questionnaire definitions of the next session and the affiliate sign-on.
#include "core/data/DataManager.h"

#include "core/data/IOrganizationDashboard.h"
#include "core/data/StoreRead.h"
#include "core/data/TrackedCall.h"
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
    QPointer<DataManager> self(this);
    const double sessionLimitTimeOffset = Time::RealtimeSinceStartup();
    std::vector<Task> reads;
    reads.push_back(ReadIntoStore<AllSessionsData>(
        this, QStringLiteral("enduser/GetUserVXoResults"),
        [](DataManager& store, AllSessionsData reply) { store.SetSessionsData(std::move(reply)); }));
    reads.push_back(ReadIntoStore<AllEadResultData>(
        this, QStringLiteral("enduser/GetAllEADResults"),
        [](DataManager& store, AllEadResultData reply) { store.AllEadResults = std::move(reply); }));
    reads.push_back(ReadIntoStore<::AllUserStats>(
        this, QStringLiteral("Account/getanalytics"),
        [](DataManager& store, ::AllUserStats reply) { store.AllUserStats = std::move(reply); }));
    reads.push_back(ReadIntoStore<::UserProgramInfo>(
        this, QStringLiteral("Account/GetUserPrograms"),
        [](DataManager& store, ::UserProgramInfo reply) { store.UserProgramInfo = std::move(reply); }));
    reads.push_back(ReadIntoStore<::NextSessionInfo>(
        this, QStringLiteral("Account/GetCurrentUserProgram"),
        [](DataManager& store, ::NextSessionInfo reply) { store.NextSessionInfo = std::move(reply); },
        [](DataManager& store) { return store.EADReads(); }));

    // The five replies, and the questionnaire definitions the next session sets off, are in.
    co_await WhenAll(std::move(reads));
    if (!self) co_return;
    self->CorrectTimeUntilNextSession(sessionLimitTimeOffset);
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
    QPointer<DataManager> self(this);
    auto state = std::make_shared<ReadState>();
    auto outcome = std::make_shared<TrackedCall::Outcome>();
    Task call = APIUtils::GET_API_Call<::AllUserInfo>(
        this, QStringLiteral("Account/GetUserInfo"),
        [self, state](::AllUserInfo reply) {
            if (!self) return;
            self->OnUserInfo(reply);
            if (!state->failed) state->done = true;
        },
        [state](const HttpReply&) { state->failed = true; });
    RunTask(TrackedCall::Run(std::move(call), outcome));
    co_await WaitForRead(state, LoginOrgInfoTimeoutSeconds, QStringLiteral("The user profile"), std::move(callback),
                         std::move(onFailed));
}

void DataManager::LoadOrganizationInfo(Action callback, Action onFailed)
{
    // The dashboard is reached through its component's weak handle: its scene may go meanwhile.
    IOrganizationDashboard* found = OrganizationDashboardPort::Current();
    QPointer<Behaviour> dashboard = OrganizationDashboardPort::CurrentComponent();

    QPointer<DataManager> self(this);
    const int loginCount = LoginCount;
    auto outcome = std::make_shared<TrackedCall::Outcome>();
    Task call = APIUtils::GET_API_Call<OrgInfoDataResult>(
        this, QStringLiteral("admin/GetOrgDetails"),
        [self, dashboard, found, callback, outcome](OrgInfoDataResult reply) {
            // An envelope without the record keeps the one we have.
            if (!self || !reply.Data) return;
            outcome->delivered = true;
            self->OrganizationInfo = std::move(reply.Data);
            if (dashboard && !dashboard->IsDestroyed()) found->ShowOrgStats();
            if (callback) callback();
        },
        [outcome](const HttpReply&) { outcome->errored = true; });

    RunTask([](Task call, std::shared_ptr<TrackedCall::Outcome> outcome, QPointer<DataManager> self, int loginCount,
               Action onFailed) -> Task {
        co_await TrackedCall::Run(std::move(call), outcome);
        if (outcome->delivered || !self || self->LoginCount != loginCount) co_return;
        qWarning("The organisation record could not be read");
        // The runner has already shown its toast for an error reply.
        if (!outcome->errored) ApiHooks::ShowToast(ToastLevel::ERROR, kGenericError, 8);
        if (onFailed) onFailed();
    }(std::move(call), outcome, self, loginCount, std::move(onFailed)));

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
    QPointer<DataManager> self(this);
    auto outcome = std::make_shared<TrackedCall::Outcome>();
    Task call = APIUtils::POST_API_Call<GenericResponse>(
        this, QStringLiteral("Coach/PAPSSOLoginAsync"), QStringLiteral("{}"), {},
        [self, outcome](GenericResponse reply) {
            outcome->delivered = true;
            if (IsSuccessResult(reply.Result) && !reply.Data.trimmed().isEmpty()) {
                if (self && self->OpenURL) self->OpenURL(reply.Data);
            } else {
                ApiHooks::ShowToast(ToastLevel::ERROR, kGenericError, 8);
            }
        },
        [outcome](const HttpReply&) { outcome->errored = true; });
    // The caller's busy state ends however the call ends.
    const int loginCount = LoginCount;
    RunTask([](Task call, std::shared_ptr<TrackedCall::Outcome> outcome, QPointer<DataManager> self, int loginCount,
               Action callback) -> Task {
        co_await TrackedCall::Run(std::move(call), outcome);
        const bool current = self && self->LoginCount == loginCount;
        if (!current) co_return;
        if (!outcome->delivered && !outcome->errored) ApiHooks::ShowToast(ToastLevel::ERROR, kGenericError, 8);
        if (callback) callback();
    }(std::move(call), outcome, self, loginCount, std::move(callback)));
}

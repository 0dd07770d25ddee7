/*
 * Answers the dashboards' store calls from the DataManager and DataEditManager singletons, looked
 * up at the time of the call rather than kept. Reads return copies and fall back to an empty or
 * neutral value when the manager or an inner record is absent; simple writes are then dropped.
 * Awaited saves go through DataEditManager and, without it, through the base class, which answers
 * false. Small changes to the user's cached record go through CachedProfile, so a later Profile()
 * call sees them.
 */
#include "dashboards/DataManagerDashboardStore.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "core/session/TrainingLaunch.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/edit/WriteCall.h"
#include "engine/platform/AppFolders.h"
#include "engine/core/WhileAlive.h"

#include <QPointer>

#include <memory>

namespace {
// Points into DataManager's own record, so writes through it change the cache. Null when the
// manager, the profile reply or the reply's data is absent. Use it at once and look it up again in
// callbacks, since the record may have been replaced in between.
UserInfo* CachedProfile()
{
    DataManager* d = DataManager::Instance();
    return d && d->AllUserInfo && d->AllUserInfo->Data ? &*d->AllUserInfo->Data : nullptr;
}
}

IApiDataStore* DataManagerDashboardStore::Api() { return DataManager::Instance(); }

// Without a DataManager there is no owner for the task, and it is dropped without being handed on.
void DataManagerDashboardStore::RunTask(Task task)
{
    if (DataManager* d = DataManager::Instance()) d->RunTask(std::move(task));
}

bool DataManagerDashboardStore::IsOffline() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->UseConfigType == DataManager::ConfigType::Offline;
}

std::optional<AuthData> DataManagerDashboardStore::UserAuthData() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->UserAuthData : std::nullopt;
}

bool DataManagerDashboardStore::HasAdministratorAside() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->AdminUserAuthData.has_value();
}

bool DataManagerDashboardStore::IsImpersonating() const
{
    const DataManager* d = DataManager::Instance();
    return d && !d->ImpersonatingUser.isEmpty();
}

bool DataManagerDashboardStore::IsSuperAdmin() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->IsSuperAdmin();
}

// A copy: changing it does not touch the cache, which is what the Mark and Set methods below are
// for.
std::optional<UserInfo> DataManagerDashboardStore::Profile() const
{
    const UserInfo* profile = CachedProfile();
    return profile ? std::optional<UserInfo>(*profile) : std::nullopt;
}

std::optional<OrgInfoData> DataManagerDashboardStore::OrganizationInfo() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->OrganizationInfo : std::nullopt;
}

// An empty list can mean no sessions or no reply yet; SessionsRead tells the two apart.
std::vector<SessionData> DataManagerDashboardStore::Sessions() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->SessionsData ? d->SessionsData->Sessions : std::vector<SessionData>{};
}

std::optional<UserStats> DataManagerDashboardStore::Stats() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->AllUserStats ? d->AllUserStats->Data : std::nullopt;
}

// Empty both before the reply arrives and when the reply carries no session; NextSessionRead is
// true just in the second case.
std::optional<CurrentSessionInfo> DataManagerDashboardStore::NextSession() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->NextSessionInfo ? d->NextSessionInfo->Data : std::nullopt;
}

bool DataManagerDashboardStore::SessionsRead() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->SessionsData;
}

bool DataManagerDashboardStore::NextSessionRead() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->NextSessionInfo;
}

QString DataManagerDashboardStore::TermsAddress() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->TermsAddress() : QString();
}

// The assessment is part of the sessions reply, so it stays empty until SessionsRead is true.
std::optional<AssessmentData> DataManagerDashboardStore::Assessment() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->SessionsData ? d->SessionsData->Assessment : std::nullopt;
}

// Looks at the administrator's own profile, not the viewed trainee's; a gap anywhere in the chain
// counts as no advanced rights.
bool DataManagerDashboardStore::IsAdvancedAdministrator() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->AdminUserInfo && d->AdminUserInfo->Data && d->AdminUserInfo->Data->AdvancedAdmin;
}

EnduserDashboardPage DataManagerDashboardStore::PreviousEnduserPage() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->PreviousEnduserDashPage : EnduserDashboardPage::Home;
}

bool DataManagerDashboardStore::IsShowNewFeatures() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->IsShowNewFeatures;
}

std::optional<DashboardStylingData> DataManagerDashboardStore::Styling() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->DashboardStylingData : std::nullopt;
}

QString DataManagerDashboardStore::DataFolder() const { return AppFolders::DataFolder(); }

// Uses DataManager's clock function when one is set, so dates shown on the dashboards follow it;
// otherwise the system clock.
QDateTime DataManagerDashboardStore::Now() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->CurrentLocalTime ? d->CurrentLocalTime() : QDateTime::currentDateTime();
}

void DataManagerDashboardStore::ClearChosenExerciseEAD()
{
    if (DataManager* d = DataManager::Instance()) d->ChosenExerciseEAD.reset();
}

void DataManagerDashboardStore::ClearShowNewFeatures()
{
    if (DataManager* d = DataManager::Instance()) d->IsShowNewFeatures = false;
}

void DataManagerDashboardStore::SetExerciseTip(ExerciseTip tip)
{
    if (DataManager* d = DataManager::Instance()) d->ExerciseTip = std::move(tip);
}

// Saves through the service and changes the cached profile just when the answer is true, so a
// failed save leaves the earlier view in place.
Awaitable<std::optional<bool>> DataManagerDashboardStore::SaveLeaderboardState(QString state)
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) return DashboardStore::SaveLeaderboardState(std::move(state));
    return AwaitWrite<bool>([hub, state](auto done) {
        // The cache is updated before done is called, so code resumed by the answer already reads
        // the new state. The profile is looked up inside the callback because it may have changed
        // while the write was running.
        return hub->SetLeaderboardState(state, [state, done](bool saved) {
            // The next visit of the home reads the saved view from the cached profile.
            if (UserInfo* profile = CachedProfile(); saved && profile) profile->LeaderboardState = state;
            done(saved);
        });
    });
}

// The same write and cache update as SaveLeaderboardState, but the caller gets no answer: without
// a hub nothing is sent, and a failed save shows only in the unchanged cache.
void DataManagerDashboardStore::SendLeaderboardState(QString state)
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) return;
    WriteCall::StartOnHub(hub->SetLeaderboardState(state, [state](bool saved) {
        if (UserInfo* profile = CachedProfile(); saved && profile) profile->LeaderboardState = state;
    }));
}

std::optional<UserProgramInfo> DataManagerDashboardStore::Programs() const
{
    DataManager* d = DataManager::Instance();
    return d ? d->UserProgramInfo : std::nullopt;
}

QString DataManagerDashboardStore::RenderingMode() const
{
    DataManager* d = DataManager::Instance();
    return d ? d->ConfigData.RenderingMode : QString();
}

void DataManagerDashboardStore::SetRenderingMode(QString mode)
{
    if (DataManager* d = DataManager::Instance()) d->ConfigData.RenderingMode = std::move(mode);
}

// Leaves the cached goal alone whatever the answer is; the caller follows a successful save with
// SetWeeklyGoal.
Awaitable<std::optional<bool>> DataManagerDashboardStore::SaveWeeklyGoalTotal(int total)
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) return DashboardStore::SaveWeeklyGoalTotal(total);
    return AwaitWrite<bool>([hub, total](auto done) { return hub->SetWeeklyGoalTotal(total, done); });
}

// Changes the cached profile only and sends nothing to the service. Without a cached profile both
// values are dropped.
void DataManagerDashboardStore::SetWeeklyGoal(int total, int streak)
{
    if (UserInfo* profile = CachedProfile()) {
        profile->WeeklyGoalTotal = total;
        profile->WeeklyGoalStreak = streak;
    }
}

// Records the scene type for the training scene and resets the page to reopen; loading the scene
// itself is left to the caller.
void DataManagerDashboardStore::EnterTraining(::TrainingSceneType type)
{
    DataManager* d = DataManager::Instance();
    if (!d) return;
    d->TrainingSceneType = type;
    d->PreviousEnduserDashPage = EnduserDashboardPage::Home;
}

// The manager is passed on unchecked, so TrainingLaunch::StartWarmUp has to accept null and answer
// false for it; the line after the check relies on that.
void DataManagerDashboardStore::StartWarmUp(std::function<void()> failed)
{
    DataManager* d = DataManager::Instance();
    if (!TrainingLaunch::StartWarmUp(d, std::move(failed))) return;
    // Reached only when the launch was accepted, so a refused one keeps the remembered
    // organisation page.
    d->PreviousOrgDashPage = OrgDashboardPage::Home;
}

void DataManagerDashboardStore::SetReturnPage(DashboardPage page)
{
    if (DataManager* d = DataManager::Instance()) d->PreviousDashPage = page;
}

void DataManagerDashboardStore::MarkTermsAccepted()
{
    if (UserInfo* profile = CachedProfile()) profile->bAcceptedTerms = true;
}

void DataManagerDashboardStore::MarkPasswordChanged()
{
    if (UserInfo* profile = CachedProfile()) profile->ForceChangePassword = false;
}

// Starts loading the organisation dashboard and, from the load callback, fetches user data without
// naming a trainee. The activation action is handed to that fetch, which therefore decides when
// the scene may appear.
void DataManagerDashboardStore::ReturnAdministrator()
{
    DataManager* d = DataManager::Instance();
    if (!d) return;
    d->LoadSceneAsync(SceneNames::OrganizationDashboard, WhileAlive(d, [d](DataManager::Action allowActivation) {
                          d->RunTask(d->FetchUserData(false, allowActivation));
                      }));
}

OrgDashboardPage DataManagerDashboardStore::ReturnOrgPage() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->PreviousOrgDashPage : OrgDashboardPage::Home;
}

OrgDashboardOrgSectionPage DataManagerDashboardStore::ReturnOrgSection() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->PreviousOrgDashOrgSectionPage : OrgDashboardOrgSectionPage::Enduser;
}

void DataManagerDashboardStore::SetReturnOrgPage(OrgDashboardPage page)
{
    if (DataManager* d = DataManager::Instance()) d->PreviousOrgDashPage = page;
}

// Loads the trainee dashboard and fetches data in the trainee's name. The failed callback covers
// three cases: no manager or a load already running, a load that does not start, and a fetch that
// fails. It is copied into the callbacks rather than moved, because the last check still needs it.
void DataManagerDashboardStore::OpenTraineeDashboard(const QString& userInstance, std::function<void()> failed)
{
    DataManager* d = DataManager::Instance();
    if (!d || d->IsSceneLoading()) {
        if (failed) failed();
        return;
    }
    // Shared, because the load callback sets the flag and may be kept beyond this call, when a
    // local variable would be gone.
    auto started = std::make_shared<bool>(false);
    d->LoadSceneAsync(SceneNames::EndUserDashboard, WhileAlive(d, [d, started, userInstance, failed](DataManager::Action allow) {
                          *started = true;
                          // Set once loading has begun, so a refused load does not change where
                          // the administrator comes back to.
                          d->PreviousOrgDashPage = OrgDashboardPage::Home;
                          // A failed impersonation leaves the scene unshown and gives the button back.
                          d->RunTask(d->FetchUserData(true, allow, userInstance, WhileAlive(d, [d, failed] {
                                                          // The load is cancelled before the caller is told,
                                                          // so a retry from the failed callback does not meet
                                                          // the loading check above.
                                                          d->CancelSceneLoad();
                                                          if (failed) failed();
                                                      })));
                      }));
    // Read right after LoadSceneAsync returns, so it depends on the callback running within that
    // call. Were the callback to run later, failed would be called for a load that goes on.
    if (!*started && failed) failed();  // the scene could not start loading
}

void DataManagerDashboardStore::SignOnReferralPortal()
{
    if (DataManager* d = DataManager::Instance()) d->PAPSignOn();
}

// Passes the service's answer straight to the caller; the cached records are not changed here.
Awaitable<std::optional<bool>> DataManagerDashboardStore::SaveOptInLeaderboard(bool value)
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) return DashboardStore::SaveOptInLeaderboard(value);
    return AwaitWrite<bool>([hub, value](auto done) { return hub->SetIsOptInLeaderboard(value, done); });
}

// Needs both managers: the hub makes the write task and DataManager runs it. With either absent
// the sequence is not marked, and the caller is not told.
void DataManagerDashboardStore::MarkSequenceSeen(const QString& sequenceId)
{
    DataManager* d = DataManager::Instance();
    DataEditManager* hub = DataEditManager::Instance();
    if (d && hub) d->RunTask(hub->SetOnboardingSequenceAsSeen(sequenceId));
}

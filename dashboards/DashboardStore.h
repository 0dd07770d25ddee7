#pragma once
// What the dashboards and their start-up notices read from and write to the session's data
// store, as plain copies of its records. DataManagerDashboardStore connects it to DataManager
// and app/ installs it (DashboardStorePort); the defaults describe no store: nobody signed in,
// nothing cached, no calls.
#include "engine/core/Awaitable.h"
#include "engine/core/Port.h"
#include "engine/core/Task.h"
#include "records/DashboardRecords.h"
#include "records/AuthData.h"
#include "records/DashboardPages.h"
#include "records/ExerciseRecords.h"
#include "records/OrgRecords.h"
#include "records/SessionData.h"
#include "records/StatsRecords.h"
#include "records/TrainingSceneType.h"
#include "records/UserInfo.h"
#include "records/UserPrograms.h"

#include <QDateTime>
#include <functional>
#include <QString>
#include <optional>
#include <vector>

class IApiDataStore;

class DashboardStore {
public:
    virtual ~DashboardStore() = default;

    // The store that reads run against and the long-lived owner of their tasks; none while no
    // store runs.
    virtual IApiDataStore* Api() { return nullptr; }
    virtual void RunTask(Task) {}
    virtual bool IsOffline() const { return false; }

    virtual std::optional<AuthData> UserAuthData() const { return std::nullopt; }
    // An administrator's record is put aside while they view a trainee.
    virtual bool HasAdministratorAside() const { return false; }
    virtual bool IsImpersonating() const { return false; }
    virtual bool IsSuperAdmin() const { return false; }
    virtual std::optional<UserInfo> Profile() const { return std::nullopt; }
    virtual std::optional<OrgInfoData> OrganizationInfo() const { return std::nullopt; }
    virtual std::vector<SessionData> Sessions() const { return {}; }
    virtual std::optional<UserStats> Stats() const { return std::nullopt; }
    virtual std::optional<CurrentSessionInfo> NextSession() const { return std::nullopt; }
    // Whether the session list and the next-session reply have arrived: without them (a read
    // that failed or did not parse) their figures are unknown, not "none".
    virtual bool SessionsRead() const { return false; }
    virtual bool NextSessionRead() const { return false; }
    virtual QString TermsAddress() const { return {}; }

    // The trainee home's reads.
    virtual std::optional<AssessmentData> Assessment() const { return std::nullopt; }
    // An administrator viewing this trainee has the advanced rights.
    virtual bool IsAdvancedAdministrator() const { return false; }
    virtual EnduserDashboardPage PreviousEnduserPage() const { return EnduserDashboardPage::Home; }
    virtual bool IsShowNewFeatures() const { return false; }
    virtual std::optional<DashboardStylingData> Styling() const { return std::nullopt; }
    // The per-user data folder (logo cache); empty without one.
    virtual QString DataFolder() const { return {}; }
    virtual QDateTime Now() const { return QDateTime::currentDateTime(); }

    // The trainee home's writes.
    virtual void ClearChosenExerciseEAD() {}
    virtual void ClearShowNewFeatures() {}
    virtual void SetExerciseTip(ExerciseTip) {}
    // The leaderboard view the trainee chose; the awaited form answers whether it was saved
    // (nothing when the reply was dropped), the other sends it without waiting.
    virtual Awaitable<std::optional<bool>> SaveLeaderboardState(QString)
    {
        return Awaitable<std::optional<bool>>(Task(), nullptr, [] { return std::optional<bool>(false); });
    }
    virtual void SendLeaderboardState(QString) {}

    // The home widgets: the trainee's programs, the display mode the training scene reads, and
    // the weekly goal (the awaited save answers whether the service stored it; the local
    // record's goal and streak are set apart from it).
    virtual std::optional<UserProgramInfo> Programs() const { return std::nullopt; }
    virtual QString RenderingMode() const { return {}; }
    virtual void SetRenderingMode(QString) {}
    virtual Awaitable<std::optional<bool>> SaveWeeklyGoalTotal(int)
    {
        return Awaitable<std::optional<bool>>(Task(), nullptr, [] { return std::optional<bool>(false); });
    }
    virtual void SetWeeklyGoal(int /*total*/, int /*streak*/) {}

    // How the training scene opens next; the trainee dashboard then reopens on its home.
    virtual void EnterTraining(::TrainingSceneType) {}
    // A warm-up run: the exercise tip first, then the training scene (a failed fetch stays here
    // and runs `failed`).
    virtual void StartWarmUp(std::function<void()> /*failed*/ = {}) {}
    // The dashboard that the training scene's ways out return to (each sets itself when it opens).
    virtual void SetReturnPage(DashboardPage) {}
    // The organisation dashboard's page to reopen (a trainee opened from the statistics page
    // comes back to it).
    virtual OrgDashboardPage ReturnOrgPage() const { return OrgDashboardPage::Home; }
    virtual OrgDashboardOrgSectionPage ReturnOrgSection() const { return OrgDashboardOrgSectionPage::Enduser; }
    virtual void SetReturnOrgPage(OrgDashboardPage) {}

    // The organisation home's calls.
    // Opens a trainee's dashboard in the trainee's name, coming back to the home; `failed` runs
    // when the scene cannot load or the impersonation fails.
    virtual void OpenTraineeDashboard(const QString& /*userInstance*/, std::function<void()> failed)
    {
        if (failed) failed();
    }
    // Single sign-on into the referral portal (its address opens in the browser).
    virtual void SignOnReferralPortal() {}
    // Whether the organisation takes part in the leaderboard; answers whether it was saved.
    virtual Awaitable<std::optional<bool>> SaveOptInLeaderboard(bool)
    {
        return Awaitable<std::optional<bool>>(Task(), nullptr, [] { return std::optional<bool>(false); });
    }
    virtual void MarkSequenceSeen(const QString& /*sequenceId*/) {}
    // The cached profile follows what the notices have just saved.
    virtual void MarkTermsAccepted() {}
    virtual void MarkPasswordChanged() {}
    // An administrator in a trainee's name goes back to the organisation dashboard, loading it
    // in the background with their own data.
    virtual void ReturnAdministrator() {}
};

using DashboardStorePort = Port<DashboardStore>;

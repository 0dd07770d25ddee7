/*
 * Declares the store interface's implementation that the dashboards read the user's data from and
 * send their changes to. The class has no data members, so a call has to find the state it needs
 * at the moment it is made. Reads other than Api come back by value, many as optionals, so a
 * caller holds a snapshot and must ask again to see later changes. Writes return nothing or an
 * awaitable.
 */
#pragma once
// The dashboards' port onto DataManager: each call asks for the running store, so the adapter
// can be installed before the store exists and answers as an empty store once it is gone.
#include "dashboards/DashboardStore.h"

class DataManagerDashboardStore final : public DashboardStore {
public:
    IApiDataStore* Api() override;
    void RunTask(Task task) override;
    bool IsOffline() const override;
    std::optional<AuthData> UserAuthData() const override;
    bool HasAdministratorAside() const override;
    bool IsImpersonating() const override;
    bool IsSuperAdmin() const override;
    std::optional<UserInfo> Profile() const override;
    std::optional<OrgInfoData> OrganizationInfo() const override;
    std::vector<SessionData> Sessions() const override;
    std::optional<UserStats> Stats() const override;
    std::optional<CurrentSessionInfo> NextSession() const override;
    // Lets a caller tell an empty session list from one that has not arrived: the trainee home
    // shows sample figures for a short list but leaves its tiles alone when this is false.
    bool SessionsRead() const override;
    // The trainee home fills its tiles, carousels and start lock only when this is true.
    bool NextSessionRead() const override;
    QString TermsAddress() const override;
    std::optional<AssessmentData> Assessment() const override;
    bool IsAdvancedAdministrator() const override;
    EnduserDashboardPage PreviousEnduserPage() const override;
    bool IsShowNewFeatures() const override;
    std::optional<DashboardStylingData> Styling() const override;
    QString DataFolder() const override;
    QDateTime Now() const override;
    void ClearChosenExerciseEAD() override;
    void ClearShowNewFeatures() override;
    void SetExerciseTip(ExerciseTip tip) override;
    // The awaited value has three states, true, false and empty, so test that it is present before
    // reading the bool.
    Awaitable<std::optional<bool>> SaveLeaderboardState(QString state) override;
    void SendLeaderboardState(QString state) override;
    std::optional<UserProgramInfo> Programs() const override;
    QString RenderingMode() const override;
    void SetRenderingMode(QString mode) override;
    Awaitable<std::optional<bool>> SaveWeeklyGoalTotal(int total) override;
    void SetWeeklyGoal(int total, int streak) override;
    void EnterTraining(::TrainingSceneType type) override;
    void StartWarmUp(std::function<void()> failed) override;
    void SetReturnPage(DashboardPage page) override;
    OrgDashboardPage ReturnOrgPage() const override;
    OrgDashboardOrgSectionPage ReturnOrgSection() const override;
    void SetReturnOrgPage(OrgDashboardPage page) override;
    void OpenTraineeDashboard(const QString& userInstance, std::function<void()> failed) override;
    void SignOnReferralPortal() override;
    Awaitable<std::optional<bool>> SaveOptInLeaderboard(bool value) override;
    void MarkSequenceSeen(const QString& sequenceId) override;
    void MarkTermsAccepted() override;
    void MarkPasswordChanged() override;
    void ReturnAdministrator() override;
};

#pragma once
// The persistent session data store: the service environment and its configuration, the
// token record and the impersonation state, the cached replies of the read calls, the values
// one screen hands to another (above all to the training scene) and the remembered dashboard
// pages. It lives on an object of the first scene for the whole run and starts the
// application (remote configuration, packaged files, login scene).
// Screens read and write the public fields directly. Main loop only.
#include "records/DashboardPages.h"
#include "core/net/APIUtils.h"
#include "core/net/IApiDataStore.h"
#include "engine/core/Result.h"
#include "engine/core/Singleton.h"
#include "engine/core/Task.h"
#include "records/AuthData.h"
#include "records/CapturedDataHandle.h"
#include "records/ConfigData.h"
#include "records/DashboardRecords.h"
#include "records/EAD.h"
#include "records/EADResults.h"
#include "records/ExerciseRecords.h"
#include "records/ExerciseTip.h"
#include "records/OrgRecords.h"
#include "records/ProgramCatalogue.h"
#include "records/StatsRecords.h"
#include "records/TrainingSceneType.h"
#include "records/UserInfo.h"
#include "records/UserPrograms.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AsyncOperation;
class DownloadCDNProtectedFile;
class TrainingAudioProfile;
class UIAudioProfile;

class DataManager : public Singleton<DataManager>, public IApiDataStore {
public:
    using Action = std::function<void()>;

    enum class ConfigType { Local = 0, Dev = 1, Staging = 2, Prod = 3, Offline = 4 };
    static QString ConfigTypeName(ConfigType type);
    // The environment named by `name`, ignoring letter case; nothing for any other text.
    static std::optional<ConfigType> ConfigTypeFromName(const QString& name);

    // Installation settings, taken before the data store is created.
    struct StartupSettings {
        QString remoteConfigUrl;                // empty: no remote-configuration request
        std::optional<ConfigType> environment;  // the start environment; Prod when unset
    };
    // VXO_REMOTE_CONFIG_URL and VXO_ENVIRONMENT.
    static StartupSettings SettingsFromEnvironment();
    static void SetStartupSettings(StartupSettings settings);
    static const StartupSettings& GetStartupSettings();

    // Packaged file names.
    const QString _configLocalFileName = QStringLiteral("config-local.json");
    const QString _configFileName = QStringLiteral("config-dev.json");
    const QString _configStagingFileName = QStringLiteral("config-staging.json");
    const QString _configProdFileName = QStringLiteral("config-prod.json");
    const QString _configOfflineFileName = QStringLiteral("config-offline.json");
    const QString _exerciseInfoFileName = QStringLiteral("Exercise.json");
    const QString _dashboardStylingFileName = QStringLiteral("DashboardStyling.json");

    // Environment and configuration.
    ConfigType UseConfigType = ConfigType::Prod;
    ::ConfigData ConfigData;
    std::optional<::DashboardStylingData> DashboardStylingData;
    ::CurrentExerciseData CurrentSelectedData;

    // Sound profiles, set by the scene set-up.
    std::shared_ptr<UIAudioProfile> UIAudio;
    std::shared_ptr<TrainingAudioProfile> TrainingAudioDigital;
    std::shared_ptr<TrainingAudioProfile> TrainingAudioClassic;
    std::shared_ptr<TrainingAudioProfile> TrainingAudio;

    // Sign-in and impersonation.
    std::optional<AuthData> UserAuthData;
    QString AccessToken;
    QString SHA1Password;  // memory only, for the token refresh
    std::optional<AuthData> AdminUserAuthData;
    std::optional<::AllUserInfo> AdminUserInfo;
    QString ImpersonatingUser;
    QString AppVersion;
    qint32 LoginCount = 0;

    // Cached replies of the read calls; none until fetched.
    std::optional<::AllUserInfo> AllUserInfo;
    std::optional<::UserProgramInfo> UserProgramInfo;
    std::optional<AllSessionsData> SessionsData;
    // Replaces the session list (nullopt clears it) and counts the change, so readers that keep
    // something derived from the list see a new one even where it reuses the old memory.
    void SetSessionsData(std::optional<AllSessionsData> sessions);
    quint64 SessionsRevision() const { return _sessionsRevision; }
    std::optional<AllEadResultData> AllEadResults;
    std::optional<::AllUserStats> AllUserStats;
    std::optional<::NextSessionInfo> NextSessionInfo;
    std::optional<DynamicSequenceInfo> DynamicSequence;
    std::optional<::OpenTrainingInfo> OpenTrainingInfo;
    std::optional<NextEADInfo> ProgramEAD;
    std::optional<NextEADInfo> PhaseEAD;
    std::optional<std::vector<NextEADInfo>> ExerciseEADs;
    std::optional<OrgInfoData> OrganizationInfo;
    // Replaces the organisation record and counts the replacement, so lookups built from the
    // record (names by id, filter contents) know to rebuild.
    void SetOrganizationInfo(std::optional<OrgInfoData> record);
    quint64 OrganizationInfoRevision() const { return _orgInfoRevision; }
    std::optional<::ExerciseTip> ExerciseTip;

    // Hand-over to the training scene.
    ::TrainingSceneType TrainingSceneType = ::TrainingSceneType::InitialSetup;
    CapturedDataHandle Captured_Data;  // a handle on the running session's record (its recorder owns it)
    QString SelectedVXeInstance;
    std::optional<EAD> ChosenExerciseEAD;
    std::optional<GetOrgProgramsResponseEAD> EADPreview;
    QString EADPreviewType;
    QString DualTaskDescription;
    QString CurrentSessionID;

    // Remembered dashboard pages.
    DashboardPage PreviousDashPage = DashboardPage::Organization;
    OrgDashboardPage PreviousOrgDashPage = OrgDashboardPage::Home;
    OrgDashboardOrgSectionPage PreviousOrgDashOrgSectionPage = OrgDashboardOrgSectionPage::Enduser;
    EnduserDashboardPage PreviousEnduserDashPage = EnduserDashboardPage::Home;
    bool IsShowNewFeatures = false;

    // Set by the scene set-up.
    QPointer<DownloadCDNProtectedFile> CDNWrapper;
    // Makes the overlay that swallows clicks on `view` while a scene loads in the background.
    std::function<QWidget*(QWidget* view)> SceneLoadClickBlockerTemplate;

    // Hooks to layers above this one. Defaults write a log line (or open the address).
    std::function<void()> ResetWeeklyGoal;  // starts the weekly-goal reset write
    static std::function<void()> ResetWeeklyGoalByWriteHub(DataManager* store);
    std::function<void(const QString& url)> OpenURL;  // opens a web address
    std::function<QDateTime()> CurrentLocalTime;      // the week rollover's "now"

    // ---- Start-up and configuration ----
    void LoadConfigData();
    QString GetConfigFilename() const;
    // The terms text of this environment: VXO_<ENV>_TERMS_URL, else "/content/terms.txt" on
    // the service's host.
    QString TermsAddress() const;
    void LoadDashboardStylingData();
    void LoadExerciseData();
    // Reads a packaged asset file in full and parses it: "config/<fileName>" among the
    // assets, else "<fileName>" at their root. Small local files: read on the main loop.
    template <class T>
    static Result<T> LoadJSONData(const QString& fileName);
    static Result<QByteArray> ReadAssetFile(const QString& fileName);
    void LoadLoginScene();
    void SetAuthUserData(const AuthData& authData);

    // ---- Read calls ----
    // Returns the fetch as a task for the caller to start on its own object. `endUserLoad`
    // empty: the signed-in user's own data (ends an active impersonation); a trainee id:
    // impersonate that trainee first. When the impersonation call fails the administrator
    // is restored and `onImpersonationFailed` runs in place of `callback` (when given).
    Task FetchUserData(bool loadEndUserData, Action callback, QString endUserLoad = {},
                       Action onImpersonationFailed = {});
    Task GetEnduserDashboardData(Action callback);
    // Calls back once the organisation record has arrived; `onFailed` runs instead when the
    // read fails or nothing usable arrives within LoginOrgInfoTimeoutSeconds.
    Task GetLoginOrgInfo(Action callback, Action onFailed = {});
    Task GetLoginEnduserInfo(Action callback, Action onFailed = {});
    double LoginOrgInfoTimeoutSeconds = 45;
    void LoadOrganizationInfo(Action callback = {}, Action onFailed = {});
    void GetEADInfo();
    void LoadOtherUserEnduserDashboard(const QString& userInstance, OrgDashboardPage currentOrgPage,
                                       OrgDashboardOrgSectionPage currentOrgSectionPage);
    // Loads `sceneName` in the background behind a click blocker and hands `callback` the
    // action that lets it replace the current scene.
    void LoadSceneAsync(const QString& sceneName, std::function<void(Action allowActivation)> callback);
    // Abandons the background load started last: the blocker goes, the scene never shows.
    void CancelSceneLoad();
    bool IsSceneLoading() const;
    void PAPSignOn(Action callback = {});
    TaskHandle RunTask(Task task);
    template <class T>
    void RunGetTask(const QString& request, std::function<void(T)> callback, ApiErrorCallback callbackError = {});
    template <class T>
    void RunGetTaskNonAPI(const QString& request, std::function<void(T)> callback, ApiErrorCallback callbackError = {});

    // ---- Exercise parameters ----
    // Makes the session mode the exercise about to run; with a next-session record its
    // targets, trial seconds and starting speed come from the program and the baseline.
    void SetUpcomingExercise(const VXe& exercise);
    // The three values for the trainee's program; the mode's own without a program record.
    void GetVXeTargetDurationSpeed(const VXe& exercise, int& targets, float& duration, float& speed) const;
    static float CalculateSpeedFromBaseline(float baseline, int numTargets, const QString& trialMode,
                                            float userSpeed, float defaultSpeed, int userNumTargets);

    // ---- Session ----
    // Sends a finished session with its questionnaire results and calls back with whether
    // the service holds all of it; the task waits until no call is running. Start it on the
    // caller's component: its service calls run on this store.
    Task SaveCapturedData(CapturedData capturedData, std::optional<EADResults> programEAD,
                          std::optional<EADResults> phaseEAD, std::optional<EADResults> exerciseEAD,
                          std::function<void(bool)> callback);
    // Forgets the current user; true keeps the bearer token and the impersonation id.
    void Logout(bool loadEndUserDash);
    bool IsSuperAdmin() const;

    // IApiDataStore
    QString GetWebserviceURL() const override { return ConfigData.WebserviceURL; }
    QString GetBaseRequest() const override { return ConfigData.BaseRequest; }
    QString GetAccessToken() const override { return AccessToken; }
    int GetLoginCount() const override { return LoginCount; }

    DataManager();
    ~DataManager() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnEnvironmentFetched();
    void OnUserInfo(const ::AllUserInfo& info);
    void OnNextSessionInfo(const ::NextSessionInfo& info);
    // The profile's part of the user-info reply, without the reads it sets off.
    void KeepUserInfo(const ::AllUserInfo& info);
    void ApplyProfileSteps();
    // The reads the user info sets off, and the questionnaire definitions of the next session:
    // each reply into the store, awaited by whoever runs them.
    std::vector<Task> UserInfoFollowUps();
    std::vector<Task> EADReads();
    void CorrectTimeUntilNextSession(double startedAt);
    bool RestoreAdministrator(bool keepProfile);
    // The fetch's reads whose cache is empty, each with the reads its reply sets off.
    std::vector<Task> UserReads(bool loadEndUserData, bool* isGetNextSessionInfo);
    void RemoveClickBlocker();

    int _eadGeneration = 0;  // replies of an older GetEADInfo are ignored
    quint64 _sessionsRevision = 0;
    quint64 _orgInfoRevision = 0;
    quint64 _orgInfoRequests = 0;  // record reads sent
    quint64 _orgInfoApplied = 0;   // number of the newest read whose record is held
    QPointer<QWidget> _clickBlocker;
    std::weak_ptr<AsyncOperation> _backgroundLoad;
    bool _subscribedToRemoteConfig = false;
};

template <class T>
Result<T> DataManager::LoadJSONData(const QString& fileName)
{
    Result<QByteArray> bytes = ReadAssetFile(fileName);
    if (!bytes) return Result<T>::Fail(bytes.Error());
    return FromJsonText<T>(bytes.Value());
}

template <class T>
void DataManager::RunGetTask(const QString& request, std::function<void(T)> callback, ApiErrorCallback callbackError)
{
    RunTask(APIUtils::RunRequest<T>(ApiCallType::GET, request, CallOptions().Store(this), std::move(callback),
                                    std::move(callbackError)));
}

template <class T>
void DataManager::RunGetTaskNonAPI(const QString& request, std::function<void(T)> callback,
                                   ApiErrorCallback callbackError)
{
    RunTask(APIUtils::RunRequest<T>(ApiCallType::GET, request, CallOptions().Store(nullptr), std::move(callback),
                                    std::move(callbackError)));
}

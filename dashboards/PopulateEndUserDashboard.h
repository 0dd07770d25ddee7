#pragma once
// The trainee dashboard ("EndUserDashBoardScene"): the trainee home filled once when the scene
// starts from what the data store holds (welcome, figures, assessment, next session, start
// lock, progress graph, report, logo and theme, leaderboard placement, tours), the menu with
// its locks, the help page, and the pages of other features in place of the home.
#include "dashboards/DashboardChrome.h"
#include "dashboards/EndUserPageTabs.h"
#include "dashboards/EndUserPages.h"
#include "dashboards/HelpSquares.h"
#include "dashboards/home/Leaderboard.h"
#include "dashboards/home/LeaderboardPanel.h"
#include "dashboards/widgets/EndUserDashBoardManager.h"
#include "dashboards/widgets/ProgramPhaseCarouselManager.h"
#include "dashboards/widgets/WeeklyGoal.h"
#include "dashboards/StatTile.h"
#include "core/session/SwitchDashboard.h"
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "records/UserInfo.h"
#include "ui/toggles/ToggleSwitch.h"
#include "ui/tooltips/TooltipHoverItem.h"
#include "ui/tooltips/TooltipHoverLock.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class Scene;

// The page's widgets as its builder makes them; none is null while the page lives.
struct EndUserDashboardView {
    // Header.
    QPointer<Button> signOutButton, backToOrganisationButton, yourOrganisationButton, minimiseButton;
    QPointer<QWidget> leaderboardSwitchParent;
    QPointer<ToggleSwitch> leaderboardSwitch;
    QPointer<QWidget> logoParent;
    QPointer<Image> logo;
    // Menu.
    QPointer<Button> homeButton, statisticsButton, openTrainingButton, coachButton, billingButton, familyButton, profileButton,
        helpButton;
    QPointer<QWidget> statisticsLock, openTrainingLock;
    QPointer<TooltipHoverLock> coachLock;
    // Home.
    QPointer<Label> welcomeLabel;
    QPointer<StatTile> improvementTile, lastScoreTile, bestScoreTile, highestSpeedTile, completedTile;
    QPointer<Label> initialBaselineLabel, currentBaselineLabel;
    QPointer<QWidget> assessmentResults;
    QPointer<TooltipHoverItem> assessmentTooltip;
    QPointer<Label> currentSessionLabel, currentEadLabel;
    QPointer<Button> startSessionButton, anaglyphSettingsButton;
    QPointer<TooltipHoverLock> startLock;
    QPointer<QWidget> graphCard, graphHost, graphLock;
    QPointer<Label> timeCaption, programCaption;
    QPointer<Button> reportButton, quitButton;
    // Programs and phases, the weekly goal, the display mode.
    CarouselView programCarousel, phaseCarousel;
    QPointer<QWidget> carouselCard, weeklyGoalHost, displayModeCard;
    QPointer<Toggle> render2D, renderAnaglyph, render3D;
    // Menu entries' tooltips.
    QPointer<QWidget> statisticsTip, openTrainingTip, coachTip;
    QPointer<QWidget> reportLoader;
    QPointer<Label> reportError;
    LeaderboardPanelView leaderboard;
    QPointer<QWidget> rankingsHost;  // the rankings' tabs and rows, on the expanded face
    // Help.
    QPointer<QWidget> helpPage;
    QPointer<HelpSquares> helpSquares;
    QPointer<Label> supportLabel, userGuideLabel;
    QPointer<Button> supportButton, userGuideButton;
    // The home's own content, and the column that a page opened from the menu replaces it with.
    QPointer<QWidget> homePage, pageHost, popupLayer;
};

class PopulateEndUserDashboard : public Behaviour {
    Q_OBJECT
public:
    static PopulateEndUserDashboard* Build(Scene& scene);
    PopulateEndUserDashboard(EndUserDashboardView built, std::unique_ptr<DashboardChrome> chrome);

    // The page's widgets; the controller holds them for as long as it lives.
    const EndUserDashboardView view;
    std::unique_ptr<DashboardChrome> chrome;
    QPointer<SwitchDashboard> switcher;
    QPointer<LeaderboardPanel> leaderboard;
    QPointer<Leaderboard> rankings;
    QPointer<ProgramPhaseCarouselManager> carousels;
    QPointer<WeeklyGoal> weeklyGoal;
    QPointer<EndUserDashBoardManager> displayModes;
    std::shared_ptr<HomeGraph> graph;
    // The pages as a switch other features are handed (the graph opens a session's page).
    QPointer<EndUserPageTabs> pages;

    // Below this number of past sessions the graph and the figures show samples.
    int Home_Graph_Nb_Of_Sessions_To_Display_Graph = 1;
    // The sample points' draws in [0, 1]; tests seed their own.
    std::function<double()> SampleDraw;

    // The start button and the display set-up button.
    void LoadTrainingScene();
    static void LoadAnaglyphSettingsScene();
    // Kept for the try-out and older callers: the start button's action.
    void StartSession() { LoadTrainingScene(); }
    // The report button: builds the report from the labels and the drawn points and saves it.
    void DownloadGraph();
    ProgressReportRequest BuildReport() const;

    // Opens a page of another feature in place of the home (through EndUserPagesPort); the
    // home button brings the home back.
    void OpenPage(EndUserPage page);
    void ShowHome();
    void ShowHelp();
    QPointer<QWidget> openPage;  // the page shown in place of the home; none on the home

    static QString CreateUserName(const QString& firstName);
    bool IsAdvancedAdministrator() const { return _advancedAdministrator; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetUserInfo();
    void PopulateGetStarted();
    void ApplyStyling();
    void PlaceLeaderboard(const UserInfo& profile, int pastSessions);
    void OnLeaderboardSwitch(bool on);
    void ApplySavedLeaderboardState();
    void PopulateGraph();
    void SetHelpPage(const UserInfo& profile);
    void ShowReportBusy(bool busy, const QString& error = {});
    Task SaveReport(ProgressReportRequest request);
    Task SaveSwitch(bool on);
    static Task FetchTip(int sessionNumber);
    Task UncoverWhenQuiet();
    bool _advancedAdministrator = false;
    bool _revertingSwitch = false;  // the switch is put back after a failed save
    bool _individualStatsTourFired = false;  // once per visit, as the tab selectors do
    bool _leaderboardPlaced = false;  // the saved view was applied on this visit
};

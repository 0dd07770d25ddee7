#pragma once
// The organisation dashboard ("OrganizationDashBoardScene"), where owners and trainers land:
// the header by role (referral portal, billing, add user, demo, the way back for an
// administrator), the home (welcome, the organisation's figures, the statistics block, the
// news cards, its groups and trainers), the help page and the pages of other features. Its
// start-up runs once per visit (tables, own training, the statistics page's demo-data flag,
// tours, join requests); the data store calls it when the organisation record arrives.
#include "core/data/IOrganizationDashboard.h"
#include "core/session/SwitchDashboard.h"
#include "core/tours/EventSequence.h"
#include "dashboards/DashboardChrome.h"
#include "dashboards/DashboardHelp.h"
#include "dashboards/DashboardSection.h"
#include "dashboards/ProfileCard.h"
#include "dashboards/StatTile.h"
#include "dashboards/news/NewsArticle.h"
#include "dashboards/news/WhatsNewArticles.h"
#include "dashboards/orghome/OrganizationHomeStats.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "records/UserInfo.h"
#include "ui/builder/List.h"
#include "ui/tabs/TabSelector.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class Scene;

// The positions of the pages that only the owner's header buttons open.
namespace OrganizationDashboardPositions {
inline constexpr int Settings = 7, Billing = 8;
}

// The page's widgets as its builder makes them; none is null while the page lives.
struct OrganizationDashboardView {
    QPointer<ProfileCard> profile;
    QPointer<StatTile> membersTile, groupsTile, trainersTile, programsTile;
    QPointer<CanvasGroup> trainersFigure;  // a trainer's is transparent, keeping its place
    QPointer<DashboardSection> groups, trainers;
    // Header.
    QPointer<Button> signOutButton, traineeViewButton;
    QPointer<Button> demoButton;  // a warm-up run
    QPointer<Button> backToOrgButton, billingButton, settingsButton, referralPortalButton, addUserButton;
    // Menu and home.
    QPointer<Label> menuOrgName, welcomeLabel, homeTitle, demoError;
    OrganizationHomeStatsView stats;
    QPointer<QWidget> newsSection, newsContainer, newsLoader;
    QPointer<CanvasGroup> newsGroup;
    ListRows<NewsArticleView> news;
    // Help.
    QPointer<QWidget> helpPage;
    QPointer<HelpSquares> helpSquares;
    DashboardHelp::Links help;
    WhatsNewArticlesView carousel;
    // The dashboard's pages: the home, help and those the feature folders build
    // (OrganizationPagesPort), switched by the page tabs; a page no builder makes has no tab.
    QPointer<QWidget> homePage, pageTabs, pagesHost;
    QPointer<Button> homeTab, helpTab;
};

class PopulateOrganizationDashboard : public Behaviour, public IOrganizationDashboard {
public:
    static PopulateOrganizationDashboard* Build(Scene& scene);
    PopulateOrganizationDashboard(OrganizationDashboardView built, std::unique_ptr<DashboardChrome> chrome);

    // The page's widgets; the controller holds them for as long as it lives.
    const OrganizationDashboardView view;

    QPointer<SwitchDashboard> switcher;
    QPointer<TabSelector> pages;
    QPointer<OrganizationHomeStats> homeStats;
    // The tab of each page that is built, by its position in the pages.
    std::vector<std::pair<int, QPointer<Button>>> pageButtons;
    std::vector<QPointer<NewsArticle>> newsCards;
    QPointer<WhatsNewArticles> whatsNew;  // the news carousel of the help page

    // Shows the page at that position (as SwitchPage(OrgDashboardPage) numbers them).
    void OpenPage(int position);
    void OpenPage(OrgDashboardPage page);
    // Whether a feature built the page at that position.
    bool HasPage(int position) const;
    std::unique_ptr<DashboardChrome> chrome;

    // IOrganizationDashboard
    void RefreshOrganizationHomeStats() override;
    void ShowOrgStats() override;
    // True until "Stats/GetTotalUsersWithBaselineInOrg" reports a user with a baseline.
    bool UseFakeStatsData() const override { return _useFakeStatsData; }

    void ShowNewsArticles();
    void StartDemoSession();
    void LoadB2B2CRequests();
    void ShowNewFeaturesOnboarding();
    // The welcome's name: the first name in capitals (30 characters at most, then "..."), or
    // "TEST USER" without a profile.
    static QString CreateUserName(const std::optional<UserInfo>& profile);
    // Whether the signed-in user may add trainees.
    static bool CanAddUsers();
    int LoadedNews() const { return _loadedNews; }

protected:
    void Awake() override;
    void Start() override;

private:
    Task CountUsersWithBaseline();
    Task FetchNews();
    Task FetchJoinRequests();
    void RestorePage();
    void ApplyStyling();
    void SetHelpPage(const UserInfo& profile);
    void FireTours(bool isOwner);
    void LeaderboardStep();
    Task SaveOptIn(bool value, EventSequence::Action next);
    bool _useFakeStatsData = true;
    int _loadedNews = 0;
    ListRows<NewsArticleView> _newsRows;  // the view's news list, filled here
};

#pragma once
// The organisation dashboard ("OrganizationDashBoardScene") as it stands for now: who is
// signed in, the organisation's figures, its groups and trainers, the sign-out button and
// the switch to the trainee view. The data store calls it when the organisation record
// arrives.
#include "core/data/IOrganizationDashboard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

#include "dashboards/DashboardChrome.h"

#include <QPointer>
#include <memory>
#include <QString>

#include "engine/widgets/Button.h"
#include "dashboards/DashboardSection.h"
#include "dashboards/ProfileCard.h"
class Scene;
#include "dashboards/StatTile.h"
#include "core/session/SwitchDashboard.h"
#include "ui/tabs/TabSelector.h"

#include <utility>
#include <vector>

// The page's widgets as its builder makes them; none is null while the page lives.
struct OrganizationDashboardView {
    QPointer<ProfileCard> profile;
    QPointer<StatTile> membersTile, groupsTile, trainersTile, programsTile;
    QPointer<DashboardSection> groups, trainers;
    QPointer<Button> signOutButton;
    QPointer<Button> traineeViewButton;
    QPointer<Button> exportButton;
    QPointer<Button> demoButton;  // a warm-up run
    // The dashboard's pages: the home and those the feature folders build (OrganizationPagesPort),
    // switched by the page tabs; a page no builder makes has no tab.
    QPointer<QWidget> homePage, pageTabs, pagesHost;
    QPointer<Button> homeTab;
};

class PopulateOrganizationDashboard : public Behaviour, public IOrganizationDashboard {
public:
    static PopulateOrganizationDashboard* Build(Scene& scene);
    PopulateOrganizationDashboard(OrganizationDashboardView built, std::unique_ptr<DashboardChrome> chrome);

    // The page's widgets; the controller holds them for as long as it lives.
    const OrganizationDashboardView view;

    QPointer<SwitchDashboard> switcher;
    QPointer<TabSelector> pages;
    // The tab of each page that is built, by its position in the pages.
    std::vector<std::pair<int, QPointer<Button>>> pageButtons;

    // Shows the page at that position (as SwitchPage(OrgDashboardPage) numbers them).
    void OpenPage(int position);
    std::unique_ptr<DashboardChrome> chrome;

    // IOrganizationDashboard
    void RefreshOrganizationHomeStats() override;
    void ShowOrgStats() override;
    // True until "Stats/GetTotalUsersWithBaselineInOrg" reports a user with a baseline.
    bool UseFakeStatsData() const override { return _useFakeStatsData; }

protected:
    void Awake() override;
    void Start() override;

private:
    Task CountUsersWithBaseline();
    bool _useFakeStatsData = true;
};

#pragma once
// The trainee dashboard ("EndUserDashBoardScene") as it stands for now: who is signed in,
// the summary figures, the next session and the latest sessions, with the sign-out button
// and, for administrators viewing it, the way back to the organisation dashboard.
#include "engine/core/Behaviour.h"

#include "dashboards/DashboardChrome.h"
#include "dashboards/EndUserPages.h"

#include <QPointer>
#include <memory>
#include <QString>

#include "engine/widgets/Button.h"
#include "dashboards/DashboardSection.h"
#include "dashboards/ProfileCard.h"
class Scene;
#include "dashboards/StatTile.h"
#include "core/session/SwitchDashboard.h"

// The page's widgets as its builder makes them; none is null while the page lives.
struct EndUserDashboardView {
    QPointer<ProfileCard> profile;
    QPointer<StatTile> sessionsTile, bestTile, latestTile, nextTile;
    QPointer<DashboardSection> recentSessions;
    QPointer<Button> signOutButton;
    QPointer<Button> backToOrganisationButton;
    QPointer<Button> startSessionButton;
    QPointer<Button> anaglyphSettingsButton;
    // The home's own content, and the column that a page opened from the bar replaces it with.
    QPointer<QWidget> homePage, pageHost, popupLayer;
    QPointer<Button> openTrainingButton, homeButton;
    // The Progress card's place on the home; hidden while no feature builds the card.
    QPointer<QWidget> progressHost;
};

class PopulateEndUserDashboard : public Behaviour {
public:
    static PopulateEndUserDashboard* Build(Scene& scene);
    PopulateEndUserDashboard(EndUserDashboardView built, std::unique_ptr<DashboardChrome> chrome);

    // The page's widgets; the controller holds them for as long as it lives.
    const EndUserDashboardView view;
    // Enters the training scene for the trainee's next session.
    static void StartSession();
    // Enters the training scene behind the anaglyph settings screen.
    static void LoadAnaglyphSettingsScene();

    QPointer<SwitchDashboard> switcher;
    std::unique_ptr<DashboardChrome> chrome;

    void Refresh();
    // Opens a page of another feature in place of the home (through EndUserPagesPort); the
    // home button brings the home back.
    void OpenPage(EndUserPage page);
    void ShowHome();
    QPointer<QWidget> openPage;  // the page shown in place of the home; none on the home

protected:
    void Start() override;
};

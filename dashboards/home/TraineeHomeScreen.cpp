// The trainee dashboard's screen wired: the leaderboard, the carousels, the weekly goal, the
// display modes, the menu's tooltips and pages, the progress graph and the way back to the
// organisation (its widgets are made in TraineeHomeLayout.cpp).
#include "dashboards/PopulateEndUserDashboard.h"

#include "dashboards/DashboardTargets.h"
#include "dashboards/home/TraineeHomeLayout.h"

#include "core/session/LogoutHelper.h"
#include "core/shims/AppWindow.h"
#include "engine/core/EngineObject.h"
#include "dashboards/widgets/CarouselScreen.h"
#include "dashboards/widgets/EUMenuTooltipHover.h"
#include "ui/popups/PopupDetails.h"
#include "ui/popups/PopupDetailsView.h"

#include <algorithm>

// Works in a fixed order: the widgets are made into a local view, the page takes over both view
// and chrome, the page is attached to the content widget, and then the components are added and
// wired through page->view. A component that needs another one is wired after that one exists.
PopulateEndUserDashboard* PopulateEndUserDashboard::Build(Scene& scene)
{
    EndUserDashboardView view;
    std::unique_ptr<DashboardChrome> chrome = TraineeHomeLayout::Make(scene, view);
    // Read before the chrome is moved into the page, since the local pointer is null afterwards.
    QWidget* content = chrome->Content();
    auto* page = new PopulateEndUserDashboard(std::move(view), std::move(chrome));
    Engine::AttachComponent(content, page);
    page->leaderboard = Engine::AddComponent<LeaderboardPanel>(page->view.leaderboard.layoutElement, page->view.leaderboard);
    page->rankings = Engine::AddComponent<Leaderboard>(page->view.rankingsHost,
                                                       LeaderboardView::Build(page->view.rankingsHost, Leaderboard::RowCount));
    // The rankings table hands its tasks to the leaderboard panel, which starts them; with no
    // panel the task is dropped.
    page->rankings->RunTask = [panel = page->leaderboard](Task task) {
        if (panel) panel->StartTask(std::move(task));
    };
    // The call in the other direction: the rankings are not initialised here but when the panel
    // reports that it is unlocked.
    page->leaderboard->OnUnlocked = [rankings = page->rankings] {
        if (rankings) rankings->Init();
    };
    // Programs and phases: the arrows walk the programs above and the phases below.
    page->carousels = Engine::AddComponent<ProgramPhaseCarouselManager>(page->view.carouselCard);
    page->carousels->ProgramCarousel = CarouselScreen::Attach(page->view.programCarousel, QStringLiteral("PROGRAM"));
    page->carousels->PhaseCarousel = CarouselScreen::Attach(page->view.phaseCarousel, QStringLiteral("PHASE"));
    // One popup serves both carousels.
    PopupDetails* details = PopupDetailsView::Create(page->view.popupLayer);
    page->carousels->ProgramCarousel->PopupDetails = details;
    page->carousels->PhaseCarousel->PopupDetails = details;
    ProgramPhaseCarouselManager* carousels = page->carousels;
    // The program arrows go through the manager, which holds both carousels, while the phase
    // arrows below step the phase carousel directly.
    page->view.programCarousel.leftArrow->onClick.AddListener(carousels, [carousels] { carousels->PreviousProgram(); });
    page->view.programCarousel.rightArrow->onClick.AddListener(carousels, [carousels] { carousels->NextProgram(); });
    // Read after PhaseCarousel is set above, because the two listeners capture the pointer's value
    // at this point.
    Carousel* phases = carousels->PhaseCarousel;
    page->view.phaseCarousel.leftArrow->onClick.AddListener(phases, [phases] { phases->PreviousSlide(); });
    page->view.phaseCarousel.rightArrow->onClick.AddListener(phases, [phases] { phases->NextSlide(); });

    page->weeklyGoal = Engine::AddComponent<WeeklyGoal>(page->view.weeklyGoalHost, WeeklyGoalView::Build(page->view.weeklyGoalHost));
    page->displayModes = Engine::AddComponent<EndUserDashBoardManager>(page->view.displayModeCard);
    page->displayModes->toggleRender2D = page->view.render2D;
    page->displayModes->toggleRenderAnaglyph = page->view.renderAnaglyph;
    page->displayModes->toggleRenderRender3D = page->view.render3D;
    // This listener calls a static function and captures nothing, so it needs no context object,
    // unlike those that use the page or a carousel.
    page->view.quitButton->onClick.AddListener([] { EndUserDashBoardManager::CloseApp(); });
    // One row for each menu entry that has a hover tooltip. The lock stays null where the entry
    // has none, as for statistics and open training; the coach entry is the one that passes its
    // lock.
    struct MenuTooltip {
        QPointer<Button> entry;
        QPointer<QWidget> tip;
        QPointer<TooltipHoverLock> lock;
    };
    const MenuTooltip tips[] = {{page->view.statisticsButton, page->view.statisticsTip, nullptr},
                                {page->view.openTrainingButton, page->view.openTrainingTip, nullptr},
                                {page->view.coachButton, page->view.coachTip, page->view.coachLock}};
    for (const MenuTooltip& t : tips) {
        auto* hover = Engine::AddComponent<EUMenuTooltipHover>(t.entry);
        hover->Tooltip = t.tip;
        hover->HoverLock = t.lock;
    }
    // Built with the screen, so that the graph starts before the home hands it its points.
    page->graph = EndUserPagesPort::Get().BuildProgressGraph(page->view.graphHost, page->view.popupLayer);
    // The host's own minimum would win over the graph's, squeezing the chart's axes under its scrollbar.
    if (QWidget* graph = page->graph ? page->graph->Widget() : nullptr)
        page->view.graphHost->setMinimumHeight(
            std::max({Sizes::HomeGraph, graph->minimumHeight(), graph->minimumSizeHint().height()}));
    // The tabs get their dashboard and the home page first, and the graph receives them last, so
    // the graph is never handed a page switch that is still being set up.
    page->pages = Engine::AddComponent<EndUserPageTabs>(content);
    page->pages->dashboard = page;
    page->pages->Shown(EndUserPageTabs::HomeTab, page->view.homePage);
    if (page->graph) page->graph->SetPageSwitch(page->pages);

    page->view.signOutButton->onClick.AddListener([] { LogoutHelper::Logout(); });
    page->view.minimiseButton->onClick.AddListener([] { MinimizeApp::Minimize(); });
    // From here the listeners capture the page pointer and also pass the page as their first
    // argument. Each menu button maps to one EndUserPage value, so a new page needs its own line
    // here.
    page->view.homeButton->onClick.AddListener(page, [page] { page->ShowHome(); });
    page->view.statisticsButton->onClick.AddListener(page, [page] { page->OpenPage(EndUserPage::IndividualStats); });
    page->view.openTrainingButton->onClick.AddListener(page, [page] { page->OpenPage(EndUserPage::OpenTraining); });
    page->view.coachButton->onClick.AddListener(page, [page] { page->OpenPage(EndUserPage::Coach); });
    page->view.billingButton->onClick.AddListener(page, [page] { page->OpenPage(EndUserPage::Billing); });
    page->view.familyButton->onClick.AddListener(page, [page] { page->OpenPage(EndUserPage::Family); });
    page->view.profileButton->onClick.AddListener(page, [page] { page->OpenPage(EndUserPage::Profile); });
    page->view.helpButton->onClick.AddListener(page, [page] { page->ShowHelp(); });
    page->view.reportButton->onClick.AddListener(page, [page] { page->DownloadGraph(); });

    // Two buttons lead to the organisation through the same switcher and differ in the flag they
    // pass: the back button gives true, the other gives false. The listeners look up
    // page->switcher at the click, not while the screen is built.
    page->switcher = Engine::AddComponent<SwitchDashboard>(content);
    page->switcher->BackButton = page->view.backToOrganisationButton;
    page->view.backToOrganisationButton->onClick.AddListener(page, [page] {
        if (page->switcher) page->switcher->SwitchToOrgDashboard(true);
    });
    page->view.yourOrganisationButton->onClick.AddListener(page, [page] {
        if (page->switcher) page->switcher->SwitchToOrgDashboard(false);
    });
    // Given page->view, because the local view was moved from when the page was made.
    DashboardTargets::PlaceTrainee(page->view);
    return page;
}

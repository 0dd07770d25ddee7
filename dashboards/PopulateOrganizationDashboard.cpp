// The organisation dashboard's screen: the header's actions wired, the page tabs, and the pages
// of other features (its widgets are made in OrganizationDashboardLayout.cpp).
#include "dashboards/PopulateOrganizationDashboard.h"

#include "core/session/LogoutHelper.h"
#include "dashboards/DashboardStore.h"
#include "dashboards/DashboardTargets.h"
#include "dashboards/OrganizationDashboardLayout.h"
#include "dashboards/OrganizationPages.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "ui/builder/Builder.h"

#include <QBoxLayout>

namespace {
// The pages the feature folders build, at their positions among the dashboard's pages; the
// object name is the one the page tabs' tours know the page by.
struct FeaturePage {
    OrganizationPage page;
    // Index into the selector's TabPages, so it must be below 10, unique, and neither the home's 2
    // nor help's 1.
    int position;
    QString title, objectName;
    bool tab = true;  // false: a header button opens it
};
const FeaturePage kFeaturePages[] = {
    {OrganizationPage::Administration, 0, QStringLiteral("Organization"), QStringLiteral("Organization")},
    {OrganizationPage::Coach, 3, QStringLiteral("Coach"), QStringLiteral("Coach")},
    {OrganizationPage::Statistics, 4, QStringLiteral("Statistics"), QString::fromLatin1(DashboardTargets::StatsPageName)},
    {OrganizationPage::Programs, 5, QStringLiteral("Programs"), QStringLiteral("Programs")},
    {OrganizationPage::MyTraining, 6, QStringLiteral("My training"), QStringLiteral("MyTraining")},
    {OrganizationPage::Settings, 7, QStringLiteral("Settings"), QStringLiteral("OrgSettings"), false},
    {OrganizationPage::Billing, 8, QStringLiteral("Billing"), QStringLiteral("Billing"), false},
    {OrganizationPage::Profile, 9, QStringLiteral("Profile"), QStringLiteral("Profile")},
};
constexpr int kHomePosition = 2;
// The header buttons open these two pages through the shared constants, while the table above
// writes 7 and 8 out. Changing a constant alone stops the build here instead of sending a button
// to the wrong page.
static_assert(OrganizationDashboardPositions::Settings == 7 && OrganizationDashboardPositions::Billing == 8);
constexpr int kHelpPosition = 1;  // a position no remembered page names

// Translates the pages that other code names into selector positions. Questionnaire gives 5, the
// slot of Programs in the table, and a value outside the cases falls back to the home.
int PositionOf(OrgDashboardPage page)
{
    switch (page) {
    case OrgDashboardPage::Organization: return 0;
    case OrgDashboardPage::Home: return kHomePosition;
    case OrgDashboardPage::Stats: return 4;
    case OrgDashboardPage::Questionnaire: return 5;
    }
    return kHomePosition;
}

// Fills the selector's slots and the tab list together: home first, then each feature page that
// gets built, in table order, and help at the end. The click listeners are added in one pass once
// the list is complete.
void BuildPages(PopulateOrganizationDashboard& dashboard)
{
    const OrganizationDashboardView& view = dashboard.view;
    auto* pages = Engine::AddComponent<TabSelector>(view.pagesHost);
    // Slots 0 to 9. One whose page isn't built stays null, which is what HasPage tests.
    pages->TabPages.resize(10);
    pages->TabPages[kHomePosition] = view.homePage;
    pages->TabPages[kHelpPosition] = view.helpPage;
    pages->CurrentTab = kHomePosition;
    dashboard.pages = pages;
    dashboard.pageButtons.emplace_back(kHomePosition, view.homeTab);
    for (const FeaturePage& feature : kFeaturePages) {
        QWidget* page = OrganizationPagesPort::Get().BuildPage(feature.page, view.pagesHost);
        if (!page) continue;
        page->setObjectName(feature.objectName);
        view.pagesHost->layout()->addWidget(page);
        // Stored before the tab check, so that Settings and Billing can be opened from the header
        // although they get no tab button.
        pages->TabPages[std::size_t(feature.position)] = page;
        if (!feature.tab) continue;
        auto* tab = static_cast<Button*>(Builder::PushButton(feature.title, ButtonStyles::Secondary())
                                             .Name(feature.objectName + QStringLiteral("Tab"))
                                             .Make(view.pageTabs));
        view.pageTabs->layout()->addWidget(tab);
        dashboard.pageButtons.emplace_back(feature.position, tab);
    }
    dashboard.pageButtons.emplace_back(kHelpPosition, view.helpTab);
    // The help tab is already in the row, so it is taken out and added again to land after the
    // feature tabs.
    view.pageTabs->layout()->removeWidget(view.helpTab);
    view.pageTabs->layout()->addWidget(view.helpTab);  // last
    for (const auto& [position, tab] : dashboard.pageButtons)
        tab->onClick.AddListener(&dashboard, [&dashboard, at = position] { dashboard.OpenPage(at); });
}

// The box, among `layout` and the layouts nested in it, that holds `widget` itself.
QBoxLayout* BoxHolding(QLayout* layout, QWidget* widget)
{
    // Also ends the recursion: a layout item that is a widget or a spacer has no layout and passes
    // null here.
    if (!layout) return nullptr;
    // indexOf sees direct items only, hence the search through nested layouts below. If the direct
    // holder isn't a box, such as a grid, the cast gives null.
    if (layout->indexOf(widget) >= 0) return qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* box = BoxHolding(layout->itemAt(i)->layout(), widget)) return box;
    return nullptr;
}

}  // namespace

// `_newsRows` copies from the member `view`, since `built` has already been moved from. This
// relies on `view` being declared before `_newsRows` in the class, as members are initialised in
// declaration order.
PopulateOrganizationDashboard::PopulateOrganizationDashboard(OrganizationDashboardView built,
                                                             std::unique_ptr<DashboardChrome> frame)
    : view(std::move(built)),
      chrome(std::move(frame)),
      _newsRows(view.news)
{}

// Makes the widgets, hands them to a new controller, attaches that to the content, then wires the
// components and the header. BuildPages runs after the controller exists because it fills the
// controller's `pages` and `pageButtons`.
PopulateOrganizationDashboard* PopulateOrganizationDashboard::Build(Scene& scene)
{
    OrganizationDashboardView view;
    std::unique_ptr<DashboardChrome> chrome = OrganizationDashboardLayout::Make(scene, view);
    QWidget* content = chrome->Content();
    // Copied before the move below: the controller's own view is const, so the block's widgets
    // couldn't be moved out of it afterwards.
    OrganizationHomeStatsView stats = view.stats;
    auto* page = new PopulateOrganizationDashboard(std::move(view), std::move(chrome));
    page->view.signOutButton->onClick.AddListener([] { LogoutHelper::Logout(); });

    Engine::AttachComponent(content, page);
    page->whatsNew = Engine::AddComponent<WhatsNewArticles>(page->view.carousel._articleOverlay->parentWidget(), page->view.carousel);
    page->homeStats = OrganizationHomeStats::Attach(page->view.homePage, std::move(stats));
    page->homeStats->OpenOrganizationPage = [page] { page->OpenPage(OrgDashboardPage::Organization); };
    // Asked at each call, not fixed while the page is being built.
    page->homeStats->Torus->CanAddUsers = [] { return CanAddUsers(); };
    // The placeholder selects the trainee table, then shows the organisation page, and opens the
    // create-user popup last.
    page->homeStats->Torus->OnClickPlaceholder = [page] {
        OrganizationPagesPort::Get().SelectOrgTable(OrgDashboardOrgSectionPage::Enduser, {}, SelectOrgTableOptions{});
        page->OpenPage(OrgDashboardPage::Organization);
        OrganizationPagesPort::Get().ShowCreateUserPopup();
    };
    page->homeStats->Milestones->OpenDashboard = [](const QString& user, std::function<void()> failed) {
        DashboardStorePort::Get().OpenTraineeDashboard(user, std::move(failed));
    };
    page->switcher = Engine::AddComponent<SwitchDashboard>(content);
    page->view.traineeViewButton->onClick.AddListener(page, [page] {
        if (!page->switcher) return;
        // Disabled before the switch starts, so a second click can't start another. Without a
        // switcher the click returns earlier and the button stays usable.
        page->view.traineeViewButton->SetInteractable(false);
        page->switcher->SwitchToEndUserDashboard();
    });
    page->view.demoButton->onClick.AddListener(page, [page] { page->StartDemoSession(); });
    page->view.backToOrgButton->onClick.AddListener([] { DashboardStorePort::Get().ReturnAdministrator(); });
    for (const auto& [button, position] : {std::pair{page->view.billingButton, OrganizationDashboardPositions::Billing},
                                           std::pair{page->view.settingsButton, OrganizationDashboardPositions::Settings}})
        button->onClick.AddListener(page, [page, at = position] {
            // When no feature built the page, the click does nothing instead of switching to an
            // empty slot.
            if (page->HasPage(at)) page->OpenPage(at);
        });
    page->view.addUserButton->onClick.AddListener(page, [page] {
        page->OpenPage(OrgDashboardPage::Organization);
        OrganizationPagesPort::Get().ShowCreateUserPopup();
    });
    BuildPages(*page);
    // The join requests' control, where a feature builds it, before the add-user button.
    QWidget* header = page->view.addUserButton->parentWidget();
    // The box is looked up first, so the control is built only when there is a row to hold it.
    // Inserting at the add-user button's own index pushes that button one place along.
    if (QBoxLayout* row = BoxHolding(header ? header->layout() : nullptr, page->view.addUserButton))
        if (QWidget* requests = OrganizationPagesPort::Get().BuildJoinRequestsButton(header))
            row->insertWidget(row->indexOf(page->view.addUserButton), requests);
    DashboardTargets::PlaceOrganisation(page->view);
    return page;
}

// The data store refreshes this page's figures when the organisation record arrives.
void PopulateOrganizationDashboard::Awake() { OrganizationDashboardPort::Register(this, this); }

// Switches the page, then restyles every tab from the selector's CurrentTab, not from the
// requested position. On a page without a tab, such as Billing at 8, no entry matches and all tabs
// take the secondary style.
void PopulateOrganizationDashboard::OpenPage(int position)
{
    if (!pages) return;
    pages->SwitchPage(position);
    for (const auto& [at, tab] : pageButtons)
        if (tab) tab->SetStyle(at == pages->CurrentTab ? ButtonStyles::Primary() : ButtonStyles::Secondary());
}

void PopulateOrganizationDashboard::OpenPage(OrgDashboardPage page) { OpenPage(PositionOf(page)); }

// The negative check comes before the cast to size_t, which would turn -1 into a huge index. For
// example, 10 is out of range, and 7 is true only if the Settings page was built.
bool PopulateOrganizationDashboard::HasPage(int position) const
{
    return pages && position >= 0 && std::size_t(position) < pages->TabPages.size() && pages->TabPages[std::size_t(position)];
}

void PopulateOrganizationDashboard::RefreshOrganizationHomeStats()
{
    // Awake registers this object with the port, so a refresh can be asked for at a time when the
    // statistics block isn't there; it is then skipped.
    if (homeStats) homeStats->RefreshDashboard();
}

#include "dashboards/PopulateOrganizationDashboard.h"

#include "dashboards/DashboardStore.h"
#include "dashboards/DashboardTours.h"
#include "dashboards/OrganizationPages.h"
#include "core/export/ExportData.h"
#include "core/export/PopupExportData.h"
#include "core/export/PopupExportDataView.h"
#include "core/tables/Table.h"
#include "core/session/LogoutHelper.h"
#include "core/session/SwitchDashboard.h"
#include "dashboards/DashboardChrome.h"
#include "dashboards/DashboardTargets.h"
#include "dashboards/DashboardSection.h"
#include "dashboards/ProfileCard.h"
#include "dashboards/SignedInUser.h"
#include "dashboards/StatTile.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/widgets/Button.h"
#include "ui/popups/PopupFrame.h"
#include "ui/builder/Builder.h"

#include <QDebug>

namespace {
const QString kUnknown = QStringLiteral("\u2014");  // a count whose read failed or did not parse

// The pages the feature folders build, at their positions among the dashboard's pages; the
// object name is the one the page tabs' tours know the page by.
struct FeaturePage {
    OrganizationPage page;
    int position;
    QString title, objectName;
};
const FeaturePage kFeaturePages[] = {
    {OrganizationPage::Administration, 0, QStringLiteral("Organization"), QStringLiteral("Organization")},
    {OrganizationPage::Statistics, 4, QStringLiteral("Statistics"), QString::fromLatin1(DashboardTargets::StatsPageName)},
    {OrganizationPage::Programs, 5, QStringLiteral("Programs"), QStringLiteral("Programs")},
};
constexpr int kHomePosition = 2;

void BuildPages(PopulateOrganizationDashboard& dashboard)
{
    const OrganizationDashboardView& view = dashboard.view;
    auto* pages = Engine::AddComponent<TabSelector>(view.pagesHost);
    pages->TabPages.resize(6);
    pages->TabPages[kHomePosition] = view.homePage;
    pages->CurrentTab = kHomePosition;
    dashboard.pages = pages;
    dashboard.pageButtons.emplace_back(kHomePosition, view.homeTab);
    for (const FeaturePage& feature : kFeaturePages) {
        QWidget* page = OrganizationPagesPort::Get().BuildPage(feature.page, view.pagesHost);
        if (!page) continue;
        page->setObjectName(feature.objectName);
        view.pagesHost->layout()->addWidget(page);
        pages->TabPages[std::size_t(feature.position)] = page;
        auto* tab = static_cast<Button*>(Builder::PushButton(feature.title, ButtonStyles::Secondary())
                                             .Name(feature.objectName + QStringLiteral("Tab"))
                                             .Make(view.pageTabs));
        view.pageTabs->layout()->addWidget(tab);
        dashboard.pageButtons.emplace_back(feature.position, tab);
    }
    for (const auto& [position, tab] : dashboard.pageButtons)
        tab->onClick.AddListener(&dashboard, [&dashboard, at = position] { dashboard.OpenPage(at); });
    view.pageTabs->setVisible(dashboard.pageButtons.size() > 1);
}
}  // namespace

PopulateOrganizationDashboard::PopulateOrganizationDashboard(OrganizationDashboardView built,
                                                             std::unique_ptr<DashboardChrome> frame)
    : view(std::move(built)),
      chrome(std::move(frame))
{}

PopulateOrganizationDashboard* PopulateOrganizationDashboard::Build(Scene& scene)
{
    using namespace Builder;
    OrganizationDashboardView view;
    const auto section = [](const QString& title, QPointer<DashboardSection>& slot) {
        return Custom<DashboardSection>([title](QWidget* parent) { return new DashboardSection(title, parent); })
            .Stretch(1)
            .Align(Qt::AlignTop)
            .Bind(slot);
    };
    auto chrome = std::make_unique<DashboardChrome>(
        scene, QStringLiteral("Organisation"),
        std::vector<Item>{PushButton(QStringLiteral("Demo"), ButtonStyles::Secondary())
                              .Name("DemoButton")
                              .Bind(view.demoButton),
                          PushButton(QStringLiteral("Export members"), ButtonStyles::Secondary())
                              .Name("ExportButton")
                              .Bind(view.exportButton),
                          PushButton(QStringLiteral("Open trainee view"), ButtonStyles::Primary())
                              .Name("TraineeViewButton")
                              .Bind(view.traineeViewButton)},
        std::vector<Item>{
            Row{PushButton(QStringLiteral("Home"), ButtonStyles::Primary()).Name("HomeTab").Bind(view.homeTab)}
                .Spacing(Space::S)
                .Align(Qt::AlignLeft)
                .Name("PageTabs")
                .Visible(false)
                .Bind(view.pageTabs),
            Column{
            DashboardChrome::ProfileCardItem(view.profile),
            DashboardChrome::TileRow({QStringLiteral("Members"), QStringLiteral("Groups"), QStringLiteral("Trainers"),
                                      QStringLiteral("Programs")},
                                     {&view.membersTile, &view.groupsTile, &view.trainersTile, &view.programsTile}),
            Row{section(QStringLiteral("Groups"), view.groups), section(QStringLiteral("Trainers"), view.trainers)}
                .Spacing(Space::L),
            Spacer(1),
            }
                .Spacing(Space::L_XL)
                .Name("Home")
                .Stretch(1)
                .Bind(view.homePage),
            Column{}.Name("OrganizationPages").Stretch(1).Bind(view.pagesHost),
        });
    view.signOutButton = chrome->SignOutButton();
    QWidget* content = chrome->Content();
    auto* page = new PopulateOrganizationDashboard(std::move(view), std::move(chrome));
    page->view.signOutButton->onClick.AddListener([] { LogoutHelper::Logout(); });

    Engine::AttachComponent(content, page);
    page->switcher = Engine::AddComponent<SwitchDashboard>(content);
    page->view.traineeViewButton->onClick.AddListener(page, [page] {
        if (!page->switcher) return;
        page->view.traineeViewButton->SetInteractable(false);
        page->switcher->SwitchToEndUserDashboard();
    });
    page->view.demoButton->onClick.AddListener(page, [] { DashboardStorePort::Get().StartWarmUp(); });
    // Until the member tables come, the export covers every member of the organisation.
    auto* members = Engine::AddComponent<TableUsers>(content);
    members->areAllSelected = true;
    members->CurrentSortingColumn = QStringLiteral("LastName");
    auto* exporter = Engine::AddComponent<ExportData>(content);
    exporter->Table = members;
    exporter->PopupExportData =
        PopupExportDataView::Create(PopupFrame::Layer(scene.View(), 90, QStringLiteral("DashboardPopups")));
    page->view.exportButton->onClick.AddListener(exporter, [exporter] { exporter->Submit(); });
    BuildPages(*page);
    DashboardTargets::PlaceOrganisation(page->view);
    return page;
}

// The data store refreshes this page's figures when the organisation record arrives.
void PopulateOrganizationDashboard::Awake() { OrganizationDashboardPort::Register(this, this); }

void PopulateOrganizationDashboard::Start()
{
    // The ways out of the training scene come back here.
    DashboardStorePort::Get().SetReturnPage(DashboardPage::Organization);
    const SignedInUser user = SignedInUser::From(DashboardStorePort::Get());
    chrome->ShowUser(user);
    view.profile->Show(user, QStringLiteral("Welcome back"));
    ShowOrgStats();
    StartTask(CountUsersWithBaseline());
    // Back from a trainee opened on the statistics page: that page again.
    if (DashboardStorePort::Get().ReturnOrgPage() == OrgDashboardPage::Stats)
        for (const FeaturePage& feature : kFeaturePages)
            if (feature.page == OrganizationPage::Statistics) OpenPage(feature.position);
    DashboardTours::FireAdminTours();
}

void PopulateOrganizationDashboard::OpenPage(int position)
{
    if (!pages) return;
    pages->SwitchPage(position);
    for (const auto& [at, tab] : pageButtons)
        if (tab) tab->SetStyle(at == pages->CurrentTab ? ButtonStyles::Primary() : ButtonStyles::Secondary());
}

void PopulateOrganizationDashboard::RefreshOrganizationHomeStats()
{
    // The statistics block comes with the organisation home; the record's counts serve until then.
    qInfo("Organisation statistics: shown from the organisation record");
}

void PopulateOrganizationDashboard::ShowOrgStats()
{
    const DashboardStore& store = DashboardStorePort::Get();
    const std::optional<OrgInfoData> record = store.OrganizationInfo();
    // Trainer counts are for super administrators only.
    view.trainersTile->setVisible(store.IsSuperAdmin());
    if (!record) {
        // The read failed or did not parse (its toast has shown): no count is known.
        for (StatTile* tile : {view.membersTile, view.groupsTile, view.trainersTile, view.programsTile})
            tile->SetValue(kUnknown);
        view.groups->SetRows({}, QStringLiteral("The organisation record could not be loaded."));
        view.trainers->SetRows({}, QString());
        return;
    }
    const OrgInfoData& org = *record;
    // A record without its details has no counts: they stay unknown rather than read as 0
    // beside the groups and trainers it does list.
    const std::optional<OrgInfoDetails>& details = org.OrgDetails;
    const auto count = [&details](int OrgInfoDetails::*field) {
        return details ? QString::number((*details).*field) : kUnknown;
    };
    const int invites = details ? details->NumInvites : 0;
    view.membersTile->SetValue(count(&OrgInfoDetails::NumUsers),
                               invites == 1  ? QStringLiteral("1 invitation pending")
                               : invites > 1 ? QString("%1 invitations pending").arg(invites)
                                             : QString());
    QString groupsNote;
    if (org.OrgGroups.size() == 1) groupsNote = org.OrgGroups.front().GroupName;
    else if (org.OrgGroups.size() > 1) groupsNote = QStringLiteral("My Groups");
    view.groupsTile->SetValue(count(&OrgInfoDetails::NumGroups), groupsNote);
    view.trainersTile->SetValue(count(&OrgInfoDetails::NumAdmins));
    view.programsTile->SetValue(org.OrgPrograms ? QString::number(org.OrgPrograms->size())
                                                : count(&OrgInfoDetails::NumPrograms));
    const QString defaultGroup = details ? details->DefaultGroupId : QString();

    std::vector<DashboardSection::Row> groupRows;
    for (const OrgInfoGroup& g : org.OrgGroups)
        groupRows.push_back({g.GroupName, g.Owner.isEmpty() ? QString() : "Owner: " + g.Owner,
                             !defaultGroup.isEmpty() && g.Instance == defaultGroup ? QStringLiteral("Default") : QString()});
    view.groups->SetRows(groupRows, QStringLiteral("No groups yet."));
    std::vector<DashboardSection::Row> trainerRows;
    for (const OrgInfoAdmin& a : org.OrgAdmins)
        trainerRows.push_back(
            {(a.FirstName + " " + a.LastName).trimmed(), QString(),
             a.CurStatus == QLatin1String("1") ? QStringLiteral("Inactive") : QStringLiteral("Active")});
    view.trainers->SetRows(trainerRows, QStringLiteral("No trainers yet."));
}

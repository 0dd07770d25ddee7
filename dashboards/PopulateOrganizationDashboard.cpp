#include "dashboards/PopulateOrganizationDashboard.h"

#include "core/data/DataManager.h"
#include "core/session/LogoutHelper.h"
#include "core/session/SwitchDashboard.h"
#include "dashboards/DashboardChrome.h"
#include "dashboards/DashboardSection.h"
#include "dashboards/ProfileCard.h"
#include "dashboards/SignedInUser.h"
#include "dashboards/StatTile.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/widgets/Button.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QVBoxLayout>

PopulateOrganizationDashboard* PopulateOrganizationDashboard::Build(Scene& scene)
{
    auto* page = new PopulateOrganizationDashboard();
    page->chrome = std::make_unique<DashboardChrome>(scene, QStringLiteral("Organisation"));
    DashboardChrome& chrome = *page->chrome;
    QWidget* content = chrome.Content();

    page->profile = chrome.AddProfileCard();
    const std::vector<StatTile*> tiles = chrome.AddTileRow({QStringLiteral("Members"), QStringLiteral("Groups"), QStringLiteral("Trainers"), QStringLiteral("Programs")});
    page->membersTile = tiles[0];
    page->groupsTile = tiles[1];
    page->trainersTile = tiles[2];
    page->programsTile = tiles[3];

    auto* lists = new QHBoxLayout();
    lists->setSpacing(16);
    page->groups = new DashboardSection(QStringLiteral("Groups"), content);
    page->trainers = new DashboardSection(QStringLiteral("Trainers"), content);
    lists->addWidget(page->groups, 1, Qt::AlignTop);
    lists->addWidget(page->trainers, 1, Qt::AlignTop);
    chrome.ContentLayout()->addLayout(lists);
    chrome.ContentLayout()->addStretch(1);

    page->signOutButton = chrome.SignOutButton();
    page->signOutButton->onClick.AddListener([] { LogoutHelper::Logout(); });
    page->traineeViewButton = new Button(QStringLiteral("Open trainee view"), content);
    page->traineeViewButton->setObjectName("TraineeViewButton");
    page->traineeViewButton->SetStyle(ButtonStyles::Primary());
    chrome.Actions()->addWidget(page->traineeViewButton);

    Engine::AttachComponent(content, page);
    page->switcher = Engine::AddComponent<SwitchDashboard>(content);
    QPointer<PopulateOrganizationDashboard> self(page);
    page->traineeViewButton->onClick.AddListener([self] {
        if (!self || !self->switcher) return;
        self->traineeViewButton->SetInteractable(false);
        self->switcher->SwitchToEndUserDashboard();
    });
    return page;
}

void PopulateOrganizationDashboard::Start()
{
    const SignedInUser user = SignedInUser::FromDataManager();
    if (chrome) chrome->ShowUser(user);
    if (profile) profile->Show(user, QStringLiteral("Welcome back"));
    ShowOrgStats();
}

void PopulateOrganizationDashboard::RefreshOrganizationHomeStats()
{
    // The statistics block comes with the organisation home; the record's counts serve until then.
    qInfo("Organisation statistics: shown from the organisation record");
}

void PopulateOrganizationDashboard::ShowOrgStats()
{
    DataManager* data = DataManager::Instance();
    if (!data || !data->OrganizationInfo) {
        if (groups) groups->SetRows({}, QStringLiteral("The organisation record could not be loaded."));
        if (trainers) trainers->SetRows({}, QString());
        return;
    }
    const OrgInfoData& org = *data->OrganizationInfo;
    const OrgInfoDetails details = org.OrgDetails.value_or(OrgInfoDetails{});
    if (membersTile)
        membersTile->SetValue(QString::number(details.NumUsers),
                              details.NumInvites == 1 ? QStringLiteral("1 invitation pending")
                              : details.NumInvites > 1 ? QString("%1 invitations pending").arg(details.NumInvites)
                                                       : QString());
    if (groupsTile) {
        QString note;
        if (org.OrgGroups.size() == 1) note = org.OrgGroups.front().GroupName;
        else if (org.OrgGroups.size() > 1) note = QStringLiteral("My Groups");
        groupsTile->SetValue(QString::number(details.NumGroups), note);
    }
    // Trainer counts are for super administrators only.
    if (trainersTile) {
        trainersTile->setVisible(data->IsSuperAdmin());
        trainersTile->SetValue(QString::number(details.NumAdmins));
    }
    if (programsTile) {
        const int programs = org.OrgPrograms ? int(org.OrgPrograms->size()) : details.NumPrograms;
        programsTile->SetValue(QString::number(programs));
    }

    std::vector<DashboardSection::Row> groupRows;
    for (const OrgInfoGroup& g : org.OrgGroups)
        groupRows.push_back({g.GroupName, g.Owner.isEmpty() ? QString() : "Owner: " + g.Owner,
                             g.Instance == details.DefaultGroupId ? QStringLiteral("Default") : QString()});
    if (groups) groups->SetRows(groupRows, QStringLiteral("No groups yet."));
    std::vector<DashboardSection::Row> trainerRows;
    for (const OrgInfoAdmin& a : org.OrgAdmins)
        trainerRows.push_back({(a.FirstName + " " + a.LastName).trimmed(), QString(),
                               a.CurStatus == QLatin1String("1") ? QStringLiteral("Inactive") : QStringLiteral("Active")});
    if (trainers) trainers->SetRows(trainerRows, QStringLiteral("No trainers yet."));
}

// The organisation dashboard's start-up, once per visit of the scene, and the header figures
// the data store redraws after each organisation-record reload.
#include "core/MiscHelper.h"
#include "dashboards/DashboardStore.h"
#include "dashboards/OrganizationPages.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "dashboards/SignedInUser.h"
#include "dashboards/home/TraineeHomeText.h"
#include "ui/visuals/GradientManager.h"
#include "ui/visuals/UIGradient.h"

namespace {
// Shown as the tile value in place of a number, so that an unknown count cannot be read as zero.
const QString kUnknown = QStringLiteral("\u2014");  // a count whose read failed or did not parse

// A missing record, a record without details and an id of nothing but spaces all count as no
// referral. FireTours applies the same test, so an owner gets the portal button and the referral
// tour under the same condition.
bool HasReferral(const DashboardStore& store)
{
    const std::optional<OrgInfoData> org = store.OrganizationInfo();
    return org && org->OrgDetails && !org->OrgDetails->ReferralId.trimmed().isEmpty();
}
}

// Only a missing profile gives the fixed text; a profile with an empty first name is left to
// WelcomeName.
QString PopulateOrganizationDashboard::CreateUserName(const std::optional<UserInfo>& profile)
{
    return profile ? TraineeHomeText::WelcomeName(profile->sFirstName) : QStringLiteral("TEST USER");
}

// A super admin passes before the other records are read. Everyone else needs both the ORG_ADMIN
// role and the profile's own flag, so a missing sign-in record or profile means no.
bool PopulateOrganizationDashboard::CanAddUsers()
{
    const DashboardStore& store = DashboardStorePort::Get();
    if (store.IsSuperAdmin()) return true;
    const std::optional<AuthData> auth = store.UserAuthData();
    const std::optional<UserInfo> profile = store.Profile();
    return auth && auth->role == QLatin1String("ORG_ADMIN") && profile && profile->IsAbleToAddEndusers;
}

// Fills the header first, then opens a page, then draws the figures and sets up the tables, and
// only then fires the tours. The tours' buttons can open pages and select tables, which InitTables
// has to have prepared by then.
void PopulateOrganizationDashboard::Start()
{
    DashboardStore& store = DashboardStorePort::Get();
    // The ways out of the training scene come back here.
    store.SetReturnPage(DashboardPage::Organization);
    const SignedInUser user = SignedInUser::From(store);
    chrome->ShowUser(user);
    view.profile->Show(user, QStringLiteral("Welcome back"));
    ShowNewsArticles();
    // Cleared here because ShowOrgStats sets the name only when there is a record; without one the
    // menu stays blank.
    view.menuOrgName->SetText(QString());
    const bool owner = store.IsSuperAdmin();
    view.billingButton->setVisible(owner && !store.IsOffline());
    view.settingsButton->setVisible(owner);
    view.referralPortalButton->setVisible(owner && HasReferral(store));
    // Removing the old listeners first keeps a single sign-on per click if this runs again on the
    // same button.
    view.referralPortalButton->onClick.RemoveAllListeners();
    view.referralPortalButton->onClick.AddListener([] { DashboardStorePort::Get().SignOnReferralPortal(); });
    const bool canAdd = CanAddUsers();
    view.addUserButton->setVisible(canAdd);
    view.addUserButton->SetInteractable(canAdd);
    const std::optional<UserInfo> profile = store.Profile();
    view.welcomeLabel->SetText(QStringLiteral("Welcome, ") + CreateUserName(profile));
    ApplyStyling();
    // The stored page is restored only when no administrator is aside; otherwise the button back
    // is shown and the page is left as it is.
    if (store.HasAdministratorAside()) view.backToOrgButton->setVisible(true);
    else RestorePage();
    ShowOrgStats();
    OrganizationPagesPort::Get().InitTables(owner);
    OrganizationPagesPort::Get().InitMyTraining();
    // Start does not wait for this task, so the lines below run whether or not its count has
    // arrived.
    StartTask(CountUsersWithBaseline());
    FireTours(owner);
    if (profile) SetHelpPage(*profile);
    LoadB2B2CRequests();
}

// The page is opened first and the selection inside it is made second. Only two pages have such an
// inner selection; any other is just opened. The table gets empty filters, so a filter from an
// earlier visit is not passed on.
void PopulateOrganizationDashboard::RestorePage()
{
    const DashboardStore& store = DashboardStorePort::Get();
    const OrgDashboardPage page = store.ReturnOrgPage();
    OpenPage(page);
    if (page == OrgDashboardPage::Organization)
        OrganizationPagesPort::Get().SelectOrgTable(store.ReturnOrgSection(), {}, SelectOrgTableOptions{});
    else if (page == OrgDashboardPage::Questionnaire)
        OrganizationPagesPort::Get().ChangeProgramSelectionPage(2);
}

void PopulateOrganizationDashboard::ApplyStyling()
{
    // Without styling the present colours stay. Disabled objects are included so that gradients on
    // pages not yet shown take the theme too.
    if (const std::optional<DashboardStylingData> styling = DashboardStorePort::Get().Styling())
        GradientManager::ApplyTheme(MiscHelper::FindObjectsOfTypeIncludingDisabled<UIGradient>(), *styling);
}

// The field holds either a list, recognised by its opening brace, or something for ShowLinks. The
// early return keeps the two forms of help apart; an empty field has no brace and so goes to
// ShowLinks.
void PopulateOrganizationDashboard::SetHelpPage(const UserInfo& profile)
{
    // Help tiles: a list in the user-guide field.
    if (profile.UserGuideURL.startsWith(QLatin1Char('{'))) {
        view.helpSquares->SetSquares(profile.UserGuideURL, QStringLiteral("admin"));
        return;
    }
    DashboardHelp::ShowLinks(view.help, profile);
}

// Draws from one copy of the record and handles three cases: no record, a record without details,
// and a full one. It runs again after reloads, so it adds no listeners and replaces each list
// whole.
void PopulateOrganizationDashboard::ShowOrgStats()
{
    const DashboardStore& store = DashboardStorePort::Get();
    const std::optional<OrgInfoData> record = store.OrganizationInfo();
    const bool owner = store.IsSuperAdmin();
    // A trainer's trainers figure is invisible but keeps its place.
    view.trainersFigure->SetAlpha(owner ? 1 : 0);
    // An invisible figure must not take clicks, so both are switched together with the alpha.
    view.trainersFigure->SetInteractable(owner);
    view.trainersFigure->SetBlocksRaycasts(owner);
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
    // Takes a pointer to a member, so one lambda serves every integer count and the check for
    // missing details stands in one place.
    const auto count = [&details](int OrgInfoDetails::*field) {
        return details ? QString::number((*details).*field) : kUnknown;
    };
    view.menuOrgName->SetText(details ? details->OrgName : QString());
    // Missing details give 0 here, which only leaves the note empty. With 1 the note is "1
    // invitation pending", with 3 it is "3 invitations pending".
    const int invites = details ? details->NumInvites : 0;
    view.membersTile->SetValue(count(&OrgInfoDetails::NumUsers),
                               invites == 1  ? QStringLiteral("1 invitation pending")
                               : invites > 1 ? QString("%1 invitations pending").arg(invites)
                                             : QString());
    // The note follows the listed groups, while the tile's number comes from the details. One
    // listed group gives its name, two or more give "My Groups", none leaves the note empty.
    QString groupsNote;
    if (org.OrgGroups.size() == 1) groupsNote = org.OrgGroups.front().GroupName;
    else if (org.OrgGroups.size() > 1) groupsNote = QStringLiteral("My Groups");
    view.groupsTile->SetValue(count(&OrgInfoDetails::NumGroups), groupsNote);
    view.trainersTile->SetValue(count(&OrgInfoDetails::NumAdmins));
    // A program list wins over the count in the details, even when it is empty and gives 0. The
    // dash appears only when both the list and the details are missing.
    view.programsTile->SetValue(org.OrgPrograms ? QString::number(org.OrgPrograms->size())
                                                : count(&OrgInfoDetails::NumPrograms));
    // For a trainer the count and the list are checked separately, because front() on an empty
    // vector is undefined and the count may say 1 while no group is listed.
    if (owner) {
        view.homeTitle->SetText(details ? details->OrgName : QString());
    } else {
        // A trainer's home and organisation tab name their one group, else "My Groups".
        const QString title = details && details->NumGroups == 1 && !org.OrgGroups.empty() ? org.OrgGroups.front().GroupName
                                                                                             : QStringLiteral("My Groups");
        view.homeTitle->SetText(title);
        // Only the tab at position 0 carries the group title; a null button is skipped.
        for (const auto& [position, tab] : pageButtons)
            if (position == 0 && tab) tab->SetText(title);
    }
    // An empty default id must match nothing, or a group with an empty Instance would be marked
    // "Default".
    const QString defaultGroup = details ? details->DefaultGroupId : QString();

    std::vector<DashboardSection::Row> groupRows;
    for (const OrgInfoGroup& g : org.OrgGroups)
        groupRows.push_back({g.GroupName, g.Owner.isEmpty() ? QString() : "Owner: " + g.Owner,
                             !defaultGroup.isEmpty() && g.Instance == defaultGroup ? QStringLiteral("Default") : QString()});
    view.groups->SetRows(groupRows, QStringLiteral("No groups yet."));
    std::vector<DashboardSection::Row> trainerRows;
    // Trimming removes the space left when one name is missing: an empty first name with "Ray"
    // gives "Ray". Only the status "1" reads as inactive; any other text, the empty one included,
    // reads as active.
    for (const OrgInfoAdmin& a : org.OrgAdmins)
        trainerRows.push_back(
            {(a.FirstName + " " + a.LastName).trimmed(), QString(),
             a.CurStatus == QLatin1String("1") ? QStringLiteral("Inactive") : QStringLiteral("Active")});
    view.trainers->SetRows(trainerRows, QStringLiteral("No trainers yet."));
}

// The member popups on the members page, wired as the program wires it, against the demo
// service: a row's settings open the edit popup for that member, and a save makes the users
// table fetch its current page again; the trainers section's buttons open the add-trainer
// popup on its form or its import.
#include "admin/DataManagerAdminStore.h"
#include "admin/members/MembersPage.h"
#include "admin/popups/DataManagerMemberPopupsStore.h"
#include "admin/popups/PopupCreateTrainer.h"
#include "admin/popups/PopupEditUser.h"
#include "app/AppMembersPage.h"
#include "core/SceneNames.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/OrganizationPages.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "engine/platform/AppFolders.h"
#include "tests/app/OrgDashboardFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoService.h"

#include <QTemporaryDir>

namespace {
class MemberPopupsOnPageTest : public OrgDashboardFixture {
protected:
    // The data folder is redirected after the base fixture is up, so that files written during a
    // test land in a temporary folder.
    void SetUp() override
    {
        OrgDashboardFixture::SetUp();
        AppFolders::SetDataFolderOverride(folder.path());
    }
    void TearDown() override
    {
        MemberPopupsStorePort::Reset();
        AppFolders::SetDataFolderOverride({});
        OrgDashboardFixture::TearDown();
    }
    void InstallPages() override
    {
        // The popups reach the service through this store, so it is in its port before the page
        // that opens them is installed. TearDown empties the port again.
        MemberPopupsStorePort::Install(std::make_shared<DataManagerMemberPopupsStore>());
        InstallMembersPage();
    }
    QTemporaryDir folder;
};
}

TEST_F(MemberPopupsOnPageTest, ARowsSettingsOpenTheEditPopupAndASaveRefetchesTheUsers)
{
    OpenDashboard("usr-2001", "ORG_SUADMIN");
    ASSERT_FALSE(HasFatalFailure());
    MembersPage* page = SceneManager::Get().FindFirst<MembersPage>(true);
    ASSERT_NE(page, nullptr);
    dashboard->OpenPage(OrgDashboardPage::Organization);
    StepFrames(2);
    // Both conditions are needed: before the first fetch starts the table is not fetching either,
    // but it has no items yet.
    ASSERT_TRUE(Pump([&] { return !page->users->isFetchingItems && !page->users->pageItems.empty(); }));
    ASSERT_TRUE(page->ShowEditUser);

    // The member is filled in by hand, not taken from a table row. The popup must show the values
    // it is handed, so the test does not depend on where Priya is listed.
    OrgUser member;
    member.Instance = "usr-1002";
    member.FirstName = "Priya";
    member.LastName = "Nair";
    member.CurStatus = "0";
    page->ShowEditUser(member);
    auto* popup = SceneManager::Get().FindFirst<PopupEditUser>(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->view.FirstName.input->Text(), "Priya");
    // The table has already fetched its users at this point, so only requests beyond this number
    // can come from the save.
    const size_t fetchesBefore = service.Log().ForPath(ApiPath("admin/GetUsers")).size();
    popup->view.LastName.input->SetText("Nair-Kumar");
    popup->SubmitFlow();
    // The popup closes and the table refetches in separate steps, each answered over HTTP in its
    // own time, so each has its own wait.
    ASSERT_TRUE(Pump([&] { return !popup->IsOpen(); }));
    ASSERT_TRUE(Pump([&] { return service.Log().ForPath(ApiPath("admin/GetUsers")).size() > fetchesBefore; }));
    EXPECT_EQ(service.Log().ForPath(ApiPath("admin/UpdateEndUser")).size(), 1u);
    bool toast = false;
    // Looks through the whole list because the success message need not be the last toast.
    for (const Toast& t : toasts) toast = toast || t.text == "User has been updated successfully";
    EXPECT_TRUE(toast);
}

TEST_F(MemberPopupsOnPageTest, TheTrainersSectionOpensTheAddTrainerPopupOnItsFormOrItsImport)
{
    OpenDashboard("usr-2001", "ORG_SUADMIN");
    ASSERT_FALSE(HasFatalFailure());
    MembersPage* page = SceneManager::Get().FindFirst<MembersPage>(true);
    ASSERT_NE(page, nullptr);
    // Both buttons are optional parts of a section view, so their presence is checked before
    // either is used.
    ASSERT_TRUE(page->view.trainers.addButton && page->view.trainers.importButton);
    EXPECT_FALSE(page->view.trainers.importButton->isHidden());

    page->view.trainers.addButton->Press();
    auto* popup = SceneManager::Get().FindFirst<PopupCreateTrainer>(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->view.FormPage->isHidden());
    // Compares pointers: the popup must share the page's dialog and not bring one of its own.
    EXPECT_EQ(popup->Confirm, page->confirm) << "the page's one confirmation dialog";
    // The default program can only be chosen from a filled list. An index of 0 or more then means
    // that an entry is selected.
    ASSERT_FALSE(popup->OrderedPrograms().empty());
    EXPECT_GE(popup->view.Program.dropdown->SelectedIndex, 0) << "the organisation's default program";
    // Closes the popup so that the import button has to open it again. The pointer is not looked
    // up a second time, so the same popup object has to come back, now showing its other page.
    popup->CancelFlow(false);

    page->view.trainers.importButton->Press();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->view.FormPage->isHidden());
    EXPECT_FALSE(popup->view.ImportPage->isHidden());
    EXPECT_TRUE(popup->SubmitButton->isHidden()) << "the import sends with its own button";
}

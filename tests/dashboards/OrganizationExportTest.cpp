// The demo owner exports the organisation's members from the organisation dashboard: the popup
// opens with "All users", the spreadsheet lands in Downloads and is handed to the opener.
#include "core/SceneNames.h"
#include "core/export/PopupExportData.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Opener.h"
#include "tests/core/data/DataFixture.h"
#include "tools/fakeservice/DemoService.h"

#include <QDir>
#include <QFile>
#include <QLayout>
#include <QTemporaryDir>

// Runs one export from sign-in to opened file. The dashboard's export button brings up the popup,
// which fetches its questionnaires before it is checked and submitted; the test then waits until a
// path reaches the launcher. Data and download folders point into a temporary directory and the
// launcher only records, so the user's own files and programs stay out of it.
class OrganizationExportTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
    }
    void TearDown() override
    {
        DashboardStorePort::Reset();
        DataFixture::TearDown();
    }
};

TEST_F(OrganizationExportTest, TheOwnerExportsTheMembersAndOpensTheSpreadsheet)
{
    QTemporaryDir folder;
    // Both folders are redirected before the dashboard is loaded, so nothing the page or the
    // export writes there can land in the real ones.
    AppFolders::SetDataFolderOverride(folder.path() + "/data");
    AppFolders::SetDownloadsFolderOverride(folder.path() + "/Downloads");
    QStringList opened;
    Opener::SetLauncher([&](const QString&, const QStringList& args) {
        // The arguments are appended as separate items, so a path with spaces remains one entry.
        opened << args;
        return true;
    });
    ASSERT_TRUE(DemoService::Install(service, APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo").Ok());
    SceneManager::Get().Register(SceneNames::OrganizationDashboard,
                                 [](Scene& s) { PopulateOrganizationDashboard::Build(s); });
    StartDataManager();
    data->SetAuthUserData(Auth("usr-2001", "ORG_SUADMIN", "demo-access-usr-2001"));
    SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
    // A fixed window size keeps the layout and the screenshot independent of the default size.
    CurrentScene().View()->window()->resize(1280, 800);
    StepFrames(2);
    auto* page = SceneManager::Get().FindFirst<PopulateOrganizationDashboard>();
    ASSERT_NE(page, nullptr);

    page->view.exportButton->Press();
    auto* popup = SceneManager::Get().FindFirst<PopupExportData>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Pump([&] { return popup->areEADsFetched; }));
    StepFrames(3);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->view.leftSectionTitle->Text(), "Selected Users");
    EXPECT_EQ(popup->tableType, "Users");
    EXPECT_TRUE(popup->areAllSelected);
    popup->view.ToggleBoth->SetIsOn(true);
    StepFrames(2);
    // Saving an image does not create missing folders, so the directory is made first; it is
    // relative to the working directory.
    QDir().mkpath("screenshots");
    EXPECT_TRUE(CurrentScene().View()->grab().save("screenshots/export-popup.png"));

    popup->SubmitButton->Press();
    // The file, the toast and the request log are read only after the path has been handed over.
    ASSERT_TRUE(Pump([&] { return !opened.isEmpty(); }));
    // Part of the file name varies, so the file is found by pattern. Exactly one must match, and
    // its name then builds the path expected at the opener.
    const QStringList saved = QDir(folder.path() + "/Downloads").entryList({"VXO-Export-*.xlsx"}, QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(opened, QStringList{folder.path() + "/Downloads/" + saved[0]});
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().text, "The exported document has been saved to your Downloads folder.");
    const auto exports = service.Log().ForPath("/api/admin/ExportUsers");
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_EQ(exports[0].QueryValue("Order"), "asc(LastName)");

    // The launcher refers to the local list opened and the overrides point into a folder that is
    // deleted when the test returns, so all three are cleared here.
    Opener::SetLauncher({});
    AppFolders::SetDataFolderOverride({});
    AppFolders::SetDownloadsFolderOverride({});
}

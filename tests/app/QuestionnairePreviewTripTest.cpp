// A trainer's questionnaire preview as the program wires it: the organisation dashboard's
// Programs page, its questionnaire list, the hand-over into the data store, the training
// scene, and the dashboard again on the questionnaire list once the preview leaves.
#include "app/AppProgramsPage.h"
#include "core/SceneNames.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/OrganizationPages.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "programs/designer/ProgramCreationManager.h"
#include "programs/designer/ProgramsStore.h"
#include "programs/questionnaires/QuestionnaireList.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoService.h"

#include "engine/core/SceneManager.h"

namespace {
// Both pointers start null and are looked up again on each LoadDashboard call, so a test should
// use them only after a load whose returned list it has checked.
class QuestionnairePreviewTripTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
        ASSERT_TRUE(DemoService::Install(service, APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo").Ok());
        SceneManager::Get().Register(SceneNames::OrganizationDashboard,
                                     [](Scene& s) { PopulateOrganizationDashboard::Build(s); });
        // The training scene is registered with an empty builder, because the test only checks
        // that this scene becomes the active one.
        SceneManager::Get().Register(SceneNames::Training, [](Scene&) {});
        InstallProgramsPage();
        StartDataManager();
        // The signed-in state is set directly, with no login step; the token is "demo-access-"
        // followed by the user id.
        data->SetAuthUserData(Auth("usr-2002", "ORG_ADMIN", "demo-access-usr-2002"));
    }
    void TearDown() override
    {
        // The ports are emptied before the base fixture is torn down, so no store or page
        // installed here carries over into the next test.
        OrganizationPagesPort::Reset();
        ProgramsStorePort::Reset();
        DashboardStorePort::Reset();
        DataFixture::TearDown();
    }
    // The dashboard loaded; its programs page's questionnaire list once it has drawn.
    QuestionnaireList* LoadDashboard(bool openQuestionnaires)
    {
        SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
        StepFrames(2);
        dashboard = SceneManager::Get().FindFirst<PopulateOrganizationDashboard>();
        if (!dashboard) return nullptr;
        // With false nothing is opened here, so the list can only come up if the dashboard
        // restores its own page.
        if (openQuestionnaires) {
            dashboard->OpenPage(OrgDashboardPage::Questionnaire);
            StepFrames(2);
            // This local designer hides the member of the same name, which is set only by the
            // lookup below, after two more frames.
            if (auto* designer = SceneManager::Get().FindFirst<ProgramCreationManager>()) designer->ChangeSelectionPage(2);
        }
        StepFrames(2);
        designer = SceneManager::Get().FindFirst<ProgramCreationManager>();
        if (!designer) return nullptr;
        QuestionnaireList* list = designer->view.QuestionnaireList;
        // ASSERT macros need a void function, so a list that never draws is recorded as a failure
        // and still returned.
        EXPECT_TRUE(Pump([&] { return list->HasRenderedOnce(); }));
        return list;
    }

    PopulateOrganizationDashboard* dashboard = nullptr;
    ProgramCreationManager* designer = nullptr;
};

TEST_F(QuestionnairePreviewTripTest, APreviewLeavesForTheTrainingSceneAndComesBackToTheList)
{
    QuestionnaireList* list = LoadDashboard(true);
    ASSERT_TRUE(list);
    int row = -1;
    for (std::size_t i = 0; i < list->Shown().size(); ++i)
        if (list->Shown()[i]->Instance == "ead-org-wellbeing") row = int(i);
    // Without a match row is still -1, and the test stops here before using it as an index.
    ASSERT_GE(row, 0);
    ASSERT_TRUE(list->Row(row));
    list->Row(row)->_previewButtonPre->Press();
    // These values are read before any frame is stepped, so the press itself must have filled
    // them.
    EXPECT_EQ(data->PreviousOrgDashPage, OrgDashboardPage::Questionnaire);
    ASSERT_TRUE(data->EADPreview);
    EXPECT_EQ(data->EADPreview->Instance, "ead-org-wellbeing");
    EXPECT_EQ(data->EADPreview->Preitems.size(), 3u);
    EXPECT_EQ(data->EADPreviewType, "pre");
    EXPECT_EQ(data->TrainingSceneType, TrainingSceneType::EADPreview);
    StepFrames(1);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Training);

    // The preview's leave loads the dashboard, which opens Programs on the questionnaire list.
    list = LoadDashboard(false);
    ASSERT_TRUE(list);
    EXPECT_EQ(dashboard->pages->CurrentTab, 5);
    EXPECT_EQ(designer->SelectedSelectionPage(), 2);
    // isVisibleTo looks only at the widgets up to pagesHost, so it works although this fixture
    // never shows the window.
    EXPECT_TRUE(list->view._selectionPage->isVisibleTo(dashboard->view.pagesHost));
    EXPECT_EQ(list->Shown().size(), 4u);
}
}  // namespace

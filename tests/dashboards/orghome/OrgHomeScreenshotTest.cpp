// Screenshots of the organisation home on the demo service, as its owner and as a trainer:
// build/tests/dashboards/screenshots/org-home-*.png (the whole scrolled home beside the window).
#include "tests/dashboards/orghome/OrgHomeFixture.h"

#include "engine/widgets/ScrollView.h"

#include <QDir>
#include <QScrollArea>

namespace {
class OrgHomeScreenshotTest : public OrgHomeFixture {
protected:
    // Loads the scene itself instead of using Open, because the window gets its size and is shown
    // before the first frames. A failed ASSERT leaves only this function.
    void Shoot(const QString& name)
    {
        SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
        QWidget* view = CurrentScene().View();
        view->window()->resize(1440, 900);
        view->show();
        StepFrames(2);
        page = SceneManager::Get().FindFirst<PopulateOrganizationDashboard>();
        ASSERT_TRUE(page);
        // Statistics, news and the remaining calls finish separately; waiting for all three keeps
        // loaders out of the pictures.
        ASSERT_TRUE(Pump([&] { return page->view.stats.Loader->isHidden() && page->view.newsLoader->isHidden() && Quiet(); }));
        // Opens the second milestone so that its entries are in the picture too.
        page->homeStats->Milestones->view.rows.At(1)->ArrowBtn->Press();
        StepFrames(20);
        QDir().mkpath("screenshots");
        EXPECT_TRUE(view->grab().save("screenshots/org-home-" + name + ".png"));
        // Grabbing the scroll area's inner widget gives the full height of the home, also the part
        // outside the 900 pixel window.
        if (auto* scroll = qobject_cast<QScrollArea*>(page->view.homePage.data())) {
            QWidget* whole = scroll->widget();
            EXPECT_TRUE(whole->grab().save("screenshots/org-home-" + name + "-whole.png"));
        }
        page->OpenPage(1);
        // The news carousel is covered until its first picture has come, so the cover has to be
        // gone first.
        ASSERT_TRUE(Pump([&] { return page->whatsNew->_isArtcleLoaded && page->whatsNew->OverlayAlpha() == 0.f; }));
        StepFrames(5);
        EXPECT_TRUE(view->grab().save("screenshots/org-help-" + name + ".png"));
    }
};

TEST_F(OrgHomeScreenshotTest, AsTheOwner)
{
    // Set before Shoot, which builds the page from this data.
    data->OrganizationInfo->OrgDetails->ReferralId = "NB-REF-2025";
    Shoot("olivia");
}

TEST_F(OrgHomeScreenshotTest, AsATrainer)
{
    SignIn("usr-2002", "ORG_ADMIN", "Sam");
    // Added after SignIn, which begins with one group; NumGroups is raised to match the list.
    data->OrganizationInfo->OrgGroups.push_back({"grp-morning", "Morning Group", "Olivia Chen"});
    data->OrganizationInfo->OrgDetails->NumGroups = 2;
    Shoot("sam");
}
}

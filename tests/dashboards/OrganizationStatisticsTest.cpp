// The organisation dashboard's way to the statistics page and the flag that tells the page
// whether the organisation has real data yet.
#include "core/SceneNames.h"
#include "core/tours/OnboardingHighlightTarget.h"
#include "core/tours/TourTriggers.h"
#include "dashboards/DashboardTargets.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/OrganizationPages.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "tests/core/data/DataFixture.h"
#include "tools/fakeservice/DemoService.h"
#include "tests/support/QStringPrinter.h"

#include "engine/widgets/Button.h"

namespace {
// Loads the organisation dashboard with stub section pages and follows two things: which tab is
// open, and whether the page still uses sample statistics. That flag starts as true on each load
// and turns false once a successful reply counts at least one user with a baseline. SetUp
// registers and signs in but does not load, because the tests first change replies, ports or the
// remembered page and then call Load.
struct Pages : OrganizationPages {
    std::vector<OrganizationPage> built;
    QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
    {
        built.push_back(page);
        // Only the statistics page gets a widget, which its Qt parent then owns; the null result
        // stands for a page that does not exist.
        return page == OrganizationPage::Statistics ? new QWidget(parent) : nullptr;
    }
};

class OrganizationStatisticsTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
        pages = std::make_shared<Pages>();
        // Installed before any load, since the dashboard asks for its pages while it is being
        // built. The fixture keeps its own pointer to read what was asked for.
        OrganizationPagesPort::Install(pages);
        ASSERT_TRUE(DemoService::Install(service, APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo").Ok());
        SceneManager::Get().Register(SceneNames::OrganizationDashboard,
                                     [](Scene& s) { PopulateOrganizationDashboard::Build(s); });
        StartDataManager();
        data->SetAuthUserData(Auth("usr-2001", "ORG_SUADMIN", "demo-access-usr-2001"));
    }
    void TearDown() override
    {
        OrganizationPagesPort::Reset();
        DashboardStorePort::Reset();
        DataFixture::TearDown();
    }
    // Builds the dashboard anew on each call, so use the pointer from the latest one. It is null
    // when no page was found, which callers check.
    PopulateOrganizationDashboard* Load()
    {
        SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
        StepFrames(2);
        return SceneManager::Get().FindFirst<PopulateOrganizationDashboard>();
    }
    // The log grows through the whole test, so a test that loads more than once has to compare
    // with an earlier count.
    size_t Counts() { return service.Log().ForPath("/api/Stats/GetTotalUsersWithBaselineInOrg").size(); }
    std::shared_ptr<Pages> pages;
};

TEST_F(OrganizationStatisticsTest, TheStatisticsTabOpensThePage)
{
    PopulateOrganizationDashboard* page = Load();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(pages->built.size(), 8u) << "every page is asked for once";
    auto* tab = page->view.pageTabs->findChild<Button*>(QStringLiteral("StatsTab"));
    ASSERT_NE(tab, nullptr);
    tab->onClick.Invoke();
    ASSERT_NE(page->pages, nullptr);
    EXPECT_EQ(page->pages->CurrentTab, 4);
    // The stub gives its widget no name, so an object called "Stats" shows that the dashboard
    // itself placed and named the page.
    EXPECT_NE(page->view.pagesHost->findChild<QWidget*>(QStringLiteral("Stats")), nullptr);
}

TEST_F(OrganizationStatisticsTest, BackFromATraineeReopensStatistics)
{
    // Set before Load, because the remembered page decides which tab the new dashboard opens.
    data->PreviousOrgDashPage = OrgDashboardPage::Stats;
    PopulateOrganizationDashboard* page = Load();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->pages->CurrentTab, 4);
    data->PreviousOrgDashPage = OrgDashboardPage::Home;
    page = Load();
    EXPECT_EQ(page->pages->CurrentTab, 2) << "the home";
}

TEST_F(OrganizationStatisticsTest, DemoDataUntilAUserWithABaselineIsCounted)
{
    // The arrange step runs before the load, and fake is the flag expected once the reply has been
    // handled.
    struct Row {
        const char* what;
        std::function<void()> arrange;
        bool fake;
    };
    const std::vector<Row> rows = {
        {"twelve users", [] {}, false},
        {"none yet",
         [this] {
             service.SetReply(RouteKey::Exact("GET", "/api/Stats/GetTotalUsersWithBaselineInOrg"),
                              FakeReply::Json(R"({"Data":0,"Result":"Success","Message":""})"));
         },
         true},
        {"a refusal",
         [this] {
             // The count of 5 would be enough by itself, so this row shows that a Result other
             // than success keeps the sample data.
             service.SetReply(RouteKey::Exact("GET", "/api/Stats/GetTotalUsersWithBaselineInOrg"),
                              FakeReply::Json(R"({"Data":5,"Result":"Fail","Message":"no"})"));
         },
         true},
        {"a 500",
         [this] {
             service.SetNextFault(RouteKey::Exact("GET", "/api/Stats/GetTotalUsersWithBaselineInOrg"),
                                  Fault::Status(500, "{}"));
         },
         true},
    };
    for (const Row& row : rows) {
        row.arrange();
        // Taken before the load, so that a request from an earlier row cannot satisfy the wait
        // below.
        const size_t before = Counts();
        PopulateOrganizationDashboard* page = Load();
        ASSERT_NE(page, nullptr) << row.what;
        EXPECT_TRUE(page->UseFakeStatsData()) << "until the reply: " << row.what;
        // Waiting for a new request and for no running calls makes sure the flag is read after the
        // reply, whether it succeeded or failed.
        ASSERT_TRUE(Pump([&] { return Counts() > before && APIUtils::RunningAPICalls() == 0; })) << row.what;
        StepFrames(2);
        EXPECT_EQ(page->UseFakeStatsData(), row.fake) << row.what;
    }
}

// The statistics tab is what the tour of available statistics points at; the page's showing
// with real statistics dismisses that highlight, once.
TEST_F(OrganizationStatisticsTest, ShowingRealStatisticsCompletesTheTabsHighlight)
{
    struct Tours : TourTriggers {
        QStringList completed;
        void AutoCompleteHighlightSequence(const QString& id) override { completed << id; }
    };
    auto tours = std::make_shared<Tours>();
    // Installed before the load so that the recorder is in place for whatever the dashboard
    // reports.
    TourTriggersPort::Install(tours);
    PopulateOrganizationDashboard* page = Load();
    ASSERT_NE(page, nullptr);
    auto* tab = page->view.pageTabs->findChild<Button*>(QStringLiteral("StatsTab"));
    ASSERT_NE(tab, nullptr);
    auto* target = Engine::GetComponent<OnboardingHighlightTarget>(tab);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Id, QString::fromLatin1(DashboardTargets::AdminStats));
    target->SetActive(true);  // as the tour's reply arms it

    // Nothing has been pumped since the load, so the count is still outstanding and the first
    // showing uses sample statistics.
    ASSERT_TRUE(page->UseFakeStatsData());
    tab->onClick.Invoke();
    StepFrames(1);
    EXPECT_TRUE(target->IsActive) << "sample statistics: the highlight stays";
    EXPECT_TRUE(tours->completed.isEmpty());
    // Going home first makes the later press a fresh showing of the page, which is what dismisses
    // the highlight.
    page->view.homeTab->onClick.Invoke();

    // The real data arrives while the home is open, so the highlight has to wait for the next
    // showing.
    ASSERT_TRUE(Pump([&] { return !page->UseFakeStatsData(); }));
    tab->onClick.Invoke();
    StepFrames(1);
    EXPECT_FALSE(target->IsActive);
    EXPECT_EQ(tours->completed, QStringList({QString::fromLatin1(DashboardTargets::AdminStats)}));

    // Repeats the same steps on the same dashboard with real data: the highlight stays armed and
    // the recorded list still holds one id, so the dismissal is spent after its first use.
    page->view.homeTab->onClick.Invoke();
    target->SetActive(true);
    tab->onClick.Invoke();
    StepFrames(1);
    EXPECT_TRUE(target->IsActive) << "armed again later, it stays armed";
    EXPECT_EQ(tours->completed.size(), 1);
    TourTriggersPort::Reset();
}

TEST_F(OrganizationStatisticsTest, WithoutAStatisticsPageTheTabHasNoTarget)
{
    // Offers a page other than statistics, so the tab bar is tested with one page missing and not
    // with none at all.
    struct NoStats : OrganizationPages {
        QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
        {
            return page == OrganizationPage::Programs ? new QWidget(parent) : nullptr;
        }
    };
    // Replaces the stub from SetUp before the load; the reset in TearDown covers this one too.
    OrganizationPagesPort::Install(std::make_shared<NoStats>());
    PopulateOrganizationDashboard* page = Load();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view.pageTabs->findChild<Button*>(QStringLiteral("StatsTab")), nullptr);
    // Looks through the whole tab bar, so a target attached to some other tab would also be
    // noticed.
    EXPECT_TRUE(page->view.pageTabs->findChildren<OnboardingHighlightTarget*>().isEmpty());
}
}

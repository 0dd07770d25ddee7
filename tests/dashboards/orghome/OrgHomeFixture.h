#pragma once
// The organisation dashboard on the demo service, signed in as its owner, with the page port
// recording what the home asks of the member tables and popups.
#include "core/SceneNames.h"
#include "core/net/APIUtils.h"
#include "core/tours/TourTriggers.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/OrganizationPages.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "tests/core/data/DataFixture.h"
#include "tools/fakeservice/DemoService.h"

// Keeps the calls in the order they came and shows nothing, so a test can compare them with what
// it pressed.
struct RecordingPages : OrganizationPages {
    struct Selection {
        OrgDashboardOrgSectionPage section;
        OrgTableFilters filters;
    };
    std::vector<Selection> selections;
    std::vector<std::vector<B2B2CRequestUser>> joinRequests;
    std::vector<bool> tableInits;
    int createUserPopups = 0;
    // The options are not kept; tests can check the section and the filters only.
    void SelectOrgTable(OrgDashboardOrgSectionPage s, const OrgTableFilters& f, SelectOrgTableOptions) override
    {
        selections.push_back({s, f});
    }
    void InitTables(bool owner) override { tableInits.push_back(owner); }
    void ShowCreateUserPopup() override { ++createUserPopups; }
    void SetJoinRequests(const std::vector<B2B2CRequestUser>& users) override { joinRequests.push_back(users); }
};

class OrgHomeFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // A new recorder for each test starts with empty lists. The fixture shares ownership with
        // the port, so it can read what the dashboard reported.
        pagesPort = std::make_shared<RecordingPages>();
        OrganizationPagesPort::Install(pagesPort);
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs without the demo replies.
        ASSERT_TRUE(DemoService::Install(service, APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo").Ok());
        SceneManager::Get().Register(SceneNames::OrganizationDashboard,
                                     [](Scene& s) { PopulateOrganizationDashboard::Build(s); });
        SceneManager::Get().Register(SceneNames::Training, [this](Scene&) { ++trainingLoads; });
        SceneManager::Get().Register(SceneNames::EndUserDashboard, [this](Scene&) { ++traineeLoads; });
        StartDataManager();
        SignIn("usr-2001", "ORG_SUADMIN", "Olivia");
    }
    void TearDown() override
    {
        DashboardStorePort::Reset();
        OrganizationPagesPort::Reset();
        TourTriggersPort::Reset();  // a test's own tours go with it, also after a failed assertion
        DataFixture::TearDown();
    }
    // Replaces the login, the profile and the whole organisation. Changes such as a ReferralId or
    // a second group must therefore follow this call, or they are lost.
    void SignIn(const QString& id, const QString& role, const QString& firstName, bool mayAdd = true)
    {
        data->SetAuthUserData(Auth(id, role, "demo-access-" + id));
        data->AllUserInfo = ::AllUserInfo{};
        UserInfo user;
        user.sFirstName = firstName;
        user.IsAbleToAddEndusers = mayAdd;
        data->AllUserInfo->Data = user;
        OrgInfoData org;
        org.OrgDetails = OrgInfoDetails{};
        org.OrgDetails->OrgName = "Northbridge Performance Lab";
        org.OrgDetails->NumUsers = 5;
        org.OrgDetails->NumGroups = 1;
        org.OrgDetails->NumAdmins = 2;
        org.OrgDetails->IsOptInLeaderboard = true;
        org.OrgGroups.push_back({"grp-evening", "Evening Group", "Sam Okafor"});
        data->OrganizationInfo = org;
    }
    // Each call loads the scene anew and replaces page, so widgets kept from an earlier call must
    // not be used again. The result is null if the scene has no dashboard component. Waiting for
    // the statistics loader also ends after a failed reply, which hides it too; pass false when
    // the figures do not matter.
    PopulateOrganizationDashboard* Open(bool waitForStats = true)
    {
        SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
        StepFrames(2);
        page = SceneManager::Get().FindFirst<PopulateOrganizationDashboard>();
        if (page && waitForStats) Pump([&] { return page->view.stats.Loader->isHidden(); });
        return page;
    }
    bool Toasted(const QString& text) const
    {
        for (const Toast& t : toasts)
            if (t.text == text) return true;
        return false;
    }
    // Counts the calls of the whole application, not just those of the page.
    bool Quiet() { return APIUtils::RunningAPICalls() == 0; }

    std::shared_ptr<RecordingPages> pagesPort;
    PopulateOrganizationDashboard* page = nullptr;
    int trainingLoads = 0;
    int traineeLoads = 0;
};

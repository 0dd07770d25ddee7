#pragma once
// The organisation dashboard as the program wires it, signed in against the demo service over
// real HTTP. Each test installs the pages it drives; `OpenDashboard` signs a member in with the
// organisation record and shows the dashboard at the program's window size.
#include "admin/DataManagerAdminStore.h"
#include "core/SceneNames.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/OrganizationPages.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "tests/core/data/DataFixture.h"
#include "tools/fakeservice/DemoService.h"

class OrgDashboardFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
        AdminStorePort::Install(std::make_shared<DataManagerAdminStore>());
        OrganizationPagesPort::Reset();
        InstallPages();
        ASSERT_TRUE(DemoService::Install(service, APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo").Ok());
        SceneManager::Get().Register(SceneNames::OrganizationDashboard,
                                     [](Scene& s) { PopulateOrganizationDashboard::Build(s); });
    }
    void TearDown() override
    {
        OrganizationPagesPort::Reset();
        AdminStorePort::Reset();
        DashboardStorePort::Reset();
        DataFixture::TearDown();
    }

    // The pages (and their stores) under test, installed before the dashboard is built.
    virtual void InstallPages() = 0;

    void OpenDashboard(const QString& userId, const QString& role)
    {
        StartDataManager();
        data->SetAuthUserData(Auth(userId, role, "demo-access-" + userId));
        data->LoadOrganizationInfo();
        ASSERT_TRUE(Pump([&] { return data->OrganizationInfo.has_value(); }));
        SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
        CurrentScene().View()->window()->resize(1440, 900);
        CurrentScene().View()->window()->show();
        StepFrames(2);
        dashboard = SceneManager::Get().FindFirst<PopulateOrganizationDashboard>();
        ASSERT_NE(dashboard, nullptr);
    }

    PopulateOrganizationDashboard* dashboard = nullptr;
};

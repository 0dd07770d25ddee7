// The organisation home's add-user button reaches the add-user popup through the organisation
// pages' port, in the scene that asks; the other requests still reach what was installed before.
#include "admin/popups/MemberPopupsStore.h"
#include "admin/popups/PopupCreateUser.h"
#include "app/AppMemberPopups.h"
#include "dashboards/OrganizationPages.h"
#include "engine/core/EngineObject.h"
#include "tests/support/EngineFixture.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {
class AppMemberPopupsTest : public EngineFixture {
protected:
    void TearDown() override
    {
        OrganizationPagesPort::Reset();
        MemberPopupsStorePort::Reset();
        EngineFixture::TearDown();
    }
};
}

TEST_F(AppMemberPopupsTest, TheHomesButtonOpensTheAddUserPopup)
{
    struct Earlier : OrganizationPages {
        int initTables = 0;
        void InitTables(bool) override { ++initTables; }
    };
    auto earlier = std::make_shared<Earlier>();
    OrganizationPagesPort::Install(earlier);
    InstallMemberPopups();
    QWidget* view = CurrentScene().View();
    view->resize(1280, 900);
    view->window()->show();

    OrganizationPagesPort::Get().ShowCreateUserPopup();
    Step();
    const QList<QWidget*> popups = view->findChildren<QWidget*>(QStringLiteral("PopupCreateUser"));
    ASSERT_EQ(popups.size(), 1);
    auto* popup = Engine::GetComponent<PopupCreateUser>(popups.front());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_NE(popup->Confirm, nullptr);

    // A second press reuses it.
    popup->CancelFlow(true);
    OrganizationPagesPort::Get().ShowCreateUserPopup();
    EXPECT_EQ(view->findChildren<QWidget*>(QStringLiteral("PopupCreateUser")).size(), 1);
    EXPECT_TRUE(popup->IsOpen());

    OrganizationPagesPort::Get().InitTables(true);
    EXPECT_EQ(earlier->initTables, 1);
}

// The own-account pages reach both dashboards through their page ports: the trainee's Profile
// and Family pages and the family invitation the trainee home asks for, the organisation
// dashboard's Profile page; the pages and graph installed before keep answering for theirs.
#include "admin/account/AccountStore.h"
#include "admin/account/PopupSubAccounts.h"
#include "admin/account/SubAccountPage.h"
#include "admin/account/UpdateUserInfo.h"
#include "app/AppAccountPages.h"
#include "dashboards/EndUserPages.h"
#include "dashboards/OrganizationPages.h"
#include "engine/core/EngineObject.h"
#include "tests/support/EngineFixture.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {
class AppAccountPagesTest : public EngineFixture {
protected:
    // Installed ports outlive a single test, so they are reset here, before the base fixture tears
    // the scene down.
    void TearDown() override
    {
        OrganizationPagesPort::Reset();
        EndUserPagesPort::Reset();
        AccountStorePort::Reset();
        EngineFixture::TearDown();
    }
};
}

TEST_F(AppAccountPagesTest, EachPageAndTheInvitationComeFromTheAccountFolder)
{
    struct Earlier : EndUserPages {
        int built = 0;
        // The && counts only requests for OpenTraining: for another page the left side is false,
        // built stays as it is and the result is false.
        bool BuildPage(EndUserPage page, QWidget*, QWidget*) override { return page == EndUserPage::OpenTraining && ++built; }
    };
    auto earlier = std::make_shared<Earlier>();
    // Must come before InstallAccountPages, which takes over the port and passes on what it does
    // not build itself.
    EndUserPagesPort::Install(earlier);
    InstallAccountPages();
    QWidget* view = CurrentScene().View();
    view->resize(1280, 900);
    view->window()->show();

    // These widgets are on the stack with a parent. They are destroyed at the end of the test,
    // before the view, and detach themselves, so the view does not delete them again.
    QWidget profile(view), family(view), other(view);
    ASSERT_TRUE(EndUserPagesPort::Get().BuildPage(EndUserPage::Profile, &profile, view));
    EXPECT_NE(Engine::GetComponent<UpdateUserInfo>(&profile), nullptr);
    ASSERT_TRUE(EndUserPagesPort::Get().BuildPage(EndUserPage::Family, &family, view));
    EXPECT_NE(Engine::GetComponent<SubAccountPage>(&family), nullptr);
    // OpenTraining reaches the earlier pages. Billing is asked of them too, but neither side
    // builds it, so the answer is false.
    EXPECT_TRUE(EndUserPagesPort::Get().BuildPage(EndUserPage::OpenTraining, &other, view));
    EXPECT_EQ(earlier->built, 1);
    EXPECT_FALSE(EndUserPagesPort::Get().BuildPage(EndUserPage::Billing, &other, view));

    EndUserPagesPort::Get().ShowSubAccountPopup(2, true, view);
    Step();
    const QList<QWidget*> popups = view->findChildren<QWidget*>(QStringLiteral("PopupSubAccounts"));
    ASSERT_EQ(popups.size(), 1);
    auto* popup = Engine::GetComponent<PopupSubAccounts>(popups.front());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    // The first argument, 2, becomes two entry fields.
    EXPECT_EQ(popup->Fields().size(), 2u);
    EXPECT_NE(popup->_popupConfirm, nullptr);
    // A second call with other arguments must find the existing popup; the child count staying at
    // 1 proves it.
    EndUserPagesPort::Get().ShowSubAccountPopup(1, false, view);  // reused
    EXPECT_EQ(view->findChildren<QWidget*>(QStringLiteral("PopupSubAccounts")).size(), 1);

    QWidget host(view);
    // This port returns the page widget instead of a bool, so a page nobody builds, such as Coach,
    // comes back as nullptr.
    QWidget* page = OrganizationPagesPort::Get().BuildPage(OrganizationPage::Profile, &host);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(Engine::GetComponent<UpdateUserInfo>(page), nullptr);
    EXPECT_EQ(OrganizationPagesPort::Get().BuildPage(OrganizationPage::Coach, &host), nullptr);
}

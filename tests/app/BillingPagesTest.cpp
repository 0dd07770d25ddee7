// The settings and billing pages inside the organisation dashboard, wired as the program wires
// them, against the demo service over real HTTP: only an owner who opens the billing page asks
// for the invoices; the header buttons reach both pages; the trainee dashboard's Billing page
// is the same page for the trainee's own invoices.
#include "admin/DataManagerAdminStore.h"
#include "admin/billing/Billing.h"
#include "admin/settings/OrgInfoForm.h"
#include "app/AppBillingPages.h"
#include "core/SceneNames.h"
#include "core/net/APIUtils.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/EndUserPages.h"
#include "dashboards/OrganizationPages.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "tests/app/OrgDashboardFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoOrganization.h"
#include "tools/fakeservice/DemoService.h"

#include <QCoreApplication>
#include <QDir>

class BillingPagesTest : public OrgDashboardFixture {
protected:
    // The trainee pages have their own port, which this class empties before the base fixture
    // takes down the rest.
    void TearDown() override
    {
        EndUserPagesPort::Reset();
        OrgDashboardFixture::TearDown();
    }
    void InstallPages() override { InstallBillingPages(); }
    void Open(const QString& userId, const QString& role)
    {
        OpenDashboard(userId, role);
        // An ASSERT that fails inside a helper only leaves that helper. Without this check the
        // wait below would run on a dashboard that did not open.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Settled());
    }
    // Waits until no API call is running, then steps two frames so the page can take in the
    // replies. If the wait fails, the && skips the frames and the result is false; otherwise the
    // comma expression makes it true.
    bool Settled() { return Pump([] { return APIUtils::RunningAPICalls() == 0; }) && (StepFrames(2), true); }
    // Grabs the window into the screenshots folder under the working directory. Frames and Qt
    // events alternate for three rounds because a size change in one round can cause another
    // layout in the next.
    void Save(const QString& name)
    {
        for (int i = 0; i < 3; ++i) {
            StepFrames(1);
            QCoreApplication::processEvents();  // the scroll areas take their content's new size
        }
        QDir().mkpath("screenshots");
        EXPECT_TRUE(CurrentScene().View()->window()->grab().save("screenshots/" + name + ".png"));
    }
};

TEST_F(BillingPagesTest, ATrainerNeverAsksForTheInvoices)
{
    Open("usr-2002", "ORG_ADMIN");
    // Both buttons are hidden for this role, and the request count shows that opening the
    // dashboard does not fetch invoices behind the hidden button either.
    EXPECT_TRUE(dashboard->view.billingButton->isHidden());
    EXPECT_TRUE(dashboard->view.settingsButton->isHidden());
    EXPECT_EQ(CountOf("Admin/GetInvoiceList"), 0u);
}

TEST_F(BillingPagesTest, TheOwnersButtonsOpenSettingsAndBilling)
{
    Open("usr-2001", "ORG_SUADMIN");
    EXPECT_EQ(CountOf("Admin/GetInvoiceList"), 0u) << "not before the page is opened";
    dashboard->view.settingsButton->onClick.Invoke();
    StepFrames(2);
    auto* form = SceneManager::Get().FindFirst<OrgInfoForm>(true);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->view.root->isVisible());
    EXPECT_EQ(form->view.InputName.input->Text(), "Northbridge Performance Lab");
    Save("org-settings-page");

    // Goes back to the home tab first, so the billing page is opened from there. This first
    // opening is what sends the invoice request counted below.
    dashboard->view.homeTab->onClick.Invoke();
    dashboard->view.billingButton->onClick.Invoke();
    ASSERT_TRUE(Settled());
    auto* billing = SceneManager::Get().FindFirst<Billing>(true);
    ASSERT_NE(billing, nullptr);
    EXPECT_FALSE(billing->IsEndUser);
    EXPECT_EQ(CountOf("Admin/GetInvoiceList"), 1u);
    ASSERT_TRUE(billing->Invoices());
    // The settings page shows the addresses the billing page read.
    EXPECT_EQ(form->view.OrgShippingAddress->Text(), billing->view.ShippingAddress->Text());
    // The year choice decides which rows `invoices` holds, so it comes before At(0) is read. The
    // chosen year must have at least one invoice, because the result is dereferenced.
    billing->OnYearDropdownChange(1);
    billing->DisplayDropdownInvoice(*billing->view.invoices.At(0));
    Save("billing-page");
    // Leaves the page and opens it again. The count staying at 1 shows that the second visit uses
    // the invoices already read.
    dashboard->view.homeTab->onClick.Invoke();
    dashboard->view.billingButton->onClick.Invoke();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(CountOf("Admin/GetInvoiceList"), 1u) << "read once while the page lives";
}

TEST_F(BillingPagesTest, TheTraineesBillingPageIsTheSamePageForTheirOwnInvoices)
{
    // Empties the port first, so that both BuildPage answers below come from what
    // InstallTraineeBillingPage puts there.
    EndUserPagesPort::Reset();
    InstallTraineeBillingPage();
    StartDataManager();
    // The trainee is signed in before the page is built, since there is no OpenDashboard call here
    // to do it and the page's requests need a user.
    data->SetAuthUserData(Auth("usr-1001", "END_USER", "demo-access-usr-1001"));
    QWidget* view = CurrentScene().View();
    auto* host = new QWidget(view);
    ASSERT_TRUE(EndUserPagesPort::Get().BuildPage(EndUserPage::Billing, host, view));
    // A page that this installation does not build answers false, which tells the caller that
    // nothing was put into the host.
    EXPECT_FALSE(EndUserPagesPort::Get().BuildPage(EndUserPage::Family, new QWidget(view), view));
    auto* billing = SceneManager::Get().FindFirst<Billing>(true);
    ASSERT_NE(billing, nullptr);
    EXPECT_TRUE(billing->IsEndUser);
    view->window()->show();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(billing->Invoices());
    billing->OnYearDropdownChange(1);
    // The trainee's version of an invoice row leaves the number of users blank, although the row
    // view itself is the same one.
    EXPECT_EQ(billing->view.invoices.At(0)->NumberOfUsers->Text(), "");
    // The host was created without a layout to size it, so it is resized along with the window.
    // Otherwise the picture would show the page at its old size.
    view->window()->resize(1440, 900);
    host->resize(1440, 900);
    Save("billing-trainee-page");
}

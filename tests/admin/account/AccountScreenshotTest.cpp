// The own-account pages drawn into build/screenshots/account-*.png for a person to look at:
// the profile with a refused save, the password popup, the family page and the family
// invitation. The assertions only guard that something was drawn.
#include "admin/account/PopupChangePassword.h"
#include "admin/account/PopupSubAccounts.h"
#include "admin/account/SubAccountPage.h"
#include "admin/account/UpdateUserInfo.h"
#include "admin/popups/PopupChangeEmail.h"
#include "tests/admin/account/AccountFixture.h"
#include "tests/ui/ScreenshotSupport.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/popups/PopupFrame.h"

namespace {
class AccountScreenshotTest : public AccountFixture {
protected:
    void SetUp() override
    {
        // The theme is in place before the base fixture builds any widget, and TearDown drops it
        // after the base has deleted the window, so widgets never outlive it.
        theme.emplace();
        AccountFixture::SetUp();
        // A child of the fixture's window, so it is deleted along with it and needs no cleanup
        // here.
        host = new QWidget(window);
        host->resize(1280, 900);
        host->show();
    }
    void TearDown() override
    {
        AccountFixture::TearDown();
        theme.reset();
    }
    void Shot(const char* name)
    {
        const QImage image = SaveScreenshot(window, QString::fromLatin1(name), [this] { Step(); });
        EXPECT_FALSE(image.isNull()) << name;
    }
    std::optional<ScreenshotTheme> theme;
    QPointer<QWidget> host;
};
}

TEST_F(AccountScreenshotTest, ProfileAndPassword)
{
    UpdateUserInfo* page = UpdateUserInfoView::Create(host, window);
    Settle();
    page->SubmitUpdateProfile();  // the gender placeholder is refused
    Shot("account-profile");
    page->PasswordPopup->ShowPopup();
    page->PasswordPopup->view.CurrentPasswordInput.input->SetText("x");
    page->PasswordPopup->view.NewPasswordInput.input->SetText("Abcdefg1");
    // Differs from the new password in its last character, so the form is submitted with a
    // confirmation that does not match.
    page->PasswordPopup->view.NewPasswordConfirmInput.input->SetText("Abcdefg2");
    page->PasswordPopup->SubmitFlow();
    Shot("account-password");
    // The password popup is cancelled before the email popup is opened, as both belong to the same
    // page and the next picture is of the email one.
    page->PasswordPopup->CancelFlow(true);
    page->view.changeEmailButton->Press();
    page->EmailPopup->view.EmailInput.input->SetText("jordan.lee@home.org");
    page->EmailPopup->SubmitFlow();  // the same address is refused
    Shot("account-email");
}

TEST_F(AccountScreenshotTest, FamilyPageAndInvitation)
{
    SubAccountPageView::Create(host);
    Settle();
    Shot("account-family");
    // The popups get a layer on the window itself, not on the host that holds the page.
    QWidget* layer = PopupFrame::Layer(window, 80, QStringLiteral("FamilyPopups"));
    PopupSubAccounts* popup = PopupSubAccountsView::Create(layer);
    popup->_popupConfirm = PopupConfirmView::Create(layer, QStringLiteral("FamilyPopupsConfirm"));
    popup->ShowPopup(2, true);
    // The fields are read after ShowPopup(2, true). Filling the first one puts an address into the
    // picture.
    popup->Fields()[0].EmailInput->SetText("lou@home.org");
    Shot("account-family-invitation");
    popup->view._buttonLater->Press();
    Shot("account-family-later");
}

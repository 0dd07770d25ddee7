// The password popup against the demo service: the e-mail way needs an address and is hidden
// offline, a one-time password is shown, copied and gone at reset and never logged, and a
// refusal without Data says why.
#include "admin/popups/PopupChangeUserPassword.h"
#include "admin/popups/PopupEditUser.h"
#include "tests/admin/popups/AccountPopupsFixture.h"
#include "tests/support/BodyLogOn.h"
#include "tests/support/LogCapture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
// Uses the password popup alone over the account fixture; only the last test puts an edit popup in
// front of it.
class PopupChangeUserPasswordTest : public AccountPopupsFixture {
protected:
    void SetUp() override
    {
        AccountPopupsFixture::SetUp();
        popup = PopupChangeUserPasswordView::Create(layer);
    }
    // The loader's own hidden flag tells whether a request is running; the tests wait on it before
    // they look at the outcome.
    bool Busy() const { return !popup->view.Loader->isHidden(); }
    PopupChangeUserPassword* popup = nullptr;
};
}

TEST_F(PopupChangeUserPasswordTest, TheEmailWayNeedsAnAddressAndIsHiddenOffline)
{
    // The second argument says whether the person has an address to send to; the popup is given no
    // address itself.
    popup->ShowPopup("usr-1001", false);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->view.SendEmailPasswordButton->IsInteractable());
    EXPECT_TRUE(popup->view.EmailOutline->IsDisabled());
    EXPECT_FALSE(popup->view.CopyOTPButton->IsInteractable()) << "nothing to copy yet";
    popup->ShowPopup("usr-1001", true);
    EXPECT_TRUE(popup->view.SendEmailPasswordButton->IsInteractable());
    EXPECT_FALSE(popup->view.SendEmailPasswordButton->isHidden());

    const auto environment = data->UseConfigType;
    data->UseConfigType = DataManager::ConfigType::Offline;
    // True is passed again, so the button can be hidden only because of the offline setting.
    popup->ShowPopup("usr-1001", true);
    EXPECT_TRUE(popup->view.SendEmailPasswordButton->isHidden());
    data->UseConfigType = environment;
}

TEST_F(PopupChangeUserPasswordTest, AOneTimePasswordIsShownCopiedAndNeverLogged)
{
    // Body logging and the capture both start before the request. Without them the search for the
    // password in the log would pass simply because nothing was written.
    BodyLogOn bodies;
    LogCapture log;
    popup->ShowPopup("usr-1001", true);
    popup->view.GenerateOTPButton->Press();
    // Checked before any pumping, while the request is still under way.
    EXPECT_TRUE(Busy());
    EXPECT_FALSE(popup->view.SendEmailPasswordButton->IsInteractable()) << "one request at a time";
    ASSERT_TRUE(Pump([&] { return !Busy(); }));
    // Kept in a local because copying closes the popup and empties the field.
    const QString otp = popup->view.PasswordInput->Text();
    EXPECT_EQ(otp.size(), 8);
    EXPECT_EQ(ToastTexts(), QStringList{PopupChangeUserPassword::GeneratedText});
    EXPECT_TRUE(popup->view.CopyOTPButton->IsInteractable());
    EXPECT_TRUE(popup->view.SendEmailPasswordButton->IsInteractable());
    ASSERT_EQ(Sent("Admin/GenerateOTP").size(), 1u);
    EXPECT_EQ(Sent("Admin/GenerateOTP")[0].rawQuery, "userid=usr-1001");
    for (const QString& line : LogCapture::Lines()) EXPECT_FALSE(line.contains(otp)) << line.toStdString();
    EXPECT_TRUE(LogCapture::Lines().filter("Admin/GenerateOTP").size() >= 1) << "the reply is logged, masked";

    popup->view.CopyOTPButton->Press();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), otp);
    EXPECT_EQ(ToastTexts().back(), PopupChangeUserPassword::CopiedText);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(popup->view.PasswordInput->Text().isEmpty()) << "the password leaves with the reset";
    EXPECT_FALSE(popup->view.CopyOTPButton->IsInteractable());
}

TEST_F(PopupChangeUserPasswordTest, RefusalsSayWhyAndKeepThePopupOpen)
{
    // The service has no member usr-9999, so it refuses and gives the reason in Message.
    popup->ShowPopup("usr-9999", true);
    popup->GenerateOTP();
    ASSERT_TRUE(Pump([&] { return !Busy(); }));
    EXPECT_EQ(ToastTexts(), QStringList{"No such member in this organisation."})
        << "the Message of a refusal without Data";
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->view.CopyOTPButton->IsInteractable());

    // This refusal carries both texts, "Locked account" in Data and "x" in Message, and the toast
    // must take Data.
    service.SetNextFault(RouteKey::Exact("POST", ApiPath("Admin/GenerateOTP")),
                         Fault::Status(200, R"({"Data":"Locked account","Result":"Fail","Message":"x"})"));
    toasts.clear();
    popup->GenerateOTP();
    ASSERT_TRUE(Pump([&] { return !Busy(); }));
    EXPECT_EQ(ToastTexts(), QStringList{"Locked account"}) << "a refusal's Data when it has one";

    toasts.clear();
    // The popup still stands for usr-9999, so the e-mail way is refused for the same reason.
    popup->EmailPassword();
    ASSERT_TRUE(Pump([&] { return !Busy(); }));
    EXPECT_EQ(ToastTexts(), QStringList{"No such member in this organisation."});
    EXPECT_TRUE(popup->IsOpen());

    // Opening it again replaces the person, and with a known member the same call succeeds and
    // closes the popup.
    popup->ShowPopup("usr-1001", true);
    toasts.clear();
    popup->EmailPassword();
    ASSERT_TRUE(Pump([&] { return !Busy(); }));
    EXPECT_EQ(ToastTexts(), QStringList{PopupChangeUserPassword::EmailedText});
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(PopupChangeUserPasswordTest, TheEditPopupOpensItForThePersonShownLast)
{
    PopupEditUser* edit = PopupEditUserView::Create(layer);
    edit->PasswordPopup = popup;
    // The two differ in what the checks below read: the first has an address, the second has none.
    OrgUser first, second;
    first.Instance = "usr-1001";
    first.Email = "alex.martin@northbridge.example";
    first.CurStatus = "0";
    second.Instance = "usr-1004";
    second.CurStatus = "1";
    edit->ShowPopup(first);
    // Shown over the first without closing it. A button still tied to the first person would pass
    // on usr-1001 and leave the e-mail way enabled.
    edit->ShowPopup(second);
    Settle();
    ASSERT_FALSE(edit->view.UpdatePasswordButton->isHidden());
    edit->view.UpdatePasswordButton->Press();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->UserID(), "usr-1004");
    EXPECT_FALSE(popup->view.SendEmailPasswordButton->IsInteractable()) << "the second member has no address";
}

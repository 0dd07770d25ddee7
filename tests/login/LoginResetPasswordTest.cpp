/*
 * Drives the password reset of the login screen and checks the request, the toast and what stays
 * in the e-mail field. The address is checked first, and one that fails never reaches the service.
 * A valid one goes out in the query of a GET, and the Result in the reply chooses between the
 * thanks and the service's own message. Both of these empty the field, while a failed request
 * keeps the address for another try.
 */
#include "tests/login/LoginFixture.h"

#include "core/net/ApiFailureToasts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"

namespace {
const std::string kReset = "/api/Register/ResetPassword";

class LoginResetPasswordTest : public LoginFixture {
protected:
    // Waits until the form is idle, so toasts, log and field are settled when it returns. For a
    // refused address no request starts and the wait ends at once.
    void Request(const QString& email)
    {
        login->view.resetPasswordEmailInput->SetText(email);
        login->view.resetPasswordButton->Press();
        ASSERT_TRUE(Pump([this] { return FormIdle(); }));
    }
    QString Email() const { return login->view.resetPasswordEmailInput->Text(); }
};

TEST_F(LoginResetPasswordTest, AnInvalidAddressIsRefusedBeforeAnyRequest)
{
    // No text, no at sign, nothing after the at sign, and a blank in the name. The log is not
    // cleared between rows, so a request from an earlier one would show up too.
    for (const char* email : {"", "alex", "alex@", "a b@x.io"}) {
        SCOPED_TRACE(email);
        toasts.clear();
        Request(email);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].text, QStringLiteral("Please enter a valid email"));
        EXPECT_EQ(service.Log().Count(), 0u);
    }
}

TEST_F(LoginResetPasswordTest, ASentRequestThanksAndEmptiesTheField)
{
    service.SetJsonReply(RouteKey::Exact("GET", kReset), R"({"Data":"","Result":"Success","Message":""})");
    // The sign-in form's own e-mail rule admits word characters, hyphens and dots only.
    Request("a.b-c@example.com");
    ASSERT_EQ(service.Log().Count(), 1u);
    // The at sign is escaped as %40, while the dots and the hyphen go out as they are.
    EXPECT_EQ(service.Log().All()[0].rawQuery, "email=a.b-c%40example.com");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].level, ToastLevel::SUCCESS);
    EXPECT_EQ(toasts[0].text, QStringLiteral("An e-mail has been sent with instructions to reset your password"));
    EXPECT_EQ(Email(), "");
}

TEST_F(LoginResetPasswordTest, ARefusalShowsTheServiceMessage)
{
    // The refusal is in the body's Result, so its Message is shown word for word in place of the
    // general error text.
    service.SetJsonReply(RouteKey::Exact("GET", kReset), R"({"Data":"","Result":"Fail","Message":"No such account"})");
    Request("alex@example.com");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].level, ToastLevel::ERROR);
    EXPECT_EQ(toasts[0].text, "No such account");
    EXPECT_EQ(Email(), "");
}

TEST_F(LoginResetPasswordTest, AFailedRequestKeepsTheAddressAndTheFormWorksAgain)
{
    service.SetFault(RouteKey::Exact("GET", kReset), Fault::Status(500));
    Request("alex@example.com");
    ASSERT_GE(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].text, QStringLiteral("Oops, something went wrong. Please try again later."));
    EXPECT_EQ(Email(), "alex@example.com");
    EXPECT_TRUE(login->view.loginButton->IsInteractable());

    service.SetJsonReply(RouteKey::Exact("POST", "/authenticate"), "{}", 400);
    // The count is taken after the failed reset; exactly one more request shows that the form is
    // no longer busy and accepts a sign-in.
    const size_t before = service.Log().Count();
    SignIn("alex", "pw");
    EXPECT_EQ(service.Log().Count(), before + 1);
}

TEST_F(LoginResetPasswordTest, AMalformedReplyGivesTheFormBack)
{
    service.SetJsonReply(RouteKey::Exact("GET", kReset), R"({"Data":"","Result":"Success","Message":""})");
    // The fault spoils a reply that would otherwise mean success, so the error toast can come from
    // nothing but the unreadable body.
    service.SetFault(RouteKey::Exact("GET", kReset), Fault::Malformed());
    Request("alex@example.com");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, QStringLiteral("Oops, something went wrong. Please try again later."));
    EXPECT_TRUE(login->view.loadingIcon->isHidden());
}
}

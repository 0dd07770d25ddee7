// The trainer edit, password, e-mail and group popups drawn into build/screenshots/members-*.png
// for a person to look at. The assertions only guard that something was drawn.
#include "admin/popups/PopupChangeEmail.h"
#include "admin/popups/PopupChangeUserPassword.h"
#include "admin/popups/PopupCreateEditGroup.h"
#include "admin/popups/PopupEditTrainer.h"
#include "admin/popups/PopupEditUser.h"
#include "tests/admin/popups/AccountPopupsFixture.h"
#include "tests/ui/ScreenshotSupport.h"

namespace {
// Adds a theme and one password and one e-mail popup, which the trainer and member edit popups
// share.
class AccountPopupsScreenshotTest : public AccountPopupsFixture {
protected:
    void SetUp() override
    {
        // The theme is created before the base builds its widgets and, in TearDown, destroyed
        // after the base has run, so it covers the whole time they are in use.
        theme.emplace();
        AccountPopupsFixture::SetUp();
        window->window()->resize(1280, 900);
        window->resize(1280, 900);
        password = PopupChangeUserPasswordView::Create(layer);
        email = PopupChangeEmailView::Create(layer);
    }
    void TearDown() override
    {
        AccountPopupsFixture::TearDown();
        theme.reset();
    }
    void Shot(const char* name)
    {
        const QImage image = SaveScreenshot(window, QString::fromLatin1(name), [this] { Step(); });
        EXPECT_FALSE(image.isNull()) << name;
    }
    // Has to run before the edit popup's password or e-mail button is pressed, since those open
    // the popups set here. Both edit popups get the same instances, so one use must be closed
    // before the next.
    void Wire(PopupEditUserBase* edit)
    {
        edit->PasswordPopup = password;
        edit->EmailPopup = email;
    }
    std::optional<ScreenshotTheme> theme;
    PopupChangeUserPassword* password = nullptr;
    PopupChangeEmail* email = nullptr;
};
}

TEST_F(AccountPopupsScreenshotTest, EditTrainerPasswordAndEmail)
{
    PopupEditTrainer* trainer = PopupEditTrainerView::Create(layer);
    Wire(trainer);
    // Does nothing: the pictures need the popup open, not a deletion.
    trainer->DeleteTrainer = [](const OrgAdmin&) {};
    OrgAdmin sam;
    sam.Instance = "usr-2003";
    sam.FirstName = "Tomas";
    sam.LastName = "Berg";
    sam.Email = "tomas.berg@northbridge.example";
    sam.CurStatus = "1";
    trainer->ShowPopup(sam);
    Shot("members-edit-trainer");

    trainer->view.UpdatePasswordButton->Press();
    password->GenerateOTP();
    // The password arrives some time after the request; a picture taken at once would show an
    // empty field.
    ASSERT_TRUE(Pump([&] { return !password->view.PasswordInput->Text().isEmpty(); }));
    Shot("members-password-otp");
    password->CancelFlow(true);

    PopupEditUser* member = PopupEditUserView::Create(layer);
    Wire(member);
    OrgUser priya;
    priya.Instance = "usr-1002";
    priya.FirstName = "Priya";
    priya.LastName = "Nair";
    // Without an address the password popup looks different, and that is what the next picture
    // shows.
    priya.Email = "";
    priya.CurStatus = "0";
    trainer->CancelFlow(true);
    member->ShowPopup(priya);
    member->view.UpdatePasswordButton->Press();
    Shot("members-password-no-address");
    password->CancelFlow(true);

    member->view.ChangeEmailBtn->Press();
    email->view.EmailInput.input->SetText("priya@");
    email->SubmitFlow();
    // "priya@" lacks a domain. The wait lets the submission end, so the picture shows the refusal
    // instead of a busy popup.
    ASSERT_TRUE(Pump([&] { return !email->IsSubmitting(); }));
    Shot("members-change-email-refused");
}

TEST_F(AccountPopupsScreenshotTest, GroupCreateAndEdit)
{
    PopupCreateEditGroup* group = PopupCreateEditGroupView::Create(layer);
    group->DeleteGroup = [](const OrgGroup&) {};
    // Without an argument the popup creates a group; with one, as below, the same instance edits
    // it.
    group->ShowPopup();
    group->view.GroupNameInput.input->SetText("L");
    group->SubmitFlow();
    Shot("members-group-create-refused");

    OrgGroup evening;
    evening.Instance = "grp-evening";
    evening.GroupName = "Evening Group";
    evening.Description = "After work";
    group->ShowPopup(evening);
    Shot("members-group-edit");
}

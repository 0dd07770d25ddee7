// The member popups drawn into build/screenshots/members-*.png for a person to look at: the
// add-user form in several states, the login information, the import's error dialog, the
// add-trainer form and the edit popup. The assertions only guard that something was drawn.
#include "admin/popups/PopupCreateTrainer.h"
#include "admin/popups/PopupCreateUser.h"
#include "admin/popups/PopupEditUser.h"
#include "engine/platform/FileHelper.h"
#include "tests/admin/popups/MemberPopupsFixture.h"
#include "tests/ui/ScreenshotSupport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
class MemberPopupsScreenshotTest : public MemberPopupsFixture {
protected:
    void SetUp() override
    {
        // The theme is in place before the base fixture builds any widget and is dropped only
        // after TearDown has deleted them; the optional lets both moments be chosen.
        theme.emplace();
        MemberPopupsFixture::SetUp();
        // Replaces the base fixture's 1200 by 1000. The top-level window and the popups' window
        // are each given the new size.
        window->window()->resize(1280, 900);
        window->resize(1280, 900);
    }
    void TearDown() override
    {
        // The chooser is set through a static call and would otherwise stay in force for later
        // tests.
        FileHelper::SetChooser({});
        MemberPopupsFixture::TearDown();
        theme.reset();
    }
    // Passes Step along so the scene can advance while the picture is taken. A null image is a
    // non-fatal failure, so the remaining shots are still made.
    void Shot(const char* name)
    {
        const QImage image = SaveScreenshot(window, QString::fromLatin1(name), [this] { Step(); });
        EXPECT_FALSE(image.isNull()) << name;
    }
    std::optional<ScreenshotTheme> theme;
};
}

TEST_F(MemberPopupsScreenshotTest, AddUserStates)
{
    PopupCreateUser* popup = PopupCreateUserView::Create(layer);
    popup->Confirm = confirm;
    popup->ShowPopup();
    Shot("members-add-user-empty");

    popup->view.BillingOrganization->SetIsOn(true);
    popup->view.UserTypeBaseline->SetIsOn(true);
    popup->view.MethodCreate->SetIsOn(true);
    popup->view.StatusActive->SetIsOn(true);
    // The last name is left out, the password is short and the address breaks off after the @, so
    // the submit meets an incomplete form.
    popup->view.FirstName.input->SetText("Noor");
    popup->view.Password.input->SetText("short1");
    popup->view.Email.input->SetText("kim@");
    popup->SubmitFlow();
    Shot("members-add-user-baseline-checked");

    popup->ShowPopup();
    popup->view.BillingUser->SetIsOn(true);
    popup->view.Email.input->SetText("lou@example.org");
    Shot("members-add-user-self-paying");

    // The same popup is opened again for the next state, and every choice this state needs is set
    // anew.
    popup->ShowPopup();
    popup->view.BillingOrganization->SetIsOn(true);
    popup->view.UserTypeFull->SetIsOn(true);
    popup->view.MethodCreate->SetIsOn(true);
    popup->view.StatusActive->SetIsOn(true);
    popup->view.FirstName.input->SetText("Noor");
    popup->view.LastName.input->SetText("Haddad");
    popup->view.Password.input->SetText("Trainer#2024");
    popup->SubmitFlow();
    Shot("members-add-user-confirm");
    confirm->SubmitFlow();
    // The login information appears only after the confirmed request has been answered, so the
    // shot has to wait for it.
    ASSERT_TRUE(Pump([&] { return !popup->view.CredientialsPopup->isHidden(); }));
    Shot("members-add-user-credentials");

    QTemporaryDir dir;
    const QString path = dir.path() + "/members.csv";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The first row is well formed; the second has "Activ" for "Active", which leads to the error
    // dialog.
    file.write("Email,Status\nann@example.org,Active\nbob@example.org,Activ\n");
    // Closing flushes the buffered text, so the import reads the whole file.
    file.close();
    popup->ShowPopup();
    popup->SwitchPage(1);
    // The path is captured by value because the chooser stays installed until TearDown, when this
    // test's locals are gone.
    FileHelper::SetChooser(
        [path](const QString&, const QString&, const QStringList&) { return std::optional<QString>(path); });
    // Picking the file comes first, since SubmitUploadedFile works on what was picked here.
    popup->Import().UploadFileHandler();
    Shot("members-import-page");
    popup->Import().SubmitUploadedFile();
    Shot("members-import-error");
}

TEST_F(MemberPopupsScreenshotTest, AddTrainerAndEditUser)
{
    PopupCreateTrainer* trainer = PopupCreateTrainerView::Create(layer);
    trainer->Confirm = confirm;
    trainer->ShowPopup();
    trainer->view.MethodInvite->SetIsOn(true);
    trainer->view.StatusActive->SetIsOn(true);
    trainer->view.Email.input->SetText("coach@example.org");
    Shot("members-add-trainer");
    // Both popups share one layer, so this one is closed before the edit popup is drawn.
    trainer->CancelFlow(true);

    PopupEditUser* edit = PopupEditUserView::Create(layer);
    // Does nothing on purpose: the popup is only drawn and no member is deleted.
    edit->DeleteUser = [](const OrgUser&) {};
    OrgUser member;
    member.Instance = "usr-1002";
    member.FirstName = "Priya";
    member.LastName = "Nair";
    member.Email = "priya.nair@northbridge.example";
    member.CurStatus = "0";
    edit->ShowPopup(member);
    Shot("members-edit-user");
}

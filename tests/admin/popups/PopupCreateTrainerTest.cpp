// The add-trainer popup against the demo service: a cancel keeps names and password, the
// checks and their order, the signed-in administrator as the inviter and no toast on creation.
#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupCreateTrainer.h"
#include "tests/admin/popups/MemberPopupsFixture.h"

namespace {
// Runs the trainer popup through its two ways of adding someone, an invitation by mail and an
// account made on the spot. A test opens the popup, answers the method and status choices, types
// the fields and calls SubmitFlow; once the checks pass, the confirmation opens and Agree lets the
// request go out. Failed checks end in toasts with the confirmation still closed. After Agree the
// outcome has to be pumped for, as the reply comes in later.
class PopupCreateTrainerTest : public MemberPopupsFixture {
protected:
    void SetUp() override
    {
        MemberPopupsFixture::SetUp();
        popup = PopupCreateTrainerView::Create(layer);
        popup->Confirm = confirm;
        popup->RefetchTables.fetch = [this](int tables) { refetched.push_back(tables); };
    }
    void Open()
    {
        popup->ShowPopup();
        Settle();
    }
    const PopupCreateTrainerView& v() const { return popup->view; }
    // Gives a null value when nothing was sent to the path. With exceptions switched off, a body
    // that is not JSON gives a discarded value and does not throw.
    nlohmann::json LastBody(const std::string& path) const
    {
        const auto sent = Sent(path);
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent.back().body, nullptr, false);
    }
    PopupCreateTrainer* popup = nullptr;
    std::vector<int> refetched;
};
}

TEST_F(PopupCreateTrainerTest, ACancelKeepsNamesAndPasswordButNotTheChoices)
{
    Open();
    EXPECT_EQ(v().FirstHeading->Text(), "Add a trainer to your organization by completing the form below.");
    v().MethodCreate->SetIsOn(true);
    Type(v().FirstName.input, "Rui");
    Type(v().LastName.input, "Costa");
    Type(v().Password.input, "Coach#2024");
    Type(v().Email.input, "rui@example.org");
    popup->CancelButton->Press();
    Settle();
    EXPECT_FALSE(popup->IsOpen());
    // The second opening is where the fields part: the address is dropped along with the method
    // choice.
    Open();
    EXPECT_EQ(v().FirstName.input->Text(), "Rui");
    EXPECT_EQ(v().Password.input->Text(), "Coach#2024");
    EXPECT_EQ(v().Email.input->Text(), "");
    EXPECT_FALSE(v().MethodCreate->IsOn());
}

TEST_F(PopupCreateTrainerTest, ChecksInTheirOrder)
{
    Open();
    // The method and the status each stop the flow with a single toast while everything else is
    // still blank. Only when both are answered are the text fields checked, and those report
    // together.
    popup->SubmitFlow();
    EXPECT_EQ(ToastTexts(), QStringList{"Please select whether you would like to create or invite the trainer"});
    toasts.clear();
    v().MethodCreate->SetIsOn(true);
    popup->SubmitFlow();
    EXPECT_EQ(ToastTexts(), QStringList{"Please select whether the trainer should be active or inactive"});
    toasts.clear();
    v().StatusActive->SetIsOn(true);
    Type(v().Password.input, "weak");
    // An address that is typed but incomplete is refused on the create path, while a blank one
    // passes there, as the creation in the next test shows.
    Type(v().Email.input, "rui@");
    popup->SubmitFlow();
    EXPECT_EQ(ToastTexts(),
              (QStringList{"Please enter the trainer's first name", "Please enter the trainer's last name",
                           CreateUserForm::PasswordRuleText, "Please enter a valid email"}));
    EXPECT_TRUE(v().Email.outline->IsColorOverriden());
    toasts.clear();
    popup->CancelFlow(true);

    Open();
    // No name has been typed, yet the only complaint is the blank address: an invitation does not
    // ask for names.
    v().MethodInvite->SetIsOn(true);
    v().StatusInactive->SetIsOn(true);
    popup->SubmitFlow();
    EXPECT_EQ(ToastTexts(), QStringList{"Please enter the trainer's email"});
    EXPECT_FALSE(confirm->IsOpen());
    EXPECT_TRUE(Sent("admin/InviteUser").empty());
}

TEST_F(PopupCreateTrainerTest, TheSignedInAdministratorInvitesAndCreates)
{
    Open();
    v().MethodInvite->SetIsOn(true);
    v().StatusInactive->SetIsOn(true);
    Type(v().Email.input, "coach@example.org");
    v().IsAbleToAddEndusers->SetIsOn(true);
    popup->SubmitFlow();
    ASSERT_TRUE(confirm->IsOpen());
    // The wording follows the choices: an inactive invitee is not charged, while the active
    // creation further down is announced as an addition to the billing.
    EXPECT_EQ(
        confirm->view.InfoText->Text(),
        "Please note that the trainer will receive an email to sign up and when they do, this user will be added to "
        "your organization but you will not be charged.");
    Agree();
    ASSERT_TRUE(Pump([&] { return !popup->IsOpen(); }));
    nlohmann::json body = LastBody("admin/InviteUser");
    EXPECT_EQ(body["Role"], "ORG_ADMIN");
    // InvitedUserId holds the one who invites, not the person being invited.
    EXPECT_EQ(body["InvitedUserId"], "usr-2001");
    EXPECT_EQ(body["IsAbleToAddEndusers"], true);
    EXPECT_EQ(body["UserPackage"], "");
    // Nothing in this test chose a target or a duration; the popup sends 3 and 6 by itself.
    EXPECT_EQ(body["Target"], 3);
    EXPECT_EQ(body["TrialDuration"], 6);
    EXPECT_EQ(ToastTexts(), QStringList{"Trainer was added successfully"});

    // The invitation's toast has to go, or the check for silence after the creation would find it.
    toasts.clear();
    Open();
    v().MethodCreate->SetIsOn(true);
    v().StatusActive->SetIsOn(true);
    Type(v().FirstName.input, "Rui");
    Type(v().LastName.input, "Costa");
    Type(v().Password.input, "Coach#2024");
    popup->SubmitFlow();
    EXPECT_EQ(
        confirm->view.InfoText->Text(),
        "Please note that one trainer will be added to your billing and you must send them their login information "
        "and link to download the application");
    Agree();
    // A creation ends with the credentials panel and not with a closed popup, so the panel is what
    // to wait for.
    ASSERT_TRUE(Pump([&] { return !v().CredientialsPopup->isHidden(); }));
    body = LastBody("admin/CreateUser");
    EXPECT_EQ(body["Role"], "ORG_ADMIN");
    EXPECT_EQ(body["FirstName"], "Rui");
    EXPECT_EQ(v().CredPassword->Text(), "Coach#2024");
    EXPECT_TRUE(ToastTexts().isEmpty()) << "no toast on creation";
    // One entry comes from the invitation and one from the creation, both with the full mask.
    EXPECT_EQ(refetched, (std::vector<int>{MemberTablesRefetch::All, MemberTablesRefetch::All}));
}

TEST_F(PopupCreateTrainerTest, WithoutProgramsOrGroupsNothingIsSent)
{
    // The groups are an empty list and the programs are absent altogether, so both forms of having
    // nothing are covered. The organisation is set before Open because the popup has to open with
    // it.
    OrgInfoData org = Organization();
    org.OrgGroups.clear();
    org.OrgPrograms.reset();
    SetOrganization(org);
    Open();
    v().MethodInvite->SetIsOn(true);
    v().StatusActive->SetIsOn(true);
    Type(v().Email.input, "coach@example.org");
    // Both choices are answered and the address is valid, which leaves just the two missing lists
    // to complain about, the program first.
    popup->SubmitFlow();
    EXPECT_EQ(ToastTexts(), (QStringList{"Please select a program", "Please select a group"}));
    EXPECT_FALSE(confirm->IsOpen());
}

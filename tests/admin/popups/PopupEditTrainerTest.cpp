// The trainer edit popup against the demo service: the form filled from the row, the delete
// button for inactive trainers whatever the role, the open-training permission for advanced
// administrators only, and a save that refreshes all three tables.
#include "admin/popups/PopupEditTrainer.h"
#include "tests/admin/popups/AccountPopupsFixture.h"

namespace {
// Opens the trainer popup on a row built by hand and follows a save as far as the service's own
// record of that trainer. The row starts with both permissions on, so a false in a request must
// come from a toggle or from missing rights. The fixture records deletions and refetch masks
// through the popup's hooks. Open comes first in each test, since it fills the form that
// SubmitFlow reads, and a save that succeeds is over once the popup has closed.
OrgAdmin Sam(const QString& status = "0")
{
    OrgAdmin t;
    t.Instance = "usr-2002";
    t.FirstName = "Sam";
    t.LastName = "Okafor";
    t.Email = "sam.okafor@northbridge.example";
    t.CurStatus = status;
    t.IsAbleToAddEndusers = true;
    t.IsAbleToDoOpenTraining = true;
    return t;
}

class PopupEditTrainerTest : public AccountPopupsFixture {
protected:
    void SetUp() override
    {
        AccountPopupsFixture::SetUp();
        popup = PopupEditTrainerView::Create(layer);
        popup->DeleteTrainer = [this](const OrgAdmin& t) { deleted << t.Instance; };
        popup->RefetchTables.fetch = [this](int tables) { refetched.push_back(tables); };
    }
    // May be called again without closing the popup: the form is then filled afresh from the new
    // row.
    void Open(const OrgAdmin& trainer)
    {
        popup->ShowPopup(trainer);
        Settle();
    }
    PopupEditTrainer* popup = nullptr;
    QStringList deleted;
    std::vector<int> refetched;
};
}

TEST_F(PopupEditTrainerTest, OpeningFillsTheFormAndOnlyAnInactiveTrainerCanBeDeleted)
{
    Open(Sam("0"));
    EXPECT_EQ(popup->view.FirstName.input->Text(), "Sam");
    EXPECT_EQ(popup->view.Email.input->Text(), "sam.okafor@northbridge.example");
    EXPECT_EQ(popup->view.UserID.input->Text(), "usr-2002");
    EXPECT_TRUE(popup->view.IsAbleToAddEndusers->IsOn());
    EXPECT_TRUE(popup->view.IsAbleToDoOpenTraining->IsOn());
    EXPECT_FALSE(popup->view.DeleteTrainerButton->isHidden());
    // For status "0" the button stays in sight but cannot be used, and its tooltip answers to
    // hovering. Status "1" turns both around.
    EXPECT_FALSE(popup->view.DeleteTrainerButton->IsInteractable());
    EXPECT_TRUE(popup->view.DeleteOutline->IsDisabled());
    EXPECT_TRUE(popup->view.DeleteTooltip->IsHoverable);

    // Deactivated elsewhere and reopened: usable, for a trainer as signed-in user too.
    data->SetAuthUserData(Auth("usr-2002", "ORG_ADMIN", "demo-access-usr-2002"));
    Open(Sam("1"));
    EXPECT_FALSE(popup->view.DeleteTrainerButton->isHidden()) << "not hidden by role";
    EXPECT_TRUE(popup->view.DeleteTrainerButton->IsInteractable());
    EXPECT_FALSE(popup->view.DeleteTooltip->IsHoverable);
    // The press hands the row to the DeleteTrainer hook, here a recorder of its id.
    popup->view.DeleteTrainerButton->Press();
    EXPECT_EQ(deleted, QStringList{"usr-2002"});
}

TEST_F(PopupEditTrainerTest, ASaveSendsThePermissionsAndRefreshesAllThreeTables)
{
    Open(Sam());
    popup->view.FirstName.input->SetText(" Samuel ");
    popup->view.IsAbleToAddEndusers->SetIsOn(false);
    popup->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return !popup->IsOpen(); }));
    const auto sent = Sent("admin/UpdateAdminInfo");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rawQuery, "AdminId=usr-2002");
    const nlohmann::json body = nlohmann::json::parse(sent[0].body);
    EXPECT_EQ(body["FirstName"], " Samuel ") << "as typed";
    // The form shows the trainer's address, yet the save sends an empty string in its place.
    EXPECT_EQ(body["Email"], "");
    // The status goes out as text, just as the row holds it, unlike the number in the add-user
    // request.
    EXPECT_EQ(body["CurStatus"], "0");
    EXPECT_EQ(body["IsAbleToAddEndusers"], false);
    // Only the other permission was switched off; this one keeps the value it had in the row.
    EXPECT_EQ(body["IsAbleToDoOpenTraining"], true);
    EXPECT_EQ(ToastTexts(), QStringList{"Trainer has been updated successfully"});
    EXPECT_EQ(refetched, std::vector<int>{MemberTablesRefetch::All});
    // Read from the service's record, so the change was stored and not merely sent.
    EXPECT_EQ(Row(org->admins, "usr-2002")["IsAbleToAddEndusers"], false);
    EXPECT_TRUE(Pump([&] { return !Sent("admin/GetOrgDetails").empty(); })) << "the record is read again";
}

TEST_F(PopupEditTrainerTest, BlankNamesAndRefusalsKeepThePopupFilled)
{
    Open(Sam());
    // Two kinds of blank are tried, spaces only and nothing at all. Both are refused in the same
    // pass, although a name with spaces around it is accepted.
    popup->view.FirstName.input->SetText("  ");
    popup->view.LastName.input->SetText("");
    popup->SubmitFlow();
    EXPECT_EQ(ToastTexts(),
              (QStringList{"Please enter the trainer's first name", "Please enter the trainer's last name"}));
    EXPECT_TRUE(popup->view.LastName.outline->IsColorOverriden());
    EXPECT_TRUE(Sent("admin/UpdateAdminInfo").empty());
    EXPECT_TRUE(popup->SubmitButton->IsInteractable());

    // The form has no complaint about an unknown id, so this refusal has to come from the service.
    OrgAdmin stranger = Sam();
    stranger.Instance = "usr-9999";
    Open(stranger);
    toasts.clear();
    popup->SubmitFlow();
    // A refused save leaves the popup open, so the returned button is the sign that the call has
    // ended.
    ASSERT_TRUE(Pump([&] { return popup->SubmitButton->IsInteractable(); }));
    EXPECT_EQ(ToastTexts(), QStringList{"No such trainer in this organisation."});
    EXPECT_TRUE(popup->IsOpen());
    // The row's name is back after the reopening and survives the refusal; the blanks typed
    // earlier are gone.
    EXPECT_EQ(popup->view.FirstName.input->Text(), "Sam");
    EXPECT_TRUE(refetched.empty());
}

TEST_F(PopupEditTrainerTest, WithoutAdvancedRightsOpenTrainingIsAlwaysOff)
{
    // The rights belong to the signed-in administrator, not to the trainer in the row, and are set
    // before Open because the form is laid out for them.
    UserInfo plain;
    plain.Instance = "usr-2001";
    plain.AdvancedAdmin = false;
    SetMe(plain);
    Open(Sam());
    EXPECT_TRUE(popup->view.OpenTrainingRow->isHidden());
    EXPECT_FALSE(popup->view.PermissionSection->isHidden()) << "the may-add-members permission stays";
    // The row says true, but the hidden toggle is off. A save by this administrator therefore
    // sends false and withdraws the permission from a trainer who had it.
    EXPECT_FALSE(popup->view.IsAbleToDoOpenTraining->IsOn());
    popup->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return !popup->IsOpen(); }));
    EXPECT_EQ(LastBody("admin/UpdateAdminInfo")["IsAbleToDoOpenTraining"], false);
}

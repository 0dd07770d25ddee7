// The member edit popup against the demo service: the package rule, refused blank names, the
// delete button for owners only, and the member's own exercise values in the body.
#include "admin/popups/PopupEditUser.h"
#include "tests/admin/popups/MemberPopupsFixture.h"

namespace {
// Builds a fresh member for each call so a test can change one field without affecting another.
// The defaults describe a member the organisation pays for with no package of their own; status
// "0" is the active one, which the delete button checks rely on.
OrgUser Member(const QString& status, bool selfPaying = false, const QString& package = {})
{
    OrgUser m;
    m.Instance = "usr-1002";
    m.FirstName = "Priya";
    m.LastName = "Nair";
    m.Email = "priya.nair@northbridge.example";
    m.CurStatus = status;
    m.IsB2B2C = selfPaying;
    m.UserPackage = package;
    m.IsAbleToDoOpenTraining = true;
    return m;
}

class PopupEditUserTest : public MemberPopupsFixture {
protected:
    // The base SetUp runs first because the popup is created on the fixture's layer. Both
    // callbacks are replaced by recorders, so a delete press or a refetch ends in a list the tests
    // can compare.
    void SetUp() override
    {
        MemberPopupsFixture::SetUp();
        popup = PopupEditUserView::Create(layer);
        popup->DeleteUser = [this](const OrgUser& m) { deleted << m.Instance; };
        popup->RefetchTables.fetch = [this](int tables) { refetched.push_back(tables); };
    }
    void Open(const OrgUser& member)
    {
        popup->ShowPopup(member);
        Settle();
    }
    // Parsing runs with exceptions off. With nothing sent it returns a null JSON value, so a field
    // comparison in a test fails normally.
    nlohmann::json LastBody() const
    {
        const auto sent = Sent("admin/UpdateEndUser");
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent.back().body, nullptr, false);
    }
    PopupEditUser* popup = nullptr;
    QStringList deleted;
    std::vector<int> refetched;
};
}

// PackageOf is called without a popup. The result is "full" when the status is "0", the member is
// not self-paying and the package holds no baseline marker; one broken condition gives an empty
// string. The last row, "trial-BASELINE", shows that the marker is matched in either case and
// anywhere in the name.
TEST(PopupEditUserPackage, FullOnlyForActiveOrganisationBilledNonBaselineMembers)
{
    const struct {
        const char* status;
        bool selfPaying;
        const char* package;
        const char* expected;
    } rows[] = {
        {"0", false, "", "full"},
        {"0", false, "3D_Baseline", ""},
        {"0", false, "full", "full"},
        {"0", true, "", ""},
        {"1", false, "", ""},
        {"1", true, "3D_Baseline", ""},
        {"0", false, "trial-BASELINE", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(PopupEditUser::PackageOf(Member(r.status, r.selfPaying, r.package)), r.expected)
            << r.status << " " << r.selfPaying << " " << r.package;
}

TEST_F(PopupEditUserTest, OpeningFillsTheFormAndTheDeleteButtonFollowsTheRole)
{
    Open(Member("0"));
    EXPECT_EQ(popup->view.FirstName.input->Text(), "Priya");
    EXPECT_EQ(popup->view.UserID.input->Text(), "usr-1002");
    EXPECT_TRUE(popup->view.IsAbleToDoOpenTraining->IsOn());
    // Visibility and usability are separate: the owner sees the button for an active member, but
    // it is disabled and the tooltip carries the reason.
    EXPECT_FALSE(popup->view.DeleteUserBtn->isHidden());
    EXPECT_FALSE(popup->view.DeleteUserBtn->IsInteractable()) << "an active member cannot be deleted";
    EXPECT_TRUE(popup->view.DeleteOutline->IsDisabled());
    EXPECT_TRUE(popup->view.DeleteTooltip->IsHoverable);
    EXPECT_FALSE(popup->view.DeleteTooltip->Text.isEmpty());

    // The same popup is reopened, so state left over from the active member would show up here.
    Open(Member("1"));
    EXPECT_TRUE(popup->view.DeleteUserBtn->IsInteractable());
    EXPECT_FALSE(popup->view.DeleteTooltip->IsHoverable);
    popup->view.DeleteUserBtn->Press();
    EXPECT_EQ(deleted, QStringList{"usr-1002"});

    // A trainer never sees it; without advanced rights the permission is off and hidden.
    data->SetAuthUserData(Auth("usr-2002", "ORG_ADMIN", "demo-access-usr-2002"));
    UserInfo trainer;
    trainer.Instance = "usr-2002";
    SetMe(trainer);
    Open(Member("1"));
    EXPECT_TRUE(popup->view.DeleteUserBtn->isHidden());
    // The member was built with this permission on, so the toggle being off comes from the
    // signed-in user's missing rights, not from the member's data.
    EXPECT_FALSE(popup->view.IsAbleToDoOpenTraining->IsOn());
    EXPECT_TRUE(popup->view.PermissionSection->isHidden());
}

TEST_F(PopupEditUserTest, BlankNamesAreRefusedAndNothingIsSent)
{
    Open(Member("0"));
    // One name is only spaces and the other is empty, so both kinds of blank are covered. A single
    // submit reports both fields, in form order, instead of stopping at the first.
    popup->view.FirstName.input->SetText("   ");
    popup->view.LastName.input->SetText("");
    popup->SubmitFlow();
    EXPECT_EQ(ToastTexts(), (QStringList{"Please enter user's first name", "Please enter user's last name"}));
    EXPECT_TRUE(popup->view.FirstName.outline->IsColorOverriden());
    EXPECT_TRUE(Sent("admin/UpdateEndUser").empty());
    EXPECT_TRUE(popup->SubmitButton->IsInteractable());
}

TEST_F(PopupEditUserTest, TheSaveCarriesTheMembersOwnValues)
{
    // Target and duration differ from the organisation's 3 and 6, so the body shows which source
    // was used. Status "1" with a baseline package must give an empty UserPackage.
    OrgUser member = Member("1", false, "3D_Baseline");
    member.Target = 7;
    member.TrialDuration = 12;
    Open(member);
    popup->view.LastName.input->SetText(" Nair-Kumar ");
    popup->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return !popup->IsOpen(); }));
    const auto sent = Sent("admin/UpdateEndUser");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rawQuery, "UserId=usr-1002");
    nlohmann::json body = LastBody();
    // Trimming serves the blank check alone; the spaces around an accepted name reach the service.
    EXPECT_EQ(body["LastName"], " Nair-Kumar ") << "sent as typed";
    EXPECT_EQ(body["Email"], "");
    EXPECT_EQ(body["CurStatus"], "1");
    EXPECT_EQ(body["UserPackage"], "");
    EXPECT_EQ(body["Target"], 7);
    EXPECT_EQ(body["TrialDuration"], 12);
    EXPECT_EQ(body["IsAbleToDoOpenTraining"], true);
    EXPECT_EQ(ToastTexts(), QStringList{"User has been updated successfully"});
    EXPECT_EQ(refetched, std::vector<int>{int(MemberTable::Users)});

    // A member without values of its own falls back to the organisation's (target 3, 6 s).
    Open(Member("0"));
    popup->SubmitFlow();
    // The log keeps the first save, so the second is awaited by its count of 2, and LastBody reads
    // the newest entry.
    ASSERT_TRUE(Pump([&] { return Sent("admin/UpdateEndUser").size() == 2 && !popup->IsOpen(); }));
    body = LastBody();
    EXPECT_EQ(body["Target"], 3);
    EXPECT_EQ(body["TrialDuration"], 6);
    EXPECT_EQ(body["UserPackage"], "full");

    // A refusal keeps the popup open with what was typed.
    OrgUser stranger = Member("0");
    stranger.Instance = "usr-9999";
    Open(stranger);
    popup->SubmitFlow();
    // The popup stays open after a refusal, so closing cannot signal the end. The third logged
    // request together with a usable button does.
    ASSERT_TRUE(Pump([&] { return Sent("admin/UpdateEndUser").size() == 3 && popup->SubmitButton->IsInteractable(); }));
    EXPECT_EQ(ToastTexts().back(), "No such member in this organisation.");
    EXPECT_TRUE(popup->IsOpen());
}

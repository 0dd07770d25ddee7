// The group popup against the demo service: both modes, the two-character rule on the trimmed
// name with the name sent as typed, the tables refetched after a change, and a refusal that
// keeps the popup filled with the service's message.
#include "admin/popups/PopupCreateEditGroup.h"
#include "tests/admin/popups/AccountPopupsFixture.h"

namespace {
// Drives the group popup through its view and reads the outcome from the labels and inputs, the
// captured toasts, the requests the service received and the service's own records. The fixture
// builds the popup in SetUp and puts recorders in its delete and refetch hooks, so a test sees
// which tables were asked for without any table existing. ShowPopup has to come before Submit,
// since it picks the mode and fills or clears the inputs that Submit then overwrites.
OrgGroup Evening()
{
    OrgGroup g;
    g.Instance = "grp-evening";
    g.GroupName = "Evening Group";
    g.Description = "After work";
    return g;
}

class PopupCreateEditGroupTest : public AccountPopupsFixture {
protected:
    void SetUp() override
    {
        AccountPopupsFixture::SetUp();
        popup = PopupCreateEditGroupView::Create(layer);
        popup->DeleteGroup = [this](const OrgGroup& g) { deleted << g.Instance; };
        popup->RefetchTables.fetch = [this](int tables) { refetched.push_back(tables); };
    }
    // Types the name, starts the flow and pumps until the popup is done submitting, so later
    // checks see the finished result. Emptying the toasts first lets a test compare the whole list
    // for this one submission.
    void Submit(const QString& name)
    {
        popup->view.GroupNameInput.input->SetText(name);
        toasts.clear();
        popup->SubmitFlow();
        // A fatal assertion inside a helper leaves only the helper; the calling test still runs
        // its own checks.
        ASSERT_TRUE(Pump([&] { return !popup->IsSubmitting(); }));
    }
    PopupCreateEditGroup* popup = nullptr;
    QStringList deleted;
    std::vector<int> refetched;
};
}

TEST(PopupCreateEditGroupName, TwoCharactersOnceTrimmed)
{
    // "  A " is four characters as typed but one once trimmed, so it fails; " A b " trims to "A b"
    // and passes.
    const struct {
        const char* name;
        bool valid;
    } rows[] = {{"", false}, {"A", false}, {"  A ", false}, {"Ab", true}, {" A b ", true}};
    for (const auto& r : rows) EXPECT_EQ(PopupCreateEditGroup::IsValidName(r.name), r.valid) << r.name;
}

TEST_F(PopupCreateEditGroupTest, EditModeShowsTheGroupAndCreateModeClearsIt)
{
    popup->ShowPopup(Evening());
    EXPECT_EQ(popup->view.HeaderText->Text(), "EDIT GROUP");
    EXPECT_EQ(popup->SubmitButton->Text(), "UPDATE");
    EXPECT_EQ(popup->view.GroupNameInput.input->Text(), "Evening Group");
    EXPECT_EQ(popup->view.GroupDescriptionInput.input->Text(), "After work");
    EXPECT_FALSE(popup->view.DeleteGroupButton->isHidden());
    popup->view.DeleteGroupButton->Press();
    EXPECT_EQ(deleted, QStringList{"grp-evening"});

    // The same popup is shown again without a group, so leftovers of the edit would be caught
    // here.
    popup->ShowPopup();
    EXPECT_EQ(popup->view.HeaderText->Text(), "CREATE GROUP");
    EXPECT_EQ(popup->SubmitButton->Text(), "CREATE GROUP");
    EXPECT_TRUE(popup->view.GroupNameInput.input->Text().isEmpty());
    EXPECT_TRUE(popup->view.GroupDescriptionInput.input->Text().isEmpty());
    EXPECT_TRUE(popup->view.DeleteGroupButton->isHidden());
    EXPECT_FALSE(popup->EditingGroup().has_value());
}

TEST_F(PopupCreateEditGroupTest, ACreationSendsTheNameAsTypedAfterTheCheck)
{
    popup->ShowPopup();
    Submit(" x ");
    EXPECT_EQ(ToastTexts(), QStringList{"Please enter a valid group name (min. 2 characters)"});
    EXPECT_TRUE(popup->view.GroupNameInput.outline->IsColorOverriden());
    EXPECT_TRUE(Sent("admin/CreateGroup").empty());
    EXPECT_TRUE(popup->SubmitButton->IsInteractable());

    // Submit writes only the name, so the description is set beforehand.
    popup->view.GroupDescriptionInput.input->SetText("Noon sessions");
    Submit("  Lunch Club ");
    EXPECT_EQ(ToastTexts(), QStringList{"Group has been created successfully"});
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(refetched, std::vector<int>{int(MemberTable::Groups)});
    const nlohmann::json body = LastBody("admin/CreateGroup");
    EXPECT_EQ(body["Name"], "  Lunch Club ");
    EXPECT_EQ(body["Description"], "Noon sessions");
    bool listed = false;
    {
        // The list belongs to the service, so it is read under its lock. The request kept the
        // spaces and the stored name has none, which puts the trimming on the service's side.
        std::lock_guard<std::mutex> guard(*org->lock);
        for (const auto& g : org->groups) listed = listed || g.value("GroupName", "") == "Lunch Club";
    }
    EXPECT_TRUE(listed);
    EXPECT_TRUE(Pump([&] { return !Sent("admin/GetOrgDetails").empty(); }));
}

TEST_F(PopupCreateEditGroupTest, ARenameRefetchesGroupsAndUsersAndARefusalKeepsThePopupFilled)
{
    popup->ShowPopup(Evening());
    Submit("Morning group");
    EXPECT_EQ(ToastTexts(), QStringList{"A group named Morning group already exists."});
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->view.GroupNameInput.input->Text(), "Morning group");
    EXPECT_TRUE(refetched.empty());

    // The fault hits one request only: the first "Late Group" gets status 500, the same submission
    // repeated goes through.
    service.SetNextFault(RouteKey::Exact("PUT", ApiPath("admin/UpdateGroupInfo")), Fault::Status(500));
    Submit("Late Group");
    EXPECT_EQ(ToastTexts(), QStringList{"Oops, something went wrong. Please try again later."}) << "the runner's alone";
    EXPECT_TRUE(popup->IsOpen());

    Submit("Late Group");
    EXPECT_EQ(ToastTexts(), QStringList{"Group information has been updated successfully"});
    EXPECT_EQ(Sent("admin/UpdateGroupInfo").back().rawQuery, "Id=grp-evening");
    // Member rows carry the group's name, so a rename asks for Users as well as Groups. The single
    // entry also shows that neither failed attempt asked for a refetch.
    EXPECT_EQ(refetched, std::vector<int>{int(MemberTable::Groups) | int(MemberTable::Users)});
    EXPECT_EQ(Row(org->users, "usr-1003")["GroupName"], "Late Group");
}

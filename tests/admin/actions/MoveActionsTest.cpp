// Moving the selection to a group or a trainer on the members page against the demo service:
// the choices by role, the left pane, "all selected" with exclusions acting on exactly the
// listed rows, no choice, and a refusal that keeps the picker open.
#include "admin/actions/UpdateOrgUserGroup.h"
#include "admin/actions/UpdateOrgUserTrainer.h"
#include "tests/admin/actions/ActionsFixture.h"

namespace {
using U = MembersActions::UserAction;

// The first name doubles as the id, so a list of names is enough to tell the rows apart.
Table::ItemPtr Member(const QString& first, const QString& last)
{
    OrgUser u;
    u.Instance = first;
    u.FirstName = first;
    u.LastName = last;
    return std::make_shared<TableItemUser>(first, u);
}

class MoveActionsTest : public ActionsFixture {
protected:
    PopupDropdownSelect* Picker() const { return page->moveChooser; }
    // Reads the labels from the picker's own rows, so the tests see the lines as displayed and in
    // their displayed order.
    QStringList LeftLines() const
    {
        QStringList lines;
        for (int i = 0; i < Picker()->view.leftRows.Count(); ++i) lines << Picker()->view.leftRows.At(i)->name->Text();
        return lines;
    }
    // ListItems is optional, and a dropdown that has no list yet reads as an empty one.
    QStringList Choices() const { return Picker()->Dropdown()->ListItems.value_or(QStringList()); }
    // The index counts through the sorted choices. The ASSERT returns from this helper alone, so
    // after a failure here the calling test still runs on.
    void Choose(int index)
    {
        Picker()->SelectIndex(index);
        Settle();
        ASSERT_TRUE(Picker()->SubmitButton->IsInteractable());
        Picker()->SubmitButton->Press();
        Settle();
    }
};
}

TEST(UpdateOrgUserRules, TheChoicesFollowTheRole)
{
    const std::vector<OrgInfoGroup> groups = {{"g1", "Zeta", "Sam Okafor"}, {"g2", "alpha", "Olivia Chen"},
                                              {"g3", "Beta", "Sam Okafor"}};
    const auto names = [](const std::vector<OrgInfoGroup>& list) {
        QStringList out;
        for (const OrgInfoGroup& g : list) out << UpdateOrgUserGroup::ChoiceText(g);
        return out;
    };
    // The first role is offered every group and the second one those whose owner carries the
    // user's name. The sort ignores case: comparing raw characters would put "alpha" after "Zeta".
    EXPECT_EQ(names(UpdateOrgUserGroup::Choices(groups, "ORG_SUADMIN", "Olivia Chen")),
              QStringList({"alpha [Olivia Chen]", "Beta [Sam Okafor]", "Zeta [Sam Okafor]"}));
    EXPECT_EQ(names(UpdateOrgUserGroup::Choices(groups, "ORG_ADMIN", "Sam Okafor")),
              QStringList({"Beta [Sam Okafor]", "Zeta [Sam Okafor]"}));
    const auto trainers = UpdateOrgUserTrainer::Choices(
        {{"t1", "Sam", "Okafor", "0"}, {"t2", "Ada", "Gone", "1"}, {"t3", "Olivia", "Chen", "0"}});
    // The fourth field is the status, so Ada with "1" is left out. The other two come back in name
    // order and not in the order given.
    ASSERT_EQ(trainers.size(), 2u);
    EXPECT_EQ(trainers[0].FirstName, "Olivia");
    EXPECT_EQ(trainers[1].FirstName, "Sam");
}

TEST(UpdateOrgUserRules, TheLeftPaneSortsTheNamesUnderItsHeadLine)
{
    const std::vector<Table::ItemPtr> two = {Member("Priya", "Nair"), Member("Alex", "Martin")};
    // The two flags are select-all and trainers. A plain selection has no head line. With
    // select-all the items are the exclusions, so the head line ends in "except:" when there are
    // some and stands alone when there are none.
    EXPECT_EQ(UpdateOrgUserBase::LeftPane(two, false, false), QStringList({"Alex Martin", "Priya Nair"}));
    EXPECT_EQ(UpdateOrgUserBase::LeftPane(two, true, false), QStringList({"All users except:", "Alex Martin", "Priya Nair"}));
    EXPECT_EQ(UpdateOrgUserBase::LeftPane({}, true, false), QStringList({"All users"}));
    EXPECT_EQ(UpdateOrgUserBase::LeftPane({}, true, true), QStringList({"All trainers"}));
    EXPECT_EQ(UpdateOrgUserBase::LeftPane(two, true, true).front(), "All trainers except:");
}

TEST_F(MoveActionsTest, AllSelectedWithTwoExcludedMovesExactlyTheListedRows)
{
    Serve(300);
    Open();
    ShowSection(OrgDashboardOrgSectionPage::Enduser, TablePreset{{"Groups", {"grp-evening"}}});
    page->users->SelectAllItems();
    Settle();
    QStringList kept;
    // The first two listed rows become the exclusions, and their order is the one expected in the
    // query.
    for (int i = 0; i < 2; ++i) kept << page->users->pageItems[std::size_t(i)]->ID;
    Tick(page->users, kept, false);
    Press(Action(page->view.users, U::UserMoveGroup));
    ASSERT_TRUE(Picker()->IsOpen());
    EXPECT_EQ(Picker()->view.HeaderTitle->Text(), "MOVE TO GROUP");
    EXPECT_EQ(Picker()->view.TitleLeftSection->Text(), "SELECTED USERS");
    const QStringList lines = LeftLines();
    // One head line and the two excluded names. The members to be moved are not listed.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "All users except:");
    EXPECT_EQ(Choices(), QStringList({"Evening Group [Sam Okafor]", "Morning Group [Olivia Chen]"}));
    Shot("move-to-group-all-except");
    // Copied before the choice, since afterwards the old group of a moved member can no longer be
    // read.
    const std::vector<Json> before = Users();
    // Index 1 is the Morning Group in the list checked above, which is why the body must carry
    // grp-morning.
    Choose(1);
    ASSERT_TRUE(Quiet());
    const auto sent = Sent("admin/AssignUsersToGroup");
    ASSERT_EQ(sent.size(), 1u);
    // The excluded ids and the filters go in the query, and the target group goes in the body by
    // its id and not by its caption.
    EXPECT_EQ(sent[0].rawQuery, "Users=" + kept.join(',').toStdString() + "&exclude=True" +
                                    page->users->GetFiltersAPIParameters().toStdString());
    EXPECT_EQ(sent[0].body, R"({"Group":"grp-morning"})");
    EXPECT_EQ(ToastTexts().back(), "Users have been added to the chosen group successfully");
    EXPECT_FALSE(Picker()->IsOpen());
    const std::vector<Json> after = Users();
    for (std::size_t i = 0; i < after.size(); ++i) {
        const QString id = QString::fromStdString(before[i]["Instance"]);
        // This follows the table's filter on the old rows: in the evening group, not an
        // invitation, not excluded. Every other row must still have its old group.
        const bool moved = before[i]["GroupId"] == "grp-evening" && !before[i].value("IsInvite", false) && !kept.contains(id);
        EXPECT_EQ(after[i]["GroupId"], moved ? Json("grp-morning") : before[i]["GroupId"]) << id.toStdString();
    }
}

TEST_F(MoveActionsTest, ATrainerIsOfferedOnlyTheirGroupsAndARefusalKeepsThePickerOpen)
{
    // The page opens here as the trainer Sam Okafor, who is offered his own group and not the
    // other one.
    Open(false);
    Tick(page->users, {"usr-1003"});
    Press(Action(page->view.users, U::UserMoveGroup));
    EXPECT_EQ(Choices(), QStringList({"Evening Group [Sam Okafor]"}));
    EXPECT_EQ(LeftLines(), QStringList({"Jonas Weber"}));
    Shot("move-to-group-trainer");
    // The picker is closed so that the next press builds its choices afresh from the changed
    // record.
    Picker()->HidePopup(true);
    Settle();

    // The name filter is only what the picker offers: the service refuses another's group.
    OrgInfoData record = *data->OrganizationInfo;
    for (OrgInfoGroup& g : record.OrgGroups) g.Owner = "Sam Okafor";
    // The owners are changed in a copy that then replaces the page's record. The service keeps the
    // real owner, so the page now offers a group that the service will turn down.
    data->OrganizationInfo = record;
    Press(Action(page->view.users, U::UserMoveGroup));
    ASSERT_EQ(Choices(), QStringList({"Evening Group [Sam Okafor]", "Morning Group [Sam Okafor]"}));
    Choose(1);
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(ToastTexts().back(), "You can only move members into a group of your own.");
    // The picker closes after a success. After a refusal it stays open with its button usable, so
    // that another group can be chosen.
    EXPECT_TRUE(Picker()->IsOpen());
    EXPECT_TRUE(Picker()->SubmitButton->IsInteractable()) << "loading is over";
}

TEST_F(MoveActionsTest, NoChoiceSendsNothing)
{
    Open();
    Tick(page->users, {"usr-1001"});
    Press(Action(page->view.users, U::UserAssignTrainer));
    EXPECT_EQ(Picker()->view.HeaderTitle->Text(), "ASSIGN TRAINER");
    EXPECT_EQ(Picker()->view.TitleRightSection->Text(), "ASSIGN TO TRAINER");
    EXPECT_EQ(Choices(), QStringList({"Olivia Chen", "Sam Okafor"})) << "the inactive trainer is not offered";
    EXPECT_FALSE(Picker()->SubmitButton->IsInteractable());
    // The submit button is off without a choice, so the flow is called directly to reach its own
    // check for a missing choice.
    Picker()->SubmitFlow();
    Settle();
    EXPECT_EQ(ToastTexts().back(), "No trainer has been selected");
    EXPECT_TRUE(Sent("admin/AssignUsersToTrainer").empty());
}

TEST_F(MoveActionsTest, OneMemberGetsATrainer)
{
    Open();
    Tick(page->users, {"usr-1001"});
    Press(Action(page->view.users, U::UserAssignTrainer));
    Shot("assign-trainer");
    // Counted after the page has loaded, so that a later rise can only come from the assignment.
    const std::size_t trainerFetches = Sent("admin/GetAdmins").size();
    // Index 1 is Sam Okafor in the sorted list, whose id is the usr-2002 expected in the body.
    Choose(1);
    ASSERT_TRUE(Quiet());
    ASSERT_EQ(Sent("admin/AssignUsersToTrainer").size(), 1u);
    EXPECT_EQ(Sent("admin/AssignUsersToTrainer")[0].body, R"({"Admin":"usr-2002"})");
    EXPECT_EQ(ToastTexts().back(), "Trainer assigned to user successfully");
    // The assignment changes how many users a trainer has, so the trainers are read again as well.
    EXPECT_GT(Sent("admin/GetAdmins").size(), trainerFetches);
    // The request carried the trainer's id alone, so the name found here was filled in by the
    // service.
    for (const Json& u : Users()) {
        if (u["Instance"] == "usr-1001") {
            EXPECT_EQ(u["AdminName"], "Sam Okafor");
        }
    }
}

// The deletions of members, trainers and groups on the members page against the demo
// service: the blocked bulk action, each confirmation text, the trainers' counting stage with
// its two reads, the default group's refusal, the refusals the service gives, and the edit
// popup's delete button.
#include "admin/actions/DeleteOrgGroupData.h"
#include "admin/actions/DeleteOrgTrainerData.h"
#include "admin/actions/DeleteOrgUserData.h"
#include "admin/popups/MemberPopupsOnPage.h"
#include "admin/popups/PopupEditUser.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "tests/admin/actions/ActionsFixture.h"
#include "ui/tooltips/TooltipHoverItem.h"

namespace {
using U = MembersActions::UserAction;
using T = MembersActions::TrainerAction;
using G = MembersActions::GroupAction;

// The counts are strings, as in OrgAdmin, which lets a row pass one that is not a number.
OrgAdmin Trainer(const char* users, const char* groups)
{
    OrgAdmin t;
    t.NumUsers = users;
    t.NumGroups = groups;
    return t;
}

OrgGroup Group(const char* id, const char* name, int users)
{
    OrgGroup g;
    g.Instance = id;
    g.GroupName = name;
    g.NumUsers = users;
    return g;
}

class DeleteActionsTest : public ActionsFixture {
protected:
    Button* UsersDelete() const { return Action(page->view.users, U::UserDelete); }
    Button* TrainersDelete() const { return Action(page->view.trainers, T::TrainerDelete); }
    Button* GroupsDelete() const { return Action(page->view.groups, G::GroupDelete); }
    // Copies the rows while holding the organization's mutex, so a test compares a fixed snapshot
    // and holds no lock while it does so. Groups() works the same way.
    std::vector<Json> Admins() const
    {
        std::lock_guard<std::mutex> guard(*org->lock);
        return org->admins;
    }
    std::vector<Json> Groups() const
    {
        std::lock_guard<std::mutex> guard(*org->lock);
        return org->groups;
    }
    // Returns a pointer into the caller's vector, or null when the id is absent. With a temporary
    // such as Row(Users(), id) the pointer is good only until the end of that full expression, so
    // it must be used there and not stored.
    static const Json* Row(const std::vector<Json>& rows, const std::string& id)
    {
        for (const Json& row : rows)
            if (row["Instance"] == id) return &row;
        return nullptr;
    }
    // isHidden() tells whether the button itself was hidden. isVisible() would also depend on its
    // parents being shown.
    bool CancelShown() const { return !Confirm()->view.CancelBtn->isHidden(); }
};
}

TEST(DeleteOrgTrainerDataCount, UsersAndGroupsThatPassToTheDeleter)
{
    OrgInfoDetails totals;
    totals.NumUsers = 40;
    totals.NumGroups = 6;
    const struct {
        const char* behaviour;
        // Without select-all these are the trainers to delete. With it they are the ones left out,
        // and their counts are subtracted instead of added.
        std::vector<OrgAdmin> list;
        bool allSelected;
        DeleteOrgTrainerData::Owned own;
        int users, groups;
    } rows[] = {
        {"one trainer", {Trainer("3", "0")}, false, {}, 3, 0},
        {"an unparsable count is 0", {Trainer("1", "1"), Trainer("0", "x")}, false, {}, 1, 1},
        {"select-all: totals minus own minus the excluded", {Trainer("4", "1")}, true, {5, 2}, 31, 3},
        {"select-all with nothing excluded", {}, true, {5, 2}, 35, 4},
    };
    for (const auto& r : rows) {
        // For the third row, 40 - 5 own - 4 excluded gives 31 users, and 6 - 2 - 1 gives 3 groups.
        // With nothing excluded it is 40 - 5 = 35 and 6 - 2 = 4. In the second row "x" counts as
        // 0, so the groups are 1 + 0 = 1.
        const auto owned = DeleteOrgTrainerData::Count(r.list, r.allSelected, totals, r.own);
        EXPECT_EQ(owned.users, r.users) << r.behaviour;
        EXPECT_EQ(owned.groups, r.groups) << r.behaviour;
    }
}

TEST(DeleteOrgTrainerDataCount, TheSecondConfirmationsTexts)
{
    const QString tail = " assigned to them. All users and groups will be transferred to you. You can then assign the "
                         "users to other trainers, move them to another group, etc.";
    // The number of trainers picks "This trainer has" or "These trainers have", and a count of
    // zero is left out of the sentence: {3, 0} names users alone and {0, 1} a group alone. An
    // empty text means there is nothing to pass over, and -2 is treated like 0 because the
    // subtractions in the count can go below zero.
    const struct {
        int trainers;
        DeleteOrgTrainerData::Owned owned;
        QString text;
    } rows[] = {
        {1, {3, 0}, "This trainer has 3 users" + tail},
        {2, {1, 1}, "These trainers have 1 user and 1 group" + tail},
        {1, {1, 2}, "This trainer has 1 user and 2 groups" + tail},
        {2, {31, 3}, "These trainers have 31 users and 3 groups" + tail},
        {1, {0, 1}, "This trainer has 1 group" + tail},
        {1, {-2, 0}, ""},
        {2, {0, 0}, ""},
    };
    for (const auto& r : rows) EXPECT_EQ(DeleteOrgTrainerData::TransferText(r.trainers, r.owned), r.text);
}

TEST(DeleteOrgGroupDataCheck, TheDefaultGroupIsRefusedAndTheUsersCounted)
{
    OrgInfoDetails d;
    d.DefaultGroupId = "g-default";
    d.DefaultGroupName = "Default Group";
    d.NumAdmins = 3;
    d.NumUsers = 20;
    // The default group is called "Main" in its own row but "Default Group" in the details, so the
    // rows below show which of the two names ends up in the refusal.
    const OrgGroup def = Group("g-default", "Main", 4), two = Group("g2", "Two", 2), three = Group("g3", "Three", 3),
                   empty = Group("g4", "Empty", 0), one = Group("g5", "One", 1);
    const struct {
        const char* behaviour;
        // With select-all this list holds the excluded groups. The default group is then refused
        // when it is missing from the list, the reverse of the plain case.
        std::vector<OrgGroup> list;
        bool allSelected;
        bool refused;
        QString name;
        int users;
    } rows[] = {
        {"no users", {empty}, false, false, "", 0},
        {"two groups of 2 and 3", {two, three}, false, false, "", 5},
        {"the default among others, by its own name", {two, def, three}, false, true, "Main", 0},
        {"select-all keeping the default", {two}, true, true, "Default Group", 0},
        {"select-all excluding the default", {def, one}, true, false, "", 18},
    };
    for (const auto& r : rows) {
        // The last row starts from 20 users plus 3 admins and takes off the excluded groups' 4 and
        // 1, which leaves 18. The plain case adds the ticked rows: 2 + 3 = 5.
        const auto check = DeleteOrgGroupData::Dependencies(r.list, r.allSelected, d);
        EXPECT_EQ(check.refused, r.refused) << r.behaviour;
        EXPECT_EQ(check.defaultName, r.name) << r.behaviour;
        // A refusal ends the flow before any user is moved, so the count is compared only for the
        // rows that go on.
        if (!r.refused) {
            EXPECT_EQ(check.users, r.users) << r.behaviour;
        }
    }
    EXPECT_EQ(DeleteOrgGroupData::RefusalText("Main"), "Cannot delete [Main] as it is your default group.");
    // Without a name the text falls back to a sentence that has no brackets.
    EXPECT_EQ(DeleteOrgGroupData::RefusalText(""), "Cannot delete your default group");
    // The arguments are groups and users, and each noun follows its own number. The second
    // sentence stays the same even for one user.
    EXPECT_EQ(DeleteOrgGroupData::TransferText(2, 5), "These groups contain 5 users. They will be transferred to your default group.");
    EXPECT_EQ(DeleteOrgGroupData::TransferText(2, 1), "These groups contain 1 user. They will be transferred to your default group.");
    EXPECT_EQ(DeleteOrgGroupData::TransferText(1, 1), "This group contains 1 user. They will be transferred to your default group.");
}

TEST_F(DeleteActionsTest, TheMembersDeleteIsBlockedByAnActiveMemberAndBySelectAll)
{
    Open();
    auto* tooltip = Engine::GetComponent<TooltipHoverItem>(UsersDelete());
    ASSERT_NE(tooltip, nullptr);
    EXPECT_FALSE(UsersDelete()->IsInteractable()) << "nothing ticked";
    // An empty selection needs no explanation, so the button is off and its tooltip stays silent.
    // The tooltip becomes hoverable when there is a reason to tell.
    EXPECT_FALSE(tooltip->IsHoverable);
    // usr-1004 is inactive and could be deleted alone. The active usr-1001 next to it blocks the
    // whole selection.
    Tick(page->users, {"usr-1004", "usr-1001"});
    EXPECT_FALSE(UsersDelete()->IsInteractable()) << "an active member is ticked";
    EXPECT_TRUE(tooltip->IsHoverable);
    EXPECT_EQ(tooltip->Text, DeleteOrgData::BlockedActiveText);
    Tick(page->users, {"usr-1001"}, false);
    EXPECT_TRUE(UsersDelete()->IsInteractable());
    EXPECT_FALSE(tooltip->IsHoverable);
    // The remaining tick is cleared first, since SelectAllItems() on a table with picks clears
    // them instead of selecting everything.
    page->users->UnselectAllItems();
    page->users->SelectAllItems();
    Settle();
    EXPECT_FALSE(UsersDelete()->IsInteractable()) << "select-all";
    EXPECT_EQ(tooltip->Text, DeleteOrgData::BlockedAllText);
}

TEST_F(DeleteActionsTest, ADeactivatedMemberIsDeletedAfterTheConfirmation)
{
    Open();
    // usr-1004 is the inactive member, so the delete button is open.
    Tick(page->users, {"usr-1004"});
    Press(UsersDelete());
    EXPECT_EQ(ConfirmText(), DeleteOrgUserData::ConfirmText(false));
    EXPECT_EQ(Confirm()->view.frame.submit->Text(), "AGREE");
    EXPECT_TRUE(CancelShown());
    Shot("delete-user-confirmation");
    Agree();
    ASSERT_TRUE(Quiet());
    const auto sent = Sent("admin/DeleteUsers");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].verb, "DELETE");
    // This query names its list "users" in lower case, unlike the status update's "Users".
    EXPECT_EQ(sent[0].rawQuery, "users=usr-1004&exclude=False" + page->users->GetFiltersAPIParameters().toStdString());
    EXPECT_EQ(ToastTexts().back(), "User has been deleted successfully");
    EXPECT_EQ(Row(Users(), "usr-1004"), nullptr);
    // The deleted id has to leave the selection as well as the table, or the next bulk action
    // would still carry it.
    EXPECT_EQ(page->users->CountSelectedItems(), 0);
    EXPECT_FALSE(page->users->IsIDSelected("usr-1004"));
}

TEST_F(DeleteActionsTest, ARefusedMemberDeletionShowsTheMessageAndKeepsEverything)
{
    Open();
    Tick(page->users, {"usr-1004"});
    Reply("DELETE", "admin/DeleteUsers", R"({"Data":"","Result":"Fail","Message":"This member has open invoices."})");
    // Taken before the press, so that the fetches made by opening the page are not mistaken for a
    // refetch.
    const std::size_t fetches = Sent("admin/GetUsers").size();
    Press(UsersDelete());
    Agree();
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(ToastTexts().back(), "This member has open invoices.");
    EXPECT_EQ(toasts.back().level, ToastLevel::ERROR);
    EXPECT_EQ(Sent("admin/GetUsers").size(), fetches) << "nothing refetched";
    EXPECT_TRUE(page->users->IsIDSelected("usr-1004")) << "the selection stays";
}

TEST_F(DeleteActionsTest, AnEmptySelectionStopsAtItsToast)
{
    Open();
    // Submit() is called on the components directly because a button with nothing ticked cannot be
    // pressed. Each action still has to guard against an empty selection itself, with a toast and
    // no confirmation.
    const struct {
        DeleteOrgData* action;
        const char* toast;
    } rows[] = {
        {Engine::GetComponent<DeleteOrgUserData>(UsersDelete()), "No users have been selected."},
        {Engine::GetComponent<DeleteOrgTrainerData>(TrainersDelete()), "No users have been selected."},
        {Engine::GetComponent<DeleteOrgGroupData>(GroupsDelete()), "No groups have been selected."},
    };
    for (const auto& r : rows) {
        ASSERT_NE(r.action, nullptr);
        r.action->Submit();
        Settle();
        EXPECT_FALSE(Confirm()->IsOpen()) << r.toast;
        EXPECT_EQ(ToastTexts().back(), r.toast);
    }
    for (const char* path : {"admin/DeleteUsers", "admin/DeleteAdmins", "admin/DeleteGroups"}) EXPECT_TRUE(Sent(path).empty());
}

TEST_F(DeleteActionsTest, ATrainersMembersPassToTheDeleterAfterTheSecondConfirmation)
{
    // The change is made to the demo data before the page opens. Index 4 is usr-1005, who now
    // belongs to the trainer about to be deleted.
    Serve(0, [](DemoOrganization& o) { o.users[4]["AdminId"] = "usr-2003"; });  // Riley to Tomas
    Open();
    ShowSection(OrgDashboardOrgSectionPage::Trainer);
    Tick(page->trainers, {"usr-2003"});
    Press(TrainersDelete());
    EXPECT_EQ(ConfirmText(), DeleteOrgTrainerData::ConfirmText(false));
    EXPECT_EQ(Confirm()->view.frame.submit->Text(), "DELETE");
    Shot("delete-trainer-confirmation");
    Agree();
    // The counting stage lies between the two confirmations, so the test waits for the second one
    // to open instead of reading its text at once.
    ASSERT_TRUE(Pump([&] { return Confirm()->IsOpen(); }));
    // One trainer with one user and no group, which matches the single member moved above.
    EXPECT_EQ(ConfirmText(), DeleteOrgTrainerData::TransferText(1, {1, 0}));
    Shot("delete-trainer-transfer");
    // The first agreement must not delete anything while the transfer is still unconfirmed.
    EXPECT_TRUE(Sent("admin/DeleteAdmins").empty());
    Agree();
    ASSERT_TRUE(Quiet());
    ASSERT_EQ(Sent("admin/DeleteAdmins").size(), 1u);
    EXPECT_EQ(Sent("admin/DeleteAdmins")[0].rawQuery,
              "users=usr-2003&exclude=False" + page->trainers->GetFiltersAPIParameters().toStdString());
    EXPECT_EQ(ToastTexts().back(), "Trainer has been deleted successfully");
    EXPECT_EQ(Row(Admins(), "usr-2003"), nullptr);
    // The member now belongs to usr-2001, the administrator who did the deleting.
    EXPECT_EQ((*Row(Users(), "usr-1005"))["AdminId"], "usr-2001");
    EXPECT_TRUE(Sent("admin/GetUsers").back().rawQuery.find("Admins=usr-2001") == std::string::npos)
        << "no count reads without select-all";
}

TEST_F(DeleteActionsTest, ATrainerOwningNothingGoesRightAfterTheFirstConfirmation)
{
    Open();
    ShowSection(OrgDashboardOrgSectionPage::Trainer);
    Tick(page->trainers, {"usr-2003"});
    Press(TrainersDelete());
    Agree();
    ASSERT_TRUE(Quiet());
    // In the unchanged demo data usr-2003 has no users or groups, so the transfer text is empty
    // and one agreement is enough.
    EXPECT_EQ(Sent("admin/DeleteAdmins").size(), 1u);
    EXPECT_FALSE(Confirm()->IsOpen());
}

TEST_F(DeleteActionsTest, SelectAllCountsWithItsTwoReadsAndARefusalIsShown)
{
    Open();
    ShowSection(OrgDashboardOrgSectionPage::Trainer);
    page->trainers->SelectAllItems();
    Settle();
    // Unticking in select-all mode makes usr-2002 the exclusion, so the action covers the trainers
    // that remain.
    Tick(page->trainers, {"usr-2002"}, false);
    auto* action = Engine::GetComponent<DeleteOrgTrainerData>(TrainersDelete());
    action->Submit();  // the button itself is blocked in select-all mode
    Settle();
    EXPECT_EQ(ConfirmText(), DeleteOrgTrainerData::ConfirmText(true));
    Agree();
    ASSERT_TRUE(Quiet());
    // Olivia's own 2 users and 1 group, Sam's 3 and 1 excluded: 5 - 2 - 3 users, 2 - 1 - 1 groups.
    bool usersRead = false, groupsRead = false;
    for (const RecordedRequest& r : Sent("admin/GetUsers"))
        usersRead |= r.rawQuery == "NumRows=1&PageNum=1&Sort_by=asc(FirstName)&Admins=usr-2001";
    for (const RecordedRequest& r : Sent("admin/GetGroups"))
        groupsRead |= r.rawQuery == "NumRows=1&PageNum=1&Sort_by=asc(GroupName)&AdminID=usr-2001";
    // The page reads the same two paths for its tables, so the loops look for the exact count
    // query among all the requests instead of taking the last one. Each count query asks for a
    // single row, narrowed to what usr-2001 owns.
    EXPECT_TRUE(usersRead);
    EXPECT_TRUE(groupsRead);
    ASSERT_EQ(Sent("admin/DeleteAdmins").size(), 1u)
        << "nothing passes over: no second confirmation; " << ConfirmText().toStdString() << " "
        << ToastTexts().join('|').toStdString();
    // The excluded trainer is sent as the list, with exclude=True giving it the opposite meaning.
    EXPECT_EQ(Sent("admin/DeleteAdmins")[0].rawQuery,
              "users=usr-2002&exclude=True" + page->trainers->GetFiltersAPIParameters().toStdString());
    EXPECT_EQ(ToastTexts().back(), "Active trainers cannot be deleted. Deactivate them first.");
    // The refusal covers the whole request: all three trainers are still there, including any that
    // could have been deleted alone.
    EXPECT_EQ(Admins().size(), 3u);
    EXPECT_TRUE(page->trainers->areAllSelected) << "the selection stays";
}

TEST_F(DeleteActionsTest, AFailedCountReadStopsTheTrainerDeletion)
{
    Open();
    ShowSection(OrgDashboardOrgSectionPage::Trainer);
    page->trainers->SelectAllItems();
    Settle();
    // The fault is set after the page has loaded its tables, so the next read of the groups is the
    // one made for the count. The users' read is left to succeed, which shows that one failure of
    // the two is enough to stop.
    service.SetNextFault(RouteKey::Exact("GET", "/api/admin/GetGroups"), Fault::Status(500));
    Engine::GetComponent<DeleteOrgTrainerData>(TrainersDelete())->Submit();
    Settle();
    Agree();
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(ToastTexts().back(), DeleteOrgTrainerData::CountFailedText);
    // Without both counts the user cannot be told what would be transferred, so neither the second
    // question nor the deletion may follow.
    EXPECT_TRUE(Sent("admin/DeleteAdmins").empty());
    EXPECT_FALSE(Confirm()->IsOpen());
}

TEST_F(DeleteActionsTest, AGroupsMembersMoveToTheDefaultGroup)
{
    // Adds a group that no member belongs to, for the second half of the test.
    Serve(0, [](DemoOrganization& o) {
        o.groups.push_back({{"Instance", "grp-empty"}, {"GroupName", "Empty Group"}, {"Description", ""},
                            {"Owner", "Olivia Chen"}, {"AdminId", "usr-2001"}});
    });
    Open();
    ShowSection(OrgDashboardOrgSectionPage::Group);
    Tick(page->groups, {"grp-evening"});
    Press(GroupsDelete());
    EXPECT_EQ(ConfirmText(), "Are you sure you want to delete this group?");
    Shot("delete-group-confirmation");
    Agree();
    // The second question is there straight after the first agreement, with no waiting as for
    // trainers.
    EXPECT_EQ(ConfirmText(), "This group contains 2 users. They will be transferred to your default group.");
    EXPECT_EQ(Confirm()->view.frame.submit->Text(), "Continue");
    Shot("delete-group-transfer");
    Agree();
    ASSERT_TRUE(Quiet());
    ASSERT_EQ(Sent("admin/DeleteGroups").size(), 1u);
    EXPECT_EQ(Sent("admin/DeleteGroups")[0].rawQuery,
              "ids=grp-evening&exclude=False" + page->groups->GetFiltersAPIParameters().toStdString());
    EXPECT_EQ(ToastTexts().back(), "Group has been deleted successfully");
    // The organization's default group is grp-morning, so the deleted group's member has to turn
    // up there.
    EXPECT_EQ((*Row(Users(), "usr-1003"))["GroupId"], "grp-morning");

    // A group without members goes at once.
    Tick(page->groups, {"grp-empty"});
    Press(GroupsDelete());
    Agree();
    ASSERT_TRUE(Quiet());
    // The recorded requests add up over the test: one from the evening group and one from this
    // deletion.
    EXPECT_EQ(Sent("admin/DeleteGroups").size(), 2u);
    EXPECT_EQ(Row(Groups(), "grp-empty"), nullptr);
}

TEST_F(DeleteActionsTest, TheDefaultGroupIsRefusedAndNothingSent)
{
    Open();
    ShowSection(OrgDashboardOrgSectionPage::Group);
    page->groups->SelectAllItems();
    Settle();
    // There are two groups, so select-all without the evening group leaves the default one alone,
    // 2 - 1 = 1, and the question is in the singular.
    Tick(page->groups, {"grp-evening"}, false);
    Press(GroupsDelete());
    EXPECT_EQ(ConfirmText(), "Are you sure you want to delete this group?") << "one left in the selection";
    Agree();
    EXPECT_EQ(ConfirmText(), "Cannot delete [Morning Group] as it is your default group.");
    EXPECT_EQ(Confirm()->view.frame.submit->Text(), "Ok");
    // A refusal leaves nothing to decide, so it is shown with its "Ok" button alone.
    EXPECT_FALSE(CancelShown());
    Shot("delete-group-default-refused");
    Agree();
    ASSERT_TRUE(Quiet());
    EXPECT_FALSE(Confirm()->IsOpen());
    EXPECT_TRUE(Sent("admin/DeleteGroups").empty());

    // Select-all mode is left first, so that the next ticks name the groups to delete and not the
    // exclusions. The default group must be caught this way too, even next to one that could be
    // deleted.
    page->groups->UnselectAllItems();
    Tick(page->groups, {"grp-evening", "grp-morning"});
    Press(GroupsDelete());
    EXPECT_EQ(ConfirmText(), "Are you sure you want to delete these groups?");
    Agree();
    EXPECT_EQ(ConfirmText(), "Cannot delete [Morning Group] as it is your default group.");
    Agree();
    EXPECT_TRUE(Sent("admin/DeleteGroups").empty());
    // The evening group could have been deleted, but the refusal stops the whole selection.
    EXPECT_EQ(Groups().size(), 2u);
}

TEST_F(DeleteActionsTest, TheEditPopupsDeleteButtonDeletesItsMemberAndCloses)
{
    Open();
    // Attached before ShowEditUser() is called, because the popup that this call opens is looked
    // up on the next line.
    MemberPopupsOnPage::Attach(page);
    auto* edit = SceneManager::Get().FindFirst<PopupEditUser>(true);
    ASSERT_NE(edit, nullptr);
    OrgUser mia;
    for (const auto& item : page->users->pageItems)
        if (item->ID == "usr-1004") mia = static_cast<const TableItemUser&>(*item).UserData;
    // If the loop above finds no such row, mia keeps an empty Instance and the popup would be
    // opened for nobody, so the test stops here.
    ASSERT_EQ(mia.Instance, "usr-1004");
    page->ShowEditUser(mia);
    Settle();
    ASSERT_TRUE(edit->IsOpen());
    Press(edit->view.DeleteUserBtn);
    EXPECT_EQ(ConfirmText(), DeleteOrgUserData::ConfirmText(false));
    Shot("delete-user-from-popup");
    Agree();
    ASSERT_TRUE(Quiet());
    ASSERT_EQ(Sent("admin/DeleteUsers").size(), 1u);
    // The popup deletes one known member, so no table filters follow the id as they do in the bulk
    // action.
    EXPECT_EQ(Sent("admin/DeleteUsers")[0].rawQuery, "users=usr-1004&exclude=False");
    EXPECT_EQ(ToastTexts().back(), "User has been deleted successfully");
    EXPECT_FALSE(edit->IsOpen());
}

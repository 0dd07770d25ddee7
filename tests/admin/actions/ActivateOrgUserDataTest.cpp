// Bulk activation and deactivation on the members page against the demo service: the mode
// rule, the captions, the confirmation and toast texts, "all selected" over 10,000 members
// with exactly the listed rows changed, and the failures.
#include "admin/actions/ActivateOrgUserData.h"
#include "core/net/ApiFailureToasts.h"
#include "engine/core/EngineObject.h"

#include <QKeyEvent>
#include "tests/admin/actions/ActionsFixture.h"

namespace {
using M = MembersActions::UserAction;

// Builds a table row from nothing but an id and a status. The id serves as both the item's ID and
// the user's Instance, and the other fields keep their defaults because the mode rule is tested on
// status alone.
Table::ItemPtr Member(const QString& id, const QString& status)
{
    OrgUser u;
    u.Instance = id;
    u.CurStatus = status;
    return std::make_shared<TableItemUser>(id, u);
}

class ActivateOrgUserDataTest : public ActionsFixture {
protected:
    Button* UsersActivate() const { return Action(page->view.users, M::UserActivate); }
};
}

TEST(ActivateOrgUserDataRules, TheModeFollowsTheSelection)
{
    // Status "0" is active and "1" is inactive, the same values the request later carries as
    // NewCurStatus.
    const auto active = Member("a", "0"), other = Member("b", "0"), inactive = Member("c", "1");
    // One inactive member is enough to turn the action to activation: {active, other} gives false,
    // and adding inactive gives true. With select-all the items are the excluded rows, so their
    // statuses say nothing about the selection and the answer is true. The two empty lists differ
    // in that flag alone and give opposite answers.
    const struct {
        const char* behaviour;
        std::vector<Table::ItemPtr> items;
        bool allSelected;
        bool activate;
    } rows[] = {
        {"two active ticked: deactivate", {active, other}, false, false},
        {"one inactive added: activate", {active, other, inactive}, false, true},
        {"select-all: activate whatever the statuses", {active}, true, true},
        {"select-all with nothing excluded", {}, true, true},
        {"nothing selected: deactivate", {}, false, false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ActivateOrgUserData::ActivationMode(r.items, r.allSelected), r.activate) << r.behaviour;
}

TEST(ActivateOrgUserDataRules, ConfirmationAndToastTexts)
{
    // The three flags make 2 x 2 x 2 = 8 combinations and each has a row. The trainers'
    // deactivation text is more than the users' text with another noun: it adds "or manage users"
    // and names the trainer again in the billing sentence, so the wordings are pinned in full.
    const struct {
        bool trainers, activate, plural;
        const char* confirm;
        const char* done;
    } rows[] = {
        {false, true, false, "Please note that this user will be activated and added to your billing.",
         "User has been activated successfully."},
        {false, true, true, "Please note that these users will be activated and added to your billing.",
         "Users have been activated successfully."},
        {false, false, false,
         "Please note that this user will be immediately cut off and will not be able to train. You will not be "
         "charged for the next billing.",
         "User has been deactivated successfully."},
        {false, false, true,
         "Please note that these users will be immediately cut off and will not be able to train. You will not be "
         "charged for the next billing.",
         "Users have been deactivated successfully."},
        {true, true, false, "Please note that this trainer will be activated and added to your billing.",
         "Trainer has been activated successfully."},
        {true, true, true, "Please note that these trainers will be activated and added to your billing.",
         "Trainers have been activated successfully."},
        {true, false, false,
         "Please note that this trainer will be immediately cut off and will not be able to train or manage users. "
         "You will not be charged for this trainer in your next billing.",
         "Trainer has been deactivated successfully."},
        {true, false, true,
         "Please note that these trainers will be immediately cut off and will not be able to train or manage users. "
         "You will not be charged for these trainers in your next billing.",
         "Trainers have been deactivated successfully."},
    };
    for (const auto& r : rows) {
        // Both texts take the same three flags in the same order, so one row checks that the
        // question and the later toast agree on who is meant and how many.
        EXPECT_EQ(ActivateOrgUserData::ConfirmText(r.trainers, r.activate, r.plural), r.confirm);
        EXPECT_EQ(ActivateOrgUserData::DoneText(r.trainers, r.activate, r.plural), r.done);
    }
}

TEST_F(ActivateOrgUserDataTest, TheCaptionFollowsTheTickedRows)
{
    Open();
    EXPECT_FALSE(UsersActivate()->IsInteractable()) << "nothing ticked";
    // Both members are active in the demo data, so the caption offers deactivation, in the plural
    // for two.
    Tick(page->users, {"usr-1001", "usr-1003"});
    EXPECT_TRUE(UsersActivate()->IsInteractable());
    EXPECT_EQ(UsersActivate()->Text(), "Deactivate users");
    // Tick adds to the earlier picks. Three members are now selected and usr-1004 is inactive,
    // which turns the caption to activation.
    Tick(page->users, {"usr-1004"});
    EXPECT_EQ(UsersActivate()->Text(), "Activate users");
    // Passing false unticks. Only usr-1004 is left, so the caption stays on activation but drops
    // to the singular.
    Tick(page->users, {"usr-1001", "usr-1003"}, false);
    EXPECT_EQ(UsersActivate()->Text(), "Activate user");
    page->users->SelectAllItems();  // clears the picks first
    page->users->SelectAllItems();
    Settle();
    EXPECT_TRUE(page->users->areAllSelected);
    // With everything selected the caption is plural and offers activation, although usr-1001 and
    // usr-1003 are active.
    EXPECT_EQ(UsersActivate()->Text(), "Activate users");
}

TEST_F(ActivateOrgUserDataTest, OneTrainerDeactivatedWithItsTexts)
{
    Open();
    ShowSection(OrgDashboardOrgSectionPage::Trainer);
    Tick(page->trainers, {"usr-2002"});
    // The button is kept in a variable because its caption is read again after the request, when
    // the same widget must have turned round.
    Button* button = Action(page->view.trainers, MembersActions::TrainerActivate);
    EXPECT_EQ(button->Text(), "Deactivate trainer");
    Press(button);
    // The wording itself is pinned by the rules test above. Here the flags matter: a trainer,
    // deactivation, one row.
    EXPECT_EQ(ConfirmText(), ActivateOrgUserData::ConfirmText(true, false, false));
    EXPECT_EQ(Confirm()->view.frame.submit->Text(), "AGREE");
    Shot("activate-trainer-confirmation");
    Agree();
    ASSERT_TRUE(Quiet());
    ASSERT_EQ(Sent("admin/UpdateUsersStatus").size(), 1u);
    // The query is the new status, the ticked ids, exclude=False and then the table's filters. The
    // filter string brings its own leading "&", so it is appended without a separator.
    EXPECT_EQ(Sent("admin/UpdateUsersStatus")[0].rawQuery,
              "NewCurStatus=1&Users=usr-2002&exclude=False" + page->trainers->GetFiltersAPIParameters().toStdString());
    EXPECT_EQ(ToastTexts().back(), "Trainer has been deactivated successfully.");
    EXPECT_TRUE(page->trainers->IsIDSelected("usr-2002")) << "the selection stays";
    // The deactivated trainer is still listed, so the refetch can update the selected row instead
    // of dropping it.
    EXPECT_EQ(page->trainers->pageItems.size(), 3u);
    // The refetched row's status reaches the selection: the action turns and deletion opens.
    EXPECT_EQ(button->Text(), "Activate trainer");
    // Deletion is closed to active trainers, so it opens once the selected row carries the new
    // status.
    EXPECT_TRUE(Action(page->view.trainers, MembersActions::TrainerDelete)->IsInteractable());
}

TEST_F(ActivateOrgUserDataTest, AllSelectedActsOnExactlyTheListedMembersOfTenThousand)
{
    Serve(10000);
    Open();
    ShowSection(OrgDashboardOrgSectionPage::Enduser, TablePreset{{"UserType", {"baseline"}}, {"Status", {"1"}}});
    // The preset's Status filter is sent as CurStatus, and ShowPending=0 joins it. This exact
    // string is expected again at the end of the PUT, so it is checked before anything is
    // selected.
    ASSERT_EQ(page->users->GetFiltersAPIParameters(), "&UserType=baseline&CurStatus=1&ShowPending=0");
    page->users->SelectAllItems();
    Settle();
    ASSERT_TRUE(page->users->areAllSelected);
    QStringList kept;
    // The first three listed rows are unticked while select-all is on, which makes them the
    // exclusion list. Their order matters because the query is compared as text with kept joined
    // by commas.
    for (int i = 0; i < 3; ++i) kept << page->users->pageItems[std::size_t(i)]->ID;
    Tick(page->users, kept, false);
    // The members and the number of fetches so far are recorded before the action. Opening the
    // page and filtering it have already caused reads, so later checks compare with these values
    // and not with zero.
    const std::vector<Json> before = Users();
    const std::size_t fetches = Sent("admin/GetUsers").size();

    Press(UsersActivate());
    EXPECT_EQ(ConfirmText(), "Please note that these users will be activated and added to your billing.");
    Shot("activate-users-all-selected");
    Agree();
    ASSERT_TRUE(Quiet());
    const auto puts = Sent("admin/UpdateUsersStatus");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].verb, "PUT");
    // With exclude=True the Users list names the members to leave alone, and the filters define
    // everyone else. CurStatus=1 in the filters is the status being looked for, while
    // NewCurStatus=0 is the one being set.
    EXPECT_EQ(puts[0].rawQuery, "NewCurStatus=0&Users=" + kept.join(',').toStdString() +
                                    "&exclude=True&UserType=baseline&CurStatus=1&ShowPending=0");
    // The new status travels in the body as a number as well as in the query.
    EXPECT_EQ(puts[0].body, R"({"NewCurStatus":0})");
    EXPECT_EQ(ToastTexts().back(), "Users have been activated successfully.");
    EXPECT_EQ(Sent("admin/GetUsers").size(), fetches + 1) << "the page is fetched again";

    // Exactly the matching members but the three kept changed.
    const std::vector<Json> after = Users();
    // The two snapshots are compared index by index below, so a different length has to end the
    // test first.
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const std::string id = before[i]["Instance"];
        // This repeats the table's filters on the raw rows: UserType=baseline, CurStatus=1, and no
        // invitations for ShowPending=0. It reads the old snapshot, because a changed row no
        // longer has status "1".
        const bool matched = before[i]["UserType"] == "baseline" && before[i]["CurStatus"] == "1" &&
                             !before[i].value("IsInvite", false);
        const bool selected = matched && !kept.contains(QString::fromStdString(id));
        // Rows outside the selection are compared with their own old status, so one member changed
        // by mistake fails under its id.
        EXPECT_EQ(after[i]["CurStatus"], selected ? Json("0") : before[i]["CurStatus"]) << id;
        // The bool adds 0 or 1, which counts the rows that had to change.
        changed += selected;
    }
    // Without this floor the loop would also pass if the filters matched nobody.
    EXPECT_GT(changed, 50);
}

TEST_F(ActivateOrgUserDataTest, AFailedRequestGetsTheRunnersToastThenItsOwnAndNoRefetch)
{
    Open();
    Tick(page->users, {"usr-1004"});
    // The fault is tied to the PUT on this one path, so the page's own GET requests do not use it
    // up.
    service.SetNextFault(RouteKey::Exact("PUT", "/api/admin/UpdateUsersStatus"), Fault::Status(500));
    const std::size_t fetches = Sent("admin/GetUsers").size();
    Press(UsersActivate());
    Agree();
    ASSERT_TRUE(Quiet());
    // The checks below read the last toast and the one before it. With fewer than two, size() - 2
    // would wrap round, so this has to be an ASSERT.
    ASSERT_GE(toasts.size(), 2u);
    EXPECT_EQ(toasts.back().text, "Something went wrong");
    EXPECT_EQ(toasts.back().level, ToastLevel::ERROR);
    EXPECT_EQ(toasts[toasts.size() - 2].level, ToastLevel::ERROR) << "the runner's own toast first";
    // A success adds one fetch of the page. After a failure the count must stand still.
    EXPECT_EQ(Sent("admin/GetUsers").size(), fetches);
}

TEST_F(ActivateOrgUserDataTest, ARefusalShowsTheServicesMessage)
{
    Open();
    Tick(page->users, {"usr-1004"});
    // The canned body reports the refusal in Result, and its Message has to reach the user word
    // for word as the last toast.
    Reply("PUT", "admin/UpdateUsersStatus", R"({"Data":"","Result":"Fail","Message":"Billing is locked."})");
    Press(UsersActivate());
    Agree();
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(ToastTexts().back(), "Billing is locked.");
}

TEST_F(ActivateOrgUserDataTest, CancellingSendsNothing)
{
    Open();
    Tick(page->users, {"usr-1004"});
    Press(UsersActivate());
    // This takes the place of Agree(). The selection and the caption must come out as they were,
    // so that the same action can be started again.
    Confirm()->CancelFlow(true);
    Settle();
    EXPECT_TRUE(Sent("admin/UpdateUsersStatus").empty());
    EXPECT_EQ(UsersActivate()->Text(), "Activate user");
    EXPECT_TRUE(page->users->IsIDSelected("usr-1004"));
}

TEST_F(ActivateOrgUserDataTest, TabReachesTheActionBarAndReturnPressesIt)
{
    Open();
    Tick(page->users, {"usr-1004"});
    // Qt's focus chain: from the export the next focusable widgets are the bar's buttons.
    QStringList chain;
    QWidget* at = page->view.users.exportButton;
    // The focus chain is a ring in Qt, so the walk is limited to eight focusable widgets. The
    // inner loop passes over widgets that do not accept focus by Tab and does not count them.
    for (int i = 0; i < 8 && at; ++i) {
        at = at->nextInFocusChain();
        while (at && !(at->focusPolicy() & Qt::TabFocus)) at = at->nextInFocusChain();
        // qobject_cast gives null for another widget type and for a null pointer, so such a stop
        // uses up one of the eight steps without adding a caption.
        if (auto* button = qobject_cast<Button*>(at)) chain << button->Text();
    }
    for (const char* caption : {"Activate user", "Assign trainer", "Move to group", "Delete"})
        EXPECT_TRUE(chain.contains(caption)) << caption << " in " << chain.join(", ").toStdString();

    UsersActivate()->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the event before it returns and does not take ownership, which is why the
    // key press can live on the stack.
    QCoreApplication::sendEvent(UsersActivate(), &press);
    Settle();
    ASSERT_TRUE(Confirm()->IsOpen());
    EXPECT_EQ(ConfirmText(), ActivateOrgUserData::ConfirmText(false, true, false));
}

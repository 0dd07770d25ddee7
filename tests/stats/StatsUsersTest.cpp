// The user picker against the fake service: every user loads once, a group's list comes by its
// own request, a failed one keeps the list shown, a late one for a group no longer open is
// dropped.
#include "stats/StatsUsers.h"

#include "core/net/APIUtils.h"
#include "stats/StatsDataStore.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "ui/hover/HoverStyling.h"

#include <atomic>

namespace {
// The three groups stand for three kinds of answer in the route below: g1 replies at once, g2 is
// held at the gate, and g3 has no branch of its own and so falls through to the error.
struct GroupsStore : StatsDataStore {
    std::optional<std::vector<OrgInfoGroup>> OrgGroups() const override
    {
        return std::vector<OrgInfoGroup>{{"g1", "Blue", ""}, {"g2", "Red", ""}, {"g3", "Broken", ""}};
    }
};

// Joins ready-made JSON objects into a success reply. The comma goes before each row but the
// first, so an empty list still gives a valid empty array.
std::string Users(std::initializer_list<const char*> rows)
{
    std::string out = R"({"Result":"Success","Message":"","Data":[)";
    bool first = true;
    for (const char* r : rows) {
        out += (first ? "" : ",") + std::string(r);
        first = false;
    }
    return out + "]}";
}

class StatsUsersTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // The group rows come from this store, so it is installed before the view is created.
        StatsDataStorePort::Install(std::make_shared<GroupsStore>());
        // One route serves both kinds of request, told apart by the Group value: without one it
        // returns every user and counts the call.
        service.SetRoute(RouteKey::Exact("GET", ApiPath("stats/GetUsersInGroup")), [this](const RecordedRequest& r) {
            const std::string group = r.QueryValue("Group");
            if (group.empty()) {
                ++allCalls;
                return FakeReply::Json(
                    Users({R"({"sVXoUserId":"u1","FirstName":"Riley","LastName":"Fox","fFinalBaseline":"9.8"})",
                           R"({"sVXoUserId":"u2","FirstName":"Sam","LastName":"Lee","fFinalBaseline":"10.2"})"}));
            }
            if (group == "g1")
                return FakeReply::Json(
                    Users({R"({"sVXoUserId":"u1","FirstName":"Riley","LastName":"Fox","fFinalBaseline":"9.8"})"}));
            if (group == "g2") {
                // The reply waits here until the test opens the gate, so a test can let another
                // group's reply overtake it.
                gate.Pass();
                return FakeReply::Json(
                    Users({R"({"sVXoUserId":"u2","FirstName":"Sam","LastName":"Lee","fFinalBaseline":"10.2"})"}));
            }
            return FakeReply::Json(R"({"Message":"down"})", 500);
        });
        StartDataManager();
        data->SetAuthUserData(Auth("usr-1", "ORG_SUADMIN", "token-1"));
        host = new QWidget(CurrentScene().View());
        // Hidden while the picker is built, so that it is first shown when complete.
        host->hide();
        users = StatsUsersView::Create(host);
        host->show();
        Step();
        // Tests start with every user loaded, so searching and opening All Users need no further
        // waiting.
        ASSERT_TRUE(Pump([&] { return users->selection.HasAllUsers(); }));
    }
    void TearDown() override
    {
        // The port is shared by the whole process, so the store must not stay behind for the next
        // test.
        StatsDataStorePort::Reset();
        DataFixture::TearDown();
    }
    QStringList Rows() const
    {
        QStringList out;
        for (int i = 0; i < users->view.UserRows.Count(); ++i) out << users->view.UserRows.At(i)->name->Text();
        return out;
    }
    // Presses the row's button as a click would. Row 0 is All Users, then come g1, g2 and g3 in
    // the store's order.
    void OpenGroup(int row) { users->view.GroupRows.At(row)->button->onClick.Invoke(); }

    QWidget* host = nullptr;
    StatsUsers* users = nullptr;
    // Counted in the service's handler and read by the test. The handler can block at the gate
    // while the test goes on, so the two run on different threads and the counter is atomic.
    std::atomic<int> allCalls = 0;
};

TEST_F(StatsUsersTest, ListsTheGroupsAndEachGroupsUsers)
{
    QStringList groups;
    // All Users is put ahead of the three groups from the store.
    for (int i = 0; i < users->view.GroupRows.Count(); ++i) groups << users->view.GroupRows.At(i)->name->Text();
    EXPECT_EQ(groups, QStringList({"All Users", "Blue", "Red", "Broken"}));
    EXPECT_EQ(users->view.SelectedUsersCount->Text(), " 0 USERS SELECTED • 10 LEFT");

    // This list was loaded in SetUp, so its rows can be read at once; a real group shows the
    // loader until its own reply is in.
    OpenGroup(0);
    EXPECT_EQ(Rows(), QStringList({"ALL", "Sam Lee", "Riley Fox"}));  // 10.2 above 9.8
    OpenGroup(1);
    EXPECT_FALSE(users->view.UserListLoader->isHidden());
    ASSERT_TRUE(Pump([&] { return users->view.UserListLoader->isHidden(); }));
    EXPECT_EQ(Rows(), QStringList({"ALL", "Riley Fox"}));

    // Row 0 is ALL, so row 1 is Riley. Picking a user disables that user's row and leaves ALL open
    // to picking.
    users->ClickUserRow(1);
    EXPECT_EQ(users->view.SelectedUsersCount->Text(), " 1 USERS SELECTED • 9 LEFT");
    EXPECT_TRUE(users->view.UserRows.At(1)->styling->IsDisabled()) << "picked";
    EXPECT_FALSE(users->view.UserRows.At(0)->styling->IsDisabled());
    users->Apply();
    EXPECT_EQ(users->GetAppliedUsersForAPI(), "&Users=u1");
    EXPECT_EQ(allCalls, 1);  // kept for the page's life
    host->show();
    StepFrames(2);
    EXPECT_EQ(allCalls, 1);
}

TEST_F(StatsUsersTest, AFailedGroupHidesTheLoaderAndKeepsTheList)
{
    OpenGroup(1);
    // Blue's list has to be in before the failing group is opened, because it is the list that
    // must survive.
    ASSERT_TRUE(Pump([&] { return users->view.UserListLoader->isHidden(); }));
    OpenGroup(3);
    ASSERT_TRUE(Pump([&] { return users->view.UserListLoader->isHidden(); }));
    EXPECT_EQ(Rows(), QStringList({"ALL", "Riley Fox"}));
    // The kept rows still pick what they show: the group listed is the open one again.
    EXPECT_EQ(users->selection.CurrentGroupInstance, "g1");
    EXPECT_TRUE(users->view.GroupRows.At(1)->styling->IsForced());
    EXPECT_FALSE(users->view.GroupRows.At(3)->styling->IsForced());
    // ALL picks the open group. Had g3 stayed open after its failure, this click would pick Broken
    // while Blue's users are on show.
    users->ClickUserRow(0);
    EXPECT_EQ(users->selection.Chips(), QStringList({"Blue"}));
    users->ClickUserRow(1);
    EXPECT_EQ(users->selection.Chips(), QStringList({"Riley Fox"}));
}

TEST_F(StatsUsersTest, RowsShowPickedEntriesDisabledAndTheOpenGroupHovered)
{
    // The rows are looked up again at each call, so no styling pointer is held while the lists are
    // refilled.
    auto group = [&](int i) { return users->view.GroupRows.At(i)->styling.data(); };
    auto user = [&](int i) { return users->view.UserRows.At(i)->styling.data(); };
    for (int i = 0; i < users->view.GroupRows.Count(); ++i) EXPECT_FALSE(group(i)->IsForced()) << i;
    OpenGroup(0);
    EXPECT_TRUE(group(0)->IsForced());
    // This picks the group and no single user, so the user rows under it stay enabled.
    users->ClickUserRow(0);  // ALL of All Users
    EXPECT_TRUE(user(0)->IsDisabled());
    EXPECT_FALSE(user(1)->IsDisabled());
    users->ClickUserRow(2);  // Riley: the groups go, ALL is enabled again
    EXPECT_FALSE(user(0)->IsDisabled());
    EXPECT_TRUE(user(2)->IsDisabled());
    // A disabled row keeps its look under the pointer.
    user(2)->OnPointerEnter({});
    EXPECT_EQ(user(2)->GraphicsToTransition[0].CurrentState, HoverState::Disabled);
    // Removing the chip has to reach the row as well, or the user could not be picked again from
    // the list.
    users->view.Chips.At(0)->remove->onClick.Invoke();
    EXPECT_FALSE(user(2)->IsDisabled());

    // The forced look moves with the open group, so the row opened before must let go of it.
    OpenGroup(1);
    EXPECT_FALSE(group(0)->IsForced());
    EXPECT_TRUE(group(1)->IsForced());
    // Showing the panel again releases the opened row and hides the user pane.
    host->hide();
    Step();
    host->show();
    Step();
    EXPECT_FALSE(group(1)->IsForced());
    EXPECT_TRUE(users->view.SelectUsersPane->isHidden());
}

TEST_F(StatsUsersTest, OpeningAGroupLaysThePanelOutForThePaneAtOnce)
{
    host->resize(host->sizeHint());
    // The height with no group opened yet, to compare with the height right after the click.
    const int before = users->view.SelectUsersPane->height();
    OpenGroup(0);
    // Laid out in the same frame: the pane has its rows' height before any event runs.
    EXPECT_GT(users->view.SelectUsersPane->height(), before);
    EXPECT_GT(users->view.UserRows.At(2)->button->height(), 0);
    // The rows filled after it are placed at the frame's end.
    StepFrames(1);
    // Measured in the host's coordinates. Rows not yet placed could share one position, so row 2
    // must start lower than row 1.
    const auto top = [&](int i) { return users->view.UserRows.At(i)->button->mapTo(host, QPoint()).y(); };
    EXPECT_GT(top(2), top(1));
}

TEST_F(StatsUsersTest, ALateReplyForAnotherGroupIsDropped)
{
    OpenGroup(2);  // held at the service
    // Opened while Red's request is still waiting, so Blue becomes the open group and its reply
    // arrives first.
    OpenGroup(1);
    ASSERT_TRUE(Pump([&] { return users->view.UserListLoader->isHidden(); }));
    EXPECT_EQ(Rows(), QStringList({"ALL", "Riley Fox"}));
    gate.Open();
    // No running call means Red's reply has arrived; the extra frames give its handler time to
    // run. If the reply were not dropped, Sam Lee would replace Riley Fox in the rows.
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0; }));
    StepFrames(5);
    EXPECT_EQ(Rows(), QStringList({"ALL", "Riley Fox"}));
    EXPECT_EQ(users->selection.CurrentGroupInstance, "g1");
}

TEST_F(StatsUsersTest, SearchPicksAUserAndEmptiesTheField)
{
    users->view.SearchUserField->SetText("y f");
    EXPECT_FALSE(users->view.Suggestions->isHidden());
    ASSERT_EQ(users->view.SuggestionRows.Count(), 1);
    EXPECT_EQ(users->view.SuggestionRows.At(0)->name->Text(), "Riley Fox");
    // The pick also empties the field, and the suggestions go with the text that brought them up.
    users->ClickSuggestion(0);
    EXPECT_TRUE(users->view.Suggestions->isHidden());
    EXPECT_EQ(users->view.SearchUserField->Text(), "");
    EXPECT_EQ(users->selection.Chips(), QStringList({"Riley Fox"}));
    users->view.Chips.At(0)->remove->onClick.Invoke();
    EXPECT_TRUE(users->selection.Chips().isEmpty());
}
}

namespace {
TEST_F(StatsUsersTest, TheSortMenuSortsTheOpenGroupAndKeepsTheSortForTheNext)
{
    // The list opens from high to low, with Sam's 10.2 above Riley's 9.8, so sorting by name
    // visibly turns it round.
    OpenGroup(0);
    EXPECT_TRUE(users->view.SortMenu->isHidden());
    users->view.SortHeader->onClick.Invoke();
    EXPECT_FALSE(users->view.SortMenu->isHidden());
    users->view.SortButtons[2]->onClick.Invoke();  // A to Z
    EXPECT_TRUE(users->view.SortMenu->isHidden());
    EXPECT_EQ(users->view.SortLabel->Text(), "A TO Z");
    EXPECT_EQ(Rows(), QStringList({"ALL", "Riley Fox", "Sam Lee"}));
    users->view.SortHeader->onClick.Invoke();
    users->view.SortButtons[1]->onClick.Invoke();  // low to high
    EXPECT_EQ(Rows(), QStringList({"ALL", "Riley Fox", "Sam Lee"})) << "9.8 below 10.2";
    // Button 0 sorts from high to low. It is pressed without opening the menu first, since its
    // action does not depend on the menu being visible.
    users->view.SortButtons[0]->onClick.Invoke();
    EXPECT_EQ(Rows(), QStringList({"ALL", "Sam Lee", "Riley Fox"}));
    EXPECT_EQ(users->view.SortLabel->Text(), "HIGH TO LOW");
}
}

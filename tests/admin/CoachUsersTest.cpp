// The coach's referred-users table against the demo network of the fake service, over real
// HTTP: pages cut on the device, the search as typed, a row's selection and its milestones,
// the shared-milestone filter, failed loads; and the page cutting on its own.
#include "admin/coach/CoachMilestoneItem.h"
#include "admin/coach/CoachUserPages.h"
#include "admin/coach/CoachUsersScreen.h"
#include "admin/coach/TableCoachUsers.h"
#include "core/net/APIUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Toggle.h"
#include "tests/admin/ShotOnRequest.h"
#include "tests/core/data/DataFixture.h"

#include <QApplication>
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoCoach.h"
#include "ui/paging/ListPageSelector.h"

namespace {
// Drops the colour and bold tags so a title or milestone text can be compared as the words a user
// reads. Where the colour matters, a test reads Text() instead.
QString Plain(const Label* label)
{
    return RichText::ToPlain(label->Text());
}

// Counts back from the current date, so wording such as "Yesterday" and the bucket limits hold on
// whatever day the tests run. The time is fixed at noon.
QString Day(int daysAgo)
{
    return QDate::currentDate().addDays(-daysAgo).toString("yyyy-MM-dd") + "T12:00:00";
}
}

class CoachUsersTest : public DataFixture {
protected:
    // Tests that use host, table or the helpers below call this first, as both pointers are null
    // until then. The demo routes are in place before the data manager starts, and the table is
    // built with pages of ten rows.
    void Open()
    {
        DemoCoach::Install(service);
        StartDataManager();
        data->AccessToken = "token-1";
        QWidget* view = CurrentScene().View();
        view->window()->resize(1200, 800);
        host = new QWidget(view);
        host->resize(1200, 800);
        table = CoachUsersScreen::Build(host, 10);
        host->show();
        view->window()->show();
        Step();
        table->Init();
        // The list comes over HTTP, so the test pumps until the table is initialised and no longer
        // fetching. The row checks in the tests rely on both.
        ASSERT_TRUE(Pump([&] { return table->isInit && !table->isFetchingItems; }));
    }
    // Reads the rows on the current page, not the whole list, so its size is the row count of that
    // page.
    QStringList Names() const
    {
        QStringList names;
        for (const auto& row : table->_tableCoachItems)
            names << row->Data->UserData.FirstName + " " + row->Data->UserData.LastName;
        return names;
    }
    void Type(const QString& text) { table->SearchField->SetText(text); }
    std::vector<CoachMilestoneItem*> Entries() const { return table->ShownMilestoneItems(); }
    // Gives null when no shown entry has the id, so a test asserts the result before using it
    // several times. Entries without milestone data are passed over.
    CoachMilestoneItem* EntryOf(const QString& id)
    {
        for (CoachMilestoneItem* e : Entries())
            if (e->MilestoneData && e->MilestoneData->Id == id) return e;
        return nullptr;
    }
    std::vector<RowRenderStyle> Styles() const
    {
        std::vector<RowRenderStyle> styles;
        for (const auto& row : table->_tableCoachItems) styles.push_back(row->Style());
        return styles;
    }

    void Shot(const QString& stem)
    {
        ShotOnRequest(host->window(), stem, [this] { StepFrames(1); });
    }

    QWidget* host = nullptr;
    TableCoachUsers* table = nullptr;
};

TEST_F(CoachUsersTest, TwentyThreeListedUsersMakeThreePagesOfTenTenAndThree)
{
    Open();
    // The count is taken here and again at the end of the test. It must still be one after the
    // page changes, which shows that they send nothing.
    ASSERT_EQ(service.Log().ForPath(ApiPath("Coach/GetUsers")).size(), 1u);
    EXPECT_EQ(table->totalItems, 23) << "the two baseline-only users are not listed";
    EXPECT_EQ(table->Pagination->TotalPages, 3);
    EXPECT_EQ(Names().size(), 10);
    EXPECT_EQ(table->_tableCoachItems[0]->ID->Text(), "1.");
    EXPECT_EQ(table->SearchField->onEndEdit.ListenerCount(), 0) << "only the per-keystroke search remains";
    // Goes to the short last page and then back to a full one, so the row count has to shrink from
    // ten to three and grow again.
    const std::pair<int, int> pages[] = {{2, 10}, {3, 3}, {1, 10}};
    for (const auto& [page, rows] : pages) {
        table->Pagination->SetPage(page);
        EXPECT_EQ(Names().size(), rows) << "page " << page;
    }
    table->Pagination->SetPage(3);
    // Row numbers run on across pages: two full pages of ten come before, so the first row of page
    // 3 is number 21.
    EXPECT_EQ(table->_tableCoachItems[0]->ID->Text(), "21.");
    EXPECT_FALSE(Names().contains("Max Ortiz"));
    EXPECT_TRUE(table->LoadingIcon->isHidden());
    EXPECT_TRUE(table->_noUsers->isHidden());
    // Everything after the load is computed on the device.
    EXPECT_EQ(service.Log().ForPath(ApiPath("Coach/GetUsers")).size(), 1u);
}

TEST_F(CoachUsersTest, TheSearchRunsOnEveryKeystrokeAsTypedInAnyCase)
{
    Open();
    // Starting on page 3 matters: the cases below give three names at most, which is one page, so
    // the table has to move back to page 1 by itself.
    table->Pagination->SetPage(3);
    struct Case {
        const char* typed;
        QStringList names;
    };
    // The text is looked for in first and last name joined by a space. "an" is found in Joanna,
    // Anton and Anders; " an" keeps its leading space and so fits only "Lee Anders"; "a smith"
    // runs across the gap in "Joanna Smith".
    const Case cases[] = {
        {"an", {"Joanna Smith", "Anton Ruiz", "Lee Anders"}},
        {"AN", {"Joanna Smith", "Anton Ruiz", "Lee Anders"}},
        {" an", {"Lee Anders"}},
        {"a smith", {"Joanna Smith"}},
        {"nobody", {}},
    };
    for (const Case& c : cases) {
        Type(c.typed);
        EXPECT_EQ(Names(), c.names) << c.typed;
        EXPECT_EQ(table->Pagination->CurrentPage, 1) << "a shorter result moves to its last page: " << c.typed;
        // The empty-list notice shows exactly when no name is left, so its hidden state is the
        // opposite of the list being empty.
        EXPECT_EQ(table->_noUsers->isHidden(), !c.names.isEmpty()) << c.typed;
    }
    Type("");
    EXPECT_EQ(table->totalItems, 23);
}

TEST_F(CoachUsersTest, ASelectedRowBlursTheOthersAndListsItsMilestonesNewestFirst)
{
    Open();
    EXPECT_EQ(Plain(table->_milestoneTitle), "Recent Milestones");
    EXPECT_TRUE(table->_milestoneBackButton->isHidden());
    // Selection goes through the row's toggle. Switching it on restyles all rows on the page and
    // swaps the milestone panel from the recent list to this user's own.
    table->_tableCoachItems[0]->Toggle->SetIsOn(true);  // Joanna Smith
    const std::vector<RowRenderStyle> styles = Styles();
    EXPECT_EQ(styles[0], RowRenderStyle::Focused);
    for (std::size_t i = 1; i < styles.size(); ++i) EXPECT_EQ(styles[i], RowRenderStyle::Blurred) << i;
    EXPECT_EQ(Plain(table->_milestoneTitle), "Joanna Smith's Milestones");
    EXPECT_FALSE(table->_milestoneBackButton->isHidden());
    QStringList labels, dates;
    for (CoachMilestoneItem* e : Entries()) {
        labels << Plain(e->_label);
        dates << e->_date->Text();
        // Entries in a single user's list are there to be read, so their toggles cannot be used.
        // Filtering is offered in the recent list alone, and there for shared milestones.
        EXPECT_FALSE(e->Toggle->Interactable());
    }
    EXPECT_EQ(labels, QStringList({"Joanna Smith has achieved an improvement rate of 12.5%",
                                   "Joanna Smith has completed their 1st session",
                                   "Joanna Smith has signed up using your referral link!",
                                   "Joanna Smith has achieved 5 sessions"}))
        << "newest first, the unparsable date last";
    EXPECT_EQ(dates[0], "Yesterday");
    EXPECT_EQ(dates[1], "4 days ago");
    Shot("coach-user-milestones");

    // Another row takes the selection over.
    table->_tableCoachItems[2]->Toggle->SetIsOn(true);
    // The test never switches the first row off itself: selecting the third row has to do it, as
    // one row at most is selected.
    EXPECT_FALSE(table->_tableCoachItems[0]->Toggle->IsOn());
    EXPECT_EQ(Styles()[2], RowRenderStyle::Focused);
    EXPECT_EQ(Plain(table->_milestoneTitle), "Lee Anders's Milestones");

    // Typing drops the selection.
    Type("e");
    EXPECT_EQ(Plain(table->_milestoneTitle), "Recent Milestones");
    // Without a selection the rows return to Neutral. Blurred is kept for the rows beside a
    // focused one.
    for (RowRenderStyle s : Styles()) EXPECT_EQ(s, RowRenderStyle::Neutral);

    // The back button too.
    table->_tableCoachItems[1]->Toggle->SetIsOn(true);
    // Makes sure the selection took effect first. Otherwise the title check after the back button
    // would also pass if the button had done nothing.
    ASSERT_NE(Plain(table->_milestoneTitle), "Recent Milestones");
    table->_milestoneBackButton->onClick.Invoke();
    EXPECT_EQ(Plain(table->_milestoneTitle), "Recent Milestones");
    EXPECT_FALSE(table->_tableCoachItems[1]->Toggle->IsOn());
}

TEST_F(CoachUsersTest, ASeveralUserMilestoneFiltersTheRowsAOneUserOneCannotBeTicked)
{
    Open();
    Shot("coach-recent-milestones");
    CoachMilestoneItem* lone = EntryOf("session_inactivity");
    ASSERT_TRUE(lone);
    EXPECT_FALSE(lone->Toggle->Interactable());
    // Compares the raw text rather than Plain(), so the colour is checked too: #FF5C47 for
    // inactivity here and #6EF2AB for the signup below. The name goes through RichText::Literal on
    // its way into the markup.
    EXPECT_EQ(lone->_label->Text(), "<color=#FF5C47><b>" + RichText::Literal("Tom Hill") + "</b></color> has been inactive for 3 days");
    EXPECT_EQ(lone->_date->Text(), "Today");
    EXPECT_EQ(EntryOf("new_signup_baseline")->_label->Text(),
              "<color=#6EF2AB><b>" + RichText::Literal("Max Ortiz") + "</b></color> has signed up for a free attention test using your referral link!");
    CoachMilestoneItem* shared = EntryOf("complete_session");
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->Toggle->Interactable());
    // The number has a label of its own, which is why the text beside it starts with "users have".
    // The four agrees with the four names the filter leaves below.
    EXPECT_EQ(shared->_multiUserCount->Text(), "4");
    EXPECT_EQ(shared->_label->Text(), "users have completed their 1st session");

    shared->Toggle->SetIsOn(true);
    EXPECT_EQ(Names(), QStringList({"Joanna Smith", "Anton Ruiz", "Lee Anders", "Kim Park"}));
    // While the filter is on, the status heading carries the milestone's text and the status cells
    // carry its date for that user. Joanna's "4 days ago" is the date of her first session in her
    // own list.
    EXPECT_EQ(table->_statusFilter->Text(), "users have completed their 1st session");
    EXPECT_FALSE(table->_clearMilestoneFilterButton->isHidden());
    EXPECT_EQ(table->_tableCoachItems[0]->_statusText->Text(), "4 days ago");
    EXPECT_FALSE(table->_tableCoachItems[0]->_statusIconLeft->isHidden());
    EXPECT_TRUE(table->_tableCoachItems[0]->_statusIconRight->isHidden());
    Shot("coach-milestone-filter");

    // Ticking another shared one moves the filter; "12.5" matches its own milestones' value.
    EntryOf("improvement_rate")->Toggle->SetIsOn(true);
    EXPECT_FALSE(EntryOf("complete_session")->Toggle->IsOn());
    // Otto Kurz was not among the four rows of the previous filter, so the new filter replaces the
    // old one and does not narrow its result.
    EXPECT_EQ(Names(), QStringList({"Joanna Smith", "Otto Kurz"}));
    EXPECT_EQ(table->_statusFilter->Text(), "users have achieved an improvement rate of 12.5%");

    // Clearing undoes all the filter's traces: the full count of 23, the "Status" heading, the
    // clear button and the icon in the rows.
    table->_clearMilestoneFilterButton->onClick.Invoke();
    EXPECT_EQ(table->totalItems, 23);
    EXPECT_EQ(table->_statusFilter->Text(), "Status");
    EXPECT_TRUE(table->_clearMilestoneFilterButton->isHidden());
    EXPECT_TRUE(table->_tableCoachItems[0]->_statusIconLeft->isHidden());
}

TEST_F(CoachUsersTest, AFailedLoadLeavesTheTableEmptyAndUninitialised)
{
    struct Case {
        const char* behaviour;
        Fault fault;
        QStringList toasts;
    };
    // The second reply is well-formed and reports the failure in its Result field, and it must
    // bring no toast. A 500 status and JSON that breaks off both bring the general text followed
    // by the list's own, in that order.
    const Case cases[] = {
        {"500", Fault::Status(500), {"Oops, something went wrong. Please try again later.", "Error fetching list of users"}},
        {"Fail", Fault::Status(200, R"({"Data":null,"Result":"Fail","Message":"no"})"), {}},
        {"not JSON", Fault::Status(200, "{\"Data\":"), {"Oops, something went wrong. Please try again later.", "Error fetching list of users"}},
    };
    DemoCoach::Install(service);
    StartDataManager();
    data->AccessToken = "token-1";
    for (const Case& c : cases) {
        toasts.clear();
        // A new screen for each case, deleted at the end of the loop, so the empty list and the
        // unset isInit cannot be left over from the case before.
        auto* h = new QWidget(CurrentScene().View());
        TableCoachUsers* t = CoachUsersScreen::Build(h);
        h->show();
        Step();
        // Set after the screen is built and right before Init(), so that the load started by
        // Init() is the request that meets the fault.
        service.SetNextFault(RouteKey::Exact("GET", "/api/Coach/GetUsers"), c.fault);
        t->Init();
        // Checked before any pumping, while the load is still under way. The icon has to go away
        // after a failure as well.
        EXPECT_FALSE(t->LoadingIcon->isHidden()) << c.behaviour;
        ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0 && t->LoadingIcon->isHidden(); })) << c.behaviour;
        // Two more frames give a late toast time to appear before the texts are collected and
        // compared as a whole list.
        StepFrames(2);
        EXPECT_FALSE(t->isInit) << c.behaviour;
        EXPECT_TRUE(t->pageItems.empty()) << c.behaviour;
        QStringList shown;
        for (const Toast& toast : toasts) shown << toast.text;
        EXPECT_EQ(shown, c.toasts) << c.behaviour;
        delete h;
    }
}

// Runs without the fixture: CoachUserPages works on plain values, so no service, data manager or
// widget is needed.
TEST(CoachUserPages, PagesFilterAndOrder)
{
    auto user = [](QString id, QString first, bool baseline = false, std::vector<CoachUserMilestone> ms = {}) {
        CoachUser u;
        u.Instance = id;
        u.FirstName = first;
        u.LastName = "Doe";
        u.Baseline = baseline;
        u.Milestones = std::move(ms);
        return u;
    };
    std::vector<CoachUser> users;
    for (int i = 0; i < 25; ++i) users.push_back(user(QString::number(i), "U" + QString::number(i)));
    // 25 users in pages of ten make three pages, the last holding 25 - 20 = 5.
    EXPECT_EQ(CoachUserPages::Cut(users, {}, nullptr, 3, 10).users.size(), 5u);
    EXPECT_EQ(CoachUserPages::Cut(users, {}, nullptr, 3, 10).pages, 3);
    users.resize(9);
    EXPECT_EQ(CoachUserPages::Cut(users, {}, nullptr, 1, 10).pages, 1);
    // A page past the end comes back empty and is not moved to the last page: nine users fill page
    // 1, so page 2 has none.
    EXPECT_EQ(CoachUserPages::Cut(users, {}, nullptr, 2, 10).users.size(), 0u);

    // The filter needs both: listed in the shared milestone and an own one of its Id and Value.
    const CoachUserMilestone one{"complete_session", "positive", "1", "2025-01-01"};
    const CoachUserMilestone five{"complete_session", "positive", "5", "2025-01-01"};
    const std::vector<CoachUser> network{user("a", "Ann", false, {one}), user("b", "Ben", false, {five}),
                                         user("c", "Cy", false, {one}), user("d", "Di", true, {one})};
    // b, c and d each miss exactly one condition, so dropping any single check in the filter would
    // let a second user through.
    CoachMilestone filter{"complete_session", "positive", "1", {{"a", "", "", ""}, {"b", "", "", ""}, {"d", "", "", ""}}};
    const CoachUserPages::Page page = CoachUserPages::Cut(network, {}, &filter, 1, 10);
    ASSERT_EQ(page.users.size(), 1u);
    EXPECT_EQ(page.users[0]->Instance, "a") << "b's value differs, c is not listed, d is baseline-only";

    // Dated entries go from one day ago to three days ago. The two without a readable date come
    // after them and keep the order they were given in, x before w.
    const std::vector<CoachUserMilestone> sorted =
        CoachUserPages::Newest({{"x", "", "", "garbage"}, {"y", "", "", Day(3)}, {"z", "", "", Day(1)}, {"w", "", "", ""}});
    QStringList order;
    for (const auto& m : sorted) order << m.Id;
    EXPECT_EQ(order, QStringList({"z", "y", "x", "w"}));

    const QDate today = QDate::currentDate();
    // Tests both sides of each limit: 7 and 8 days, 14 and 15, 30 and 31. The upper day belongs to
    // the lower bucket, so day 7 is still 1. An empty or unreadable date gives 0.
    const std::pair<QString, int> buckets[] = {{"", 0}, {"soon", 0}, {Day(7), 1}, {Day(8), 2}, {Day(14), 2}, {Day(15), 3}, {Day(30), 3}, {Day(31), 4}};
    for (const auto& [date, bucket] : buckets) EXPECT_EQ(CoachUserPages::ActivityBucket(date, today), bucket) << date.toStdString();
}

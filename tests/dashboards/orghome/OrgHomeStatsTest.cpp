// The statistics block of the organisation home: the ring, the stat cards and the milestones,
// drawn from records and clicked.
#include "tests/dashboards/orghome/OrgHomeFixture.h"

#include "engine/widgets/RichText.h"

namespace {
// Feeds counts, stat records and milestones straight into the statistics block of an opened
// organisation page, then reads back the texts and presses the buttons. The tests share the page
// and pagesPort that OrgHomeFixture provides: the page must be opened before its homeStats is
// used, and the port records the table selections and popup requests that clicks cause. Data
// enters through SetTorusData for the ring and through Show for the cards and milestones. Calling
// Show again on the same page tests what a refresh keeps, hides or reuses.
class OrgHomeStatsTest : public OrgHomeFixture {};

TEST_F(OrgHomeStatsTest, TheRingByItsCounts)
{
    // The numbers a, i, ra, ri and p go to SetTorusData in this order. The title and subtitle are
    // compared only when the placeholder is expected, so the activity case leaves them empty.
    struct Case {
        const char* name;
        const char* role;
        bool mayAdd;
        int a, i, ra, ri, p;
        bool placeholder, clickable;
        QString title, subtitle, total;
    };
    // The placeholder depends on the four activity counts and not on the pending one: five pending
    // users still give it, with a total of 5. It can be clicked only when there are no users at
    // all and the signed-in user may add some. The last case has 3 + 0 + 1 + 0 = 4 users with
    // activity, so the ring itself shows, while the total text adds the 2 pending ones and reads
    // 6.
    const Case cases[] = {
        {"five pending", "ORG_SUADMIN", true, 0, 0, 0, 0, 5, true, false, "Time to start training!",
         "There are 5 users in your organization. As they train, you will see their activity here!", "5"},
        {"one pending", "ORG_SUADMIN", true, 0, 0, 0, 0, 1, true, false, "Time to start training!",
         "There is 1 user in your organization. As they train, you will see their activity here!", "1"},
        {"none, a trainer who may add", "ORG_ADMIN", true, 0, 0, 0, 0, 0, true, true, "Are you ready?",
         "There are no users in your organization.<br>Click here to invite some!", "0"},
        {"none, a trainer who may not add", "ORG_ADMIN", false, 0, 0, 0, 0, 0, true, false, "Are you ready?",
         "There are no users in your organization.", "0"},
        {"activity", "ORG_SUADMIN", true, 3, 0, 1, 0, 2, false, false, "", "", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sign-in comes before Open, so the page is opened for the role and the right to add
        // that the case names. The torus is then taken from the page anew in each round.
        SignIn("usr-2002", c.role, "Sam", c.mayAdd);
        ASSERT_TRUE(Open());
        OrgHomeTorus& torus = *page->homeStats->Torus;
        torus.SetTorusData(c.a, c.i, c.ra, c.ri, c.p);
        // isHidden reads the widget's own hide flag, so the result does not depend on whether its
        // window is on the screen.
        EXPECT_EQ(!torus.view.PlaceholderParent->isHidden(), c.placeholder);
        if (c.placeholder) {
            EXPECT_EQ(torus.view.PlaceholderButton->Interactable(), c.clickable);
            EXPECT_EQ(torus.view.PlaceholderTitle->Text(), c.title);
            EXPECT_EQ(torus.view.PlaceholderSubTitle->Text(), c.subtitle);
        }
        EXPECT_EQ(torus.view.TotalUsersCount->Text(), c.total);
        EXPECT_EQ(torus.view.ActiveUsersTxt->Text(), QStringLiteral("<b>%1</b> Active").arg(c.a));
        EXPECT_EQ(torus.view.PendingUsersCount->Text(), QStringLiteral("<b>%1</b> Pending Users").arg(c.p));
        EXPECT_EQ(*torus.view.Torus->Value("Active"), c.a);
        EXPECT_EQ(*torus.view.Torus->Value("RecentlyActive"), c.ra);
        // In the activity case the segments add up to 4, although the text in the middle says 6.
        EXPECT_EQ(torus.view.Torus->Total(), c.a + c.i + c.ra + c.ri) << "pending trainees have no segment";
    }
}

// One press must do two things: select the users section without filters, and ask once for the
// create popup. No SignIn is made here, so the fixture's own user has to be one who may add; the
// check of Interactable confirms that before the press.
TEST_F(OrgHomeStatsTest, ThePlaceholderOpensTheCreateUserPopupOnTheUsersTable)
{
    ASSERT_TRUE(Open());
    OrgHomeTorus& torus = *page->homeStats->Torus;
    torus.SetTorusData(0, 0, 0, 0, 0);
    ASSERT_TRUE(torus.view.PlaceholderButton->Interactable());
    torus.view.PlaceholderButton->Press();
    ASSERT_EQ(pagesPort->selections.size(), 1u);
    EXPECT_EQ(pagesPort->selections[0].section, OrgDashboardOrgSectionPage::Enduser);
    EXPECT_TRUE(pagesPort->selections[0].filters.empty());
    EXPECT_EQ(pagesPort->createUserPopups, 1);
}

TEST_F(OrgHomeStatsTest, CardsTakeTheirClickFromTheFirstMatchingLabelRule)
{
    ASSERT_TRUE(Open());
    GetOrgStatsResponseData data;
    // Four records meet three cards. The last one is dropped without a card, and its rule is
    // tested further down by calling CardFilters directly.
    data.OrgStats = {{"Seen in the LAST 30 DAYS", 4}, {"Average score", 3}, {"External users (remote)", 1},
                     {"Independent Billing Users", 9}};
    page->homeStats->Show(data);
    // This is a reference to the view's own list, so the checks after the second Show read the
    // cards as they are then.
    const auto& cards = page->homeStats->view.OrgStatCards;
    ASSERT_EQ(cards.size(), 3u) << "the fourth has no card";
    EXPECT_EQ(cards[0].value->Text(), "4");
    // The label goes through RichText::Literal, so characters of the service's text that look like
    // markup are shown as they are.
    EXPECT_EQ(cards[2].label->Text(), RichText::Literal("External users (remote)"));

    // Clearing first makes the count of 1 below stand for this press alone.
    pagesPort->selections.clear();
    cards[0].button->Press();
    ASSERT_EQ(pagesPort->selections.size(), 1u);
    // The 30-day card covers the three buckets 1, 2 and 3, the same keys that the active, recently
    // active and recently inactive buttons open one at a time. Pending (0) and inactive (4) stay
    // out.
    EXPECT_EQ(pagesPort->selections[0].filters, (OrgTableFilters{{"LastSessionDate", {"1", "2", "3"}}}));
    EXPECT_FALSE(cards[1].button->Interactable()) << "no rule: inert";
    EXPECT_TRUE(cards[1].tooltipMark->isHidden());
    cards[2].button->Press();
    EXPECT_EQ(pagesPort->selections.back().filters, (OrgTableFilters{{"UserType", {"external"}}, {"Status", {"0"}}}));
    EXPECT_FALSE(cards[2].tooltipMark->isHidden());
    EXPECT_EQ(cards[2].tooltip->Text, OrganizationHomeStats::ExternalTooltip);

    // With one record left, the first card is filled again and the others are hidden, not removed,
    // so the indexes into cards stay valid.
    data.OrgStats.resize(1);
    page->homeStats->Show(data);
    EXPECT_FALSE(cards[0].card->isHidden());
    EXPECT_TRUE(cards[1].card->isHidden()) << "fewer cards: the rest hide";

    // The label also contains "external", the word that begins the label of the third card above.
    // The result has no UserType filter, so the order of the rules decides and moving them would
    // change what such a card opens.
    EXPECT_EQ(*OrganizationHomeStats::CardFilters("organization paid users (external)"),
              (OrgTableFilters{{"IsB2B2C", {"0"}}, {"Status", {"0"}}}))
        << "the first rule wins";
    EXPECT_EQ(*OrganizationHomeStats::CardFilters("Independent Billing Users"),
              (OrgTableFilters{{"IsB2B2C", {"1"}}, {"Status", {"0"}}}));
}

TEST_F(OrgHomeStatsTest, TheCountButtonsOpenOneActivityBucket)
{
    ASSERT_TRUE(Open());
    pagesPort->selections.clear();
    const OrganizationHomeStatsView& v = page->homeStats->view;
    // The keys are the values of the LastSessionDate filter. Pending users have a key of their
    // own, "0", although they have no segment in the ring.
    const std::pair<Button*, QString> buttons[] = {{v.PendingUsers, "0"}, {v.ActiveUsers, "1"}, {v.RecentlyActiveUsers, "2"},
                                                   {v.RecentlyInactiveUsers, "3"}, {v.InactiveUsers, "4"}};
    for (const auto& [button, key] : buttons) {
        button->Press();
        EXPECT_EQ(pagesPort->selections.back().filters, (OrgTableFilters{{"LastSessionDate", {key}}}));
    }
    // Five presses leave five selections, so no button selects twice.
    EXPECT_EQ(pagesPort->selections.size(), 5u);
}

// The value is the raw text of the record: a plain count such as "25", a number and a unit joined
// by a comma such as "1,month", which the row shows as "1 month", or nothing.
CoachMilestone Milestone(const QString& id, const QString& value, std::vector<CoachMilestoneUser> users)
{
    CoachMilestone m;
    m.Id = id;
    m.Value = value;
    m.Users = std::move(users);
    return m;
}

TEST_F(OrgHomeStatsTest, MilestoneRowsNameTheOnlyUserAndFoldAndUnfold)
{
    ASSERT_TRUE(Open());
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The dates count back from the current day, so that "Today", "Yesterday" and "7 days ago"
    // stay right whenever the test runs.
    const auto day = [](int back) { return QDate::currentDate().addDays(-back).toString(Qt::ISODate) + "T12:00:00"; };
    GetOrgStatsResponseData data;
    data.RecentMilestones = {
        Milestone("complete_session", "25", {{"usr-1", "Ana", "<b>Lee</b>", day(0)}}),
        Milestone("session_inactivity", "1,month", {{"usr-2", "Bo", "Ray", day(1)}, {"usr-3", "Cy", "Tan", day(7)}}),
        Milestone("b2b2c_user_decline", "", {{"usr-4", "Di", "Fox", day(8)}}),
    };
    page->homeStats->Show(data);
    OrgHomeMilestones& list = *page->homeStats->Milestones;
    ASSERT_EQ(list.view.rows.Count(), 3);
    // A milestone with one user names that user in its sentence. The next row has two users, so it
    // speaks of "users" and shows the count 2.
    EXPECT_EQ(list.view.rows.At(0)->Text->Text(), RichText::Literal("Ana <b>Lee</b>") + " has achieved 25 sessions")
        << "a name from the service is text, not markup";
    EXPECT_EQ(list.view.rows.At(1)->Text->Text(), "users have been inactive for 1 month");
    EXPECT_EQ(list.view.rows.At(1)->Count->Text(), "2");

    list.view.rows.At(1)->ArrowBtn->Press();  // unfold B
    EXPECT_EQ(list.OpenRow, 1);
    ASSERT_EQ(list.view.subRows.Count(), 2);
    EXPECT_EQ(list.view.subRows.At(0)->Date->Text(), "Yesterday");
    EXPECT_EQ(list.view.subRows.At(1)->Date->Text(), "7 days ago");
    QWidget* rowsBox = list.view.rows.Container();
    // The list of users lives in the same layout as the rows and is moved to the place after the
    // open one. Its index must therefore be exactly one more than that row's.
    EXPECT_EQ(rowsBox->layout()->indexOf(list.view.SubRowList), rowsBox->layout()->indexOf(list.view.rows.RowWidget(1)) + 1)
        << "right below its row";
    EXPECT_TRUE(list.view.rows.At(1)->turned);

    // One list serves all rows, so opening row 0 while row 1 is open has to turn the old arrow
    // back and replace the two users with one.
    list.view.rows.At(0)->ArrowBtn->Press();  // A: B's arrow turns back
    EXPECT_EQ(list.OpenRow, 0);
    EXPECT_FALSE(list.view.rows.At(1)->turned);
    EXPECT_EQ(list.view.subRows.Count(), 1);
    EXPECT_EQ(list.view.subRows.At(0)->Date->Text(), "Today");
    EXPECT_FALSE(list.view.subRows.At(0)->DashboardButton->isHidden());
    // Pressing the open row's own arrow closes it, and OpenRow goes to -1, the value for no open
    // row.
    list.view.rows.At(0)->ArrowBtn->Press();  // A again folds it
    EXPECT_EQ(list.OpenRow, -1);
    EXPECT_TRUE(list.view.SubRowList->isHidden());

    list.view.rows.At(2)->ArrowBtn->Press();  // the decline
    ASSERT_EQ(list.view.subRows.Count(), 1);
    EXPECT_TRUE(list.view.subRows.At(0)->DashboardButton->isHidden()) << "a decline opens no dashboard";
    // This user's date lies 8 days back, just past the last day checked above as "7 days ago", so
    // the wording must differ.
    EXPECT_NE(list.view.subRows.At(0)->Date->Text(), "7 days ago");

    page->homeStats->Show(data);  // a refresh keeps the open row
    EXPECT_EQ(list.OpenRow, 2);
    EXPECT_FALSE(list.view.SubRowList->isHidden());
    // Made counts the rows ever created. Two calls of Show with three milestones would have made 6
    // without reuse.
    EXPECT_EQ(list.view.rows.Made(), 3) << "rows are reused";

    data.RecentMilestones.clear();
    page->homeStats->Show(data);
    EXPECT_FALSE(list.view.EmptyPlaceholder->isHidden());
    (void)today;
}
}

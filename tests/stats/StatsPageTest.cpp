// The statistics page against the demo routes: the three cards list the compared users, one
// panel opens at a time, Escape closes it, Return and the apply-all button apply, and the
// user picker's suggestions are reached with the arrows.
#include "tests/stats/StatsPageFixture.h"

#include <QMouseEvent>
#include <QWindow>

namespace {
using StatsPageTest = StatsPageFixture;

TEST_F(StatsPageTest, CardsListTheUsersHighestBaselineFirst)
{
    Open();
    for (const QPointer<StatsGraph>& graph : page->graphs) {
        ASSERT_EQ(graph->RenderedUsers.size(), 12u);
        EXPECT_EQ(graph->RenderedUsers.front().FirstName, "Riley") << "12.4";
        // Baselines must compare as numbers: as text, "9.8" would sort above both "10.2" and
        // "12.4".
        EXPECT_EQ(graph->RenderedUsers[2].FirstName, "Priya") << "10.2 above 9.8";
        EXPECT_EQ(graph->RenderedUsers[3].FirstName, "Jonas");
    }
    EXPECT_TRUE(page->view.Blocker->isHidden());
}

TEST_F(StatsPageTest, OnePanelAtATimeEscapeClosesReturnApplies)
{
    Open();
    page->view.FiltersButton->onClick.Invoke();
    EXPECT_FALSE(page->view.FiltersPanel->isHidden());
    page->view.UsersButton->onClick.Invoke();
    EXPECT_TRUE(page->view.FiltersPanel->isHidden());
    EXPECT_FALSE(page->view.UsersPanel->isHidden());
    Key(Qt::Key_Escape);
    EXPECT_TRUE(page->view.UsersPanel->isHidden());

    // Return applies the open panel: the graphs fetch again.
    const auto calls = [&] {
        return CountOf("Stats/CompareUsersSessions") + CountOf("Stats/CompareUsersBaseline") +
               CountOf("Stats/CompareUsersImprovement");
    };
    // Opening the page has already made requests of its own, so what follows is counted from here.
    const size_t before = calls();
    // The Return that pressed the focused Filters button opens the panel only.
    page->view.FiltersButton->onClick.Invoke();
    // No Step runs between the button's click and this key press, so both fall into the same step,
    // as they do when Return itself pressed the button. The page must not take that Return as an
    // apply.
    Key(Qt::Key_Return);
    EXPECT_FALSE(page->view.FiltersPanel->isHidden());
    // A fresh Return, with the panel already open, applies and closes it.
    Key(Qt::Key_Return);
    EXPECT_TRUE(page->view.FiltersPanel->isHidden());
    // One new request for each of the three graphs. They go out over time, so the count is pumped
    // for and not read at once.
    ASSERT_TRUE(Pump([&] { return calls() >= before + 3; })) << before << " " << calls();
    // So does the apply-all button, for every filter panel of the page.
    page->view.ApplyAllButton->onClick.Invoke();
    // Still measured from the first count: three requests from Return and three more from the
    // button.
    ASSERT_TRUE(Pump([&] { return calls() >= before + 6; }));
}

TEST_F(StatsPageTest, ArrowsReachTheSuggestionsAndReturnPicks)
{
    Open();
    page->view.UsersButton->onClick.Invoke();
    StatsUsers* users = page->users;
    // The search needs the full user list, which arrives by a reply after the panel opens.
    ASSERT_TRUE(Pump([&] { return users->selection.HasAllUsers(); }));
    // "Riley" alone doesn't contain this text, so the match has to run on past the first name into
    // what follows it.
    users->view.SearchUserField->SetText("y f");
    Step();
    // Fatal, because the steps below use the first suggestion row directly.
    ASSERT_GE(users->view.SuggestionRows.Count(), 1);
    users->view.SearchUserField->setFocus();
    Press(users->view.SearchUserField, Qt::Key_Down);
    EXPECT_EQ(users->FocusedSuggestion(), 0);
    // Sent to the row and not to the field, because after the Down the row is the one with the
    // focus. Going up from the first row leads back to the field, reported as -1.
    Press(users->view.SuggestionRows.At(0)->button, Qt::Key_Up);
    EXPECT_EQ(users->FocusedSuggestion(), -1) << "back in the field";
    Press(users->view.SearchUserField, Qt::Key_Down);
    Press(users->view.SuggestionRows.At(0)->button, Qt::Key_Return);
    ASSERT_EQ(users->selection.SelectedUsers.size(), 1u);
    EXPECT_EQ(users->selection.SelectedUsers[0].FirstName, "Riley");
    // The picker takes ten users at most, so one picked leaves nine. The leading space is part of
    // the expected text.
    EXPECT_EQ(users->view.SelectedUsersCount->Text(), " 1 USERS SELECTED • 9 LEFT");
    EXPECT_TRUE(users->view.SearchUserField->Text().isEmpty());

    // Picking a user changes the selection alone; the page's summary and the graphs follow when it
    // is applied.
    users->Apply();
    EXPECT_EQ(page->view.UsersSummary->Text(), "• 1 USER");
    // The list shrinks from twelve to one when the new reply arrives, hence the wait.
    ASSERT_TRUE(Pump([&] { return page->graphs[0]->RenderedUsers.size() == 1; }));
    EXPECT_EQ(page->graphs[0]->RenderedUsers[0].sVXoUserId, "usr-1006");
}

TEST_F(StatsPageTest, ACardsDownloadSavesItsReport)
{
    Open();
    page->graphs[2]->view.DownloadButton->onClick.Invoke();
    // Checked straight after the click, before any reply can be handled, so it sees the button
    // while the report is still pending.
    EXPECT_FALSE(page->graphs[2]->view.DownloadButton->Interactable()) << "waits for the report";
    ASSERT_TRUE(Pump([&] { return page->graphs[2]->view.DownloadButton->Interactable(); }));
    // HOME is this test's own temporary folder, so the one file found must come from this
    // download.
    const QStringList files = QDir(home.path() + "/Downloads").entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith("VXO-Improvement-"));
    EXPECT_TRUE(page->graphs[2]->view.DownloadLoader->isHidden());
}

TEST_F(StatsPageTest, DemoDataBehindTheBlocker)
{
    store->fake = true;
    // Open isn't used here, as it waits for twelve users per graph and the demo data has five.
    host = new QWidget(CurrentScene().View());
    host->hide();
    page = StatsPageView::Create(host);
    Show();
    EXPECT_FALSE(page->view.Blocker->isHidden());
    EXPECT_FALSE(page->view.Notice->isHidden());
    ASSERT_TRUE(Pump([&] { return page->graphs[0]->RenderedUsers.size() == 5; })) << "the demo's five users";
    // The list is already filled at this point, so zero requests on the three routes show that the
    // demo data didn't come from the service.
    EXPECT_EQ(CountOf("Stats/CompareUsersSessions"), 0u);
    EXPECT_EQ(CountOf("Stats/CompareUsersBaseline"), 0u);
    EXPECT_EQ(CountOf("Stats/CompareUsersImprovement"), 0u);
}

TEST_F(StatsPageTest, TrainersSeeTheirOnlyGroupAsTheListTitle)
{
    struct Row {
        QString role;
        std::vector<OrgInfoGroup> groups;
        QString title;
    };
    // The group's own name needs both a single group and the ORG_ADMIN role. A second group, or
    // ORG_SUADMIN with one group, gives the general title.
    for (const Row& row : {Row{"ORG_ADMIN", {{"g1", "Blue", ""}}, "Blue"},
                           Row{"ORG_ADMIN", {{"g1", "Blue", ""}, {"g2", "Red", ""}}, "My Groups"},
                           Row{"ORG_SUADMIN", {{"g1", "Blue", ""}}, "My Groups"}}) {
        store->role = row.role;
        store->groups = row.groups;
        Open();
        page->view.UsersButton->onClick.Invoke();
        Step();
        EXPECT_EQ(page->users->view.GroupsListTitle->Text(), row.title) << row.role.toStdString();
        // Open makes a new host on each call, so the old page is removed before the next role is
        // tried.
        delete host;
    }
}

}

namespace {
// A press and release at the widget's middle, sent to its window as the pointer would.
void WindowClick(QWidget* target)
{
    QWidget* window = target->window();
    const QPointF at = target->mapTo(window, target->rect().center());
    const QPointF global = window->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent to the native window, so Qt itself looks for the widget under the point and honours
    // WA_TransparentForMouseEvents. An event sent straight to the target would skip that search
    // and reach the button regardless.
    QCoreApplication::sendEvent(window->windowHandle(), &press);
    // The last button argument is the state after the event: the left button is held during the
    // press and no button is after the release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &release);
    QCoreApplication::processEvents();
}

TEST_F(StatsPageTest, AClickBesideAnOpenPanelOnlyClosesIt)
{
    Open();
    QWidget* cards = page->view.Cards;
    for (Button* opener : {page->view.FiltersButton.data(), page->view.UsersButton.data()}) {
        opener->onClick.Invoke();
        Step();
        // The cards let the pointer through: a click there reaches no row, only the closer.
        EXPECT_TRUE(cards->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Aimed at a download button because a click that got through would leave a trace: the
        // button would wait for its report and the service would count a request.
        WindowClick(page->graphs[0]->view.DownloadButton);
        Step();
        EXPECT_TRUE(page->view.FiltersPanel->isHidden());
        EXPECT_TRUE(page->view.UsersPanel->isHidden());
        EXPECT_TRUE(page->graphs[0]->view.DownloadButton->Interactable()) << "no report asked for";
        EXPECT_FALSE(cards->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the cards take clicks again";
    }
    // Counted once after both rounds, so it covers the click beside either panel.
    EXPECT_EQ(CountOf("report"), 0u);
}
}

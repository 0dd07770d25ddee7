// The user list every comparison graph shares: the stable sorts, toggles, hover, the one
// selected row, and that after a re-sort each row acts on its own user.
#include "stats/StatsGraph.h"
#include "ui/tooltips/TooltipHoverLabel.h"

#include "stats/StatsDataStore.h"
#include "tests/support/QStringPrinter.h"
#include "tests/ui/UiFixture.h"
#include "ui/theme/StatsPalette.h"

#include <QLocale>

namespace {
struct Store : StatsDataStore {
    bool superAdmin = false;
    bool offline = false;
    // Unset unless a test fills it, which is a different state from a set but empty list of
    // groups.
    std::optional<std::vector<OrgInfoGroup>> groups;
    QStringList opened;
    bool IsSuperAdmin() const override { return superAdmin; }
    bool IsOffline() const override { return offline; }
    std::optional<std::vector<OrgInfoGroup>> OrgGroups() const override { return groups; }
    void OpenUserDashboard(const QString& id) override { opened << id; }
};

// Records what the list asks of the drawing, by the user the row shows.
class RecordingGraph : public StatsGraph {
public:
    using StatsGraph::StatsGraph;
    QStringList calls;
    void OnToggleUser(bool toggle, int i) override
    {
        // The base acts first, so any call it makes into these overrides is logged ahead of this
        // one. The entry names the user the row shows once the base is done, with the flag as 1 or
        // 0.
        StatsGraph::OnToggleUser(toggle, i);
        calls << QString("toggle %1 %2").arg(RenderedUsers[std::size_t(i)].sVXoUserId).arg(toggle);
    }
    // Unlike its two neighbours it leaves the base out: a hover is logged and nothing is drawn.
    void OnHoverUser(bool hover, int i) override
    {
        calls << QString("hover %1 %2").arg(RenderedUsers[std::size_t(i)].sVXoUserId).arg(hover);
    }
    void OnUserClick(int i, bool dontCallChild) override
    {
        StatsGraph::OnUserClick(i, dontCallChild);
        calls << QString("click %1 %2").arg(RenderedUsers[std::size_t(i)].sVXoUserId).arg(dontCallChild);
    }
};

StatsGraph::SelectedUser U(const char* id, const char* first, float baseline)
{
    // The last name is the same X for everyone, so name sorts are decided by the first name and a
    // row reads, for example, "Al X".
    return {QString::fromUtf8(id), QString::fromUtf8(first), QStringLiteral("X"), baseline, 0};
}

class StatsGraphTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        store = std::make_shared<Store>();
        StatsDataStorePort::Install(store);
    }
    void TearDown() override
    {
        StatsDataStorePort::Reset();
        // The default locale belongs to the whole process. The sort test switches it to French, so
        // it goes back to C here for the tests that follow.
        QLocale::setDefault(QLocale::c());
        UiFixture::TearDown();
    }
    void Make()
    {
        host = Hidden();
        StatsGraphView v;
        using namespace Builder;
        // The column is filled while v is still a local and then v is moved into the graph, so the
        // widgets exist when the graph gets its view. From there on graph->view is the one to
        // read.
        Column{v.HeaderItems(QStringLiteral("Graph")), v.UserListItems()}.Fill(host);
        graph = Engine::AddComponent<RecordingGraph>(host, std::move(v), nullptr, nullptr);
        host->resize(400, 600);
        host->show();
        Step();
    }
    // Reads the order from the graph's data, while Names reads it from the labels on screen; a
    // test that checks both sees whether the rows were rewritten along with the data.
    QStringList Ids() const
    {
        QStringList out;
        for (const auto& u : graph->RenderedUsers) out << u.sVXoUserId;
        return out;
    }
    QStringList Names() const
    {
        QStringList out;
        for (int i = 0; i < graph->view.Users.Count(); ++i) out << graph->view.Users.At(i)->name->Text();
        return out;
    }
    double Alpha(int row) const { return graph->view.Users.At(row)->name->Color().alphaF(); }

    std::shared_ptr<Store> store;
    QWidget* host = nullptr;
    RecordingGraph* graph = nullptr;
};

TEST_F(StatsGraphTest, SortsAreStableAndNamesFollowTheLanguage)
{
    Make();
    // Fanny and Émile tie at 2 to test stability: a stays before c both high to low (b, a, c, d)
    // and low to high (d, a, c, b), so neither order is the other reversed. Émile also tests the
    // collation: French puts it between Eddy and Fanny, while plain code order would put it after
    // Zoe.
    const std::vector<StatsGraph::SelectedUser> users = {U("a", "Fanny", 2), U("b", "Eddy", 3), U("c", "Émile", 2),
                                                         U("d", "Zoe", 1)};
    struct Row {
        QString sort;
        QStringList ids;
    };
    for (const Row& row : {Row{StatsGraph::HighToLow, {"b", "a", "c", "d"}}, Row{StatsGraph::LowToHigh, {"d", "a", "c", "b"}},
                           Row{StatsGraph::AToZ, {"b", "c", "a", "d"}}, Row{StatsGraph::ZToA, {"d", "a", "c", "b"}},
                           Row{QStringLiteral("NEWEST"), {"a", "b", "c", "d"}}}) {
        // Set before the render, since the name sorts are expected to compare by the default
        // locale.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        graph->RenderSelectedUsers(users, row.sort);
        EXPECT_EQ(Ids(), row.ids) << row.sort.toStdString();
        // Holds for NEWEST too: a sort the list has no order for leaves the users as given, yet it
        // is still stored and shown as the title.
        EXPECT_EQ(graph->currentSelectedUserSort, row.sort);
        EXPECT_EQ(graph->view.SortTitle->Text(), row.sort);
    }
    // Without a sort the one in force stays, also for new data.
    graph->RenderSelectedUsers(users, StatsGraph::AToZ);
    // No sort is passed, so A to Z stays in force and Al comes out ahead of Bob although he was
    // given second.
    graph->RenderSelectedUsers({U("x", "Bob", 1), U("y", "Al", 5)});
    EXPECT_EQ(Ids(), (QStringList{"y", "x"}));
    EXPECT_EQ(Names(), (QStringList{"Al X", "Bob X"}));
}

TEST_F(StatsGraphTest, EmptyListHidesEveryRow)
{
    Make();
    // Two rows are filled first so that the empty render has something to clear away.
    graph->RenderSelectedUsers({U("a", "A", 1), U("b", "B", 2)});
    EXPECT_EQ(graph->view.Users.Count(), 2);
    graph->RenderSelectedUsers({});
    EXPECT_EQ(graph->view.Users.Count(), 0);
    EXPECT_TRUE(graph->toggledUsers.empty());
    EXPECT_TRUE(graph->RenderedUsers.empty());
}

TEST_F(StatsGraphTest, ToggleHoverAndSelectionFollowTheRowsUser)
{
    Make();
    graph->RenderSelectedUsers({U("low", "Low", 1), U("high", "High", 9)}, StatsGraph::LowToHigh);
    graph->calls.clear();
    // Re-sorted: row 0 now shows "high".
    graph->view.SortEntries[0]->onClick.Invoke();
    // Fatal, because the rest of the test addresses rows by index and would check the wrong user
    // if the order were off.
    ASSERT_EQ(Ids(), (QStringList{"high", "low"}));
    graph->calls.clear();

    StatsGraphRowView* row0 = graph->view.Users.At(0);
    row0->toggle->SetIsOn(false);
    // Row 0 was first rendered for "low". A handler still tied to that user would log "toggle low
    // 0" here.
    EXPECT_EQ(graph->calls, (QStringList{"toggle high 0"}));
    // A shown user's name has alpha 0.5 and a hidden one's 0.25. The tolerance covers the rounding
    // of alpha inside QColor.
    EXPECT_NEAR(Alpha(0), 0.25, 0.01);
    EXPECT_NEAR(Alpha(1), 0.5, 0.01);
    // Hovering a hidden user's row changes nothing; a shown one's reaches the drawing.
    row0->hover->PointerEnter.Invoke();
    graph->view.Users.At(1)->hover->PointerEnter.Invoke();
    graph->view.Users.At(1)->hover->PointerExit.Invoke();
    // The log was not cleared since the toggle, so its entry still leads. No "hover high" follows
    // it, because that user is hidden.
    EXPECT_EQ(graph->calls, (QStringList{"toggle high 0", "hover low 1", "hover low 0"}));

    // One selected row: its colour holds while its drawing is hidden; a second click deselects.
    graph->calls.clear();
    graph->view.Users.At(1)->hover->PointerClick.Invoke();
    EXPECT_EQ(graph->selectedUser, 1);
    EXPECT_EQ(graph->view.Users.At(1)->name->Color(), graph->view.SelectedUserColor);
    // Hides the selected user: the selection colour wins over the hidden alpha for now, and the
    // new state shows once the selection moves on.
    graph->view.Users.At(1)->toggle->SetIsOn(false);
    EXPECT_EQ(graph->view.Users.At(1)->name->Color(), graph->view.SelectedUserColor);
    // Row 0's user is hidden as well, and the row can still be selected. Selecting it releases row
    // 1, which now drops to 0.25 and not to the 0.5 it had before it was hidden.
    row0->hover->PointerClick.Invoke();
    EXPECT_EQ(graph->selectedUser, 0);
    EXPECT_NEAR(Alpha(1), 0.25, 0.01) << "back to its hidden alpha";
    row0->hover->PointerClick.Invoke();
    EXPECT_EQ(graph->selectedUser, -1);
    EXPECT_NEAR(Alpha(0), 0.25, 0.01);

    // The row's button opens the dashboard of the user it shows.
    graph->view.Users.At(0)->open->onClick.Invoke();
    EXPECT_EQ(store->opened, (QStringList{"high"}));
}

TEST_F(StatsGraphTest, RenderingDeselectsAndShowsEveryUser)
{
    Make();
    graph->RenderSelectedUsers({U("a", "A", 1), U("b", "B", 2)});
    graph->view.ShowAllToggle->SetIsOn(false);
    EXPECT_EQ(graph->toggledUsers, (std::vector<bool>{false, false}));
    // Selects a row so that the next render has a selection to drop.
    graph->view.Users.At(0)->hover->PointerClick.Invoke();
    graph->calls.clear();
    // Three users replace two, so the toggle flags have to grow to the new length as well as
    // return to true.
    graph->RenderSelectedUsers({U("c", "C", 1), U("a", "A", 3), U("d", "D", 0)});
    EXPECT_TRUE(graph->view.ShowAllToggle->IsOn());
    EXPECT_EQ(graph->selectedUser, -1);
    // Guards the calls to last() below, which need a list that isn't empty.
    ASSERT_FALSE(graph->calls.isEmpty());
    // Whatever toggles the render makes come before the deselect, so the click closes the log.
    EXPECT_TRUE(graph->calls.last().startsWith("click")) << graph->calls.join(';').toStdString();
    EXPECT_TRUE(graph->calls.last().endsWith(" 1")) << "the deselect before the redraw says so";
    EXPECT_EQ(graph->toggledUsers, (std::vector<bool>{true, true, true}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(graph->view.Users.At(i)->toggle->IsOn());
        EXPECT_NEAR(Alpha(i), 0.5, 0.01);
    }
    // The show-all toggle stops at the first hidden row.
    graph->RenderSelectedUsers({U("a", "A", 1)});
    graph->view.ShowAllToggle->SetIsOn(false);
    EXPECT_EQ(graph->toggledUsers, (std::vector<bool>{false}));
}

TEST_F(StatsGraphTest, GroupTitleAndOfflineDownload)
{
    struct Row {
        bool superAdmin;
        std::vector<OrgInfoGroup> groups;
        QString title;
    };
    // The title is a group's name just when the user is no super admin and has exactly one group.
    // Two groups, an empty list or a super admin give the general title.
    for (const Row& row : {Row{false, {{"g1", "Blue", ""}}, "Blue"},
                           Row{false, {{"g1", "Blue", ""}, {"g2", "Red", ""}}, "My Groups Data"},
                           Row{false, {}, "My Groups Data"}, Row{true, {{"g1", "Blue", ""}}, "My Groups Data"}}) {
        store->superAdmin = row.superAdmin;
        store->groups = row.groups;
        // Built after the store is set, and afresh for each row, so the graph takes its title from
        // that row's role and groups.
        Make();
        EXPECT_EQ(graph->view.OrgDataTitle->Text(), row.title);
        EXPECT_FALSE(graph->view.DownloadButton->isHidden());
        EXPECT_TRUE(graph->view.LoadingObject->isHidden());
        // Make puts a new host into the fixture without removing the old one, so each round
        // deletes its own. The graph pointer is stale until the next Make.
        delete host;
    }
    store->offline = true;
    Make();
    EXPECT_TRUE(graph->view.DownloadButton->isHidden());
}

TEST_F(StatsGraphTest, AverageToggleColoursItsLabel)
{
    Make();
    const QColor shown = graph->usersSubtitleColor;
    // Switched on first, so that the off that follows is a real change whatever state the toggle
    // began in.
    graph->view.AverageToggle->SetIsOn(true);
    graph->view.AverageToggle->SetIsOn(false);
    EXPECT_EQ(graph->view.UsersSubtitle->Color(), StatsPalette::RowText(0.5));
    graph->view.AverageToggle->SetIsOn(true);
    EXPECT_EQ(graph->view.UsersSubtitle->Color(), shown);
}

TEST_F(StatsGraphTest, ADownloadWithNothingToReportGivesTheButtonBack)
{
    Make();
    graph->view.DownloadButton->onClick.Invoke();
    // No Step or Pump comes before this check: with nothing to report, the button has to be usable
    // again by the time Invoke returns.
    EXPECT_TRUE(graph->view.DownloadButton->Interactable());
    EXPECT_TRUE(graph->view.DownloadLoader->isHidden());
}
}

// However long a card's title, its header shows the download button's whole text; a title
// too long for the rest of the row is cut, a short one shows whole.
TEST_F(StatsGraphTest, TheHeaderGivesTheDownloadButtonItsWholeText)
{
    // The long title appears at two widths to show that the cut depends on the room left: it is
    // truncated at 320 and whole at 600. The short titles fit at 320 already.
    const struct {
        const char* title;
        int width;
        bool cut;
    } cases[] = {
        {"Sessions progression", 320, true},
        {"Sessions progression", 600, false},
        {"Baselines", 320, false},
        {"Improvement", 320, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        QWidget* header = Hidden();
        StatsGraphView v;
        // Just the header is built, with no graph behind it, since the test is about the layout
        // alone.
        Builder::Column{v.HeaderItems(QString::fromUtf8(c.title))}.Fill(header);
        header->resize(c.width, 80);
        header->show();
        Step();
        EXPECT_GE(v.DownloadButton->width(), v.DownloadButton->sizeHint().width());
        // QRect::right() is left plus width minus one, so a button flush with the header's edge
        // passes.
        EXPECT_LE(v.DownloadButton->geometry().right(), header->width());
        Label* title = nullptr;
        // Finding the label this way relies on Text() returning the full title even when the label
        // draws it cut.
        for (Label* l : header->findChildren<Label*>())
            if (l->Text() == QString::fromUtf8(c.title)) title = l;
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->IsTruncated(), c.cut);
        EXPECT_NE(Engine::GetComponent<TooltipHoverLabel>(title), nullptr) << "a cut title shows whole on hover";
        EXPECT_LE(title->geometry().right(), v.DownloadButton->geometry().left());
        delete header;
    }
}

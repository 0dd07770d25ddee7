// The list-based phase editor: session ranges in the group titles, at most three options,
// submitting (an empty group refused, the next group keeping its count), deleting groups,
// the count field, the type tabs, and the groups handed back.
#include "programs/sessionmodes/SessionGroupWidgetManager.h"
#include "ui/popups/PopupConfirm.h"

#include "tests/programs/SessionModesFixture.h"

namespace {
using ProgramManager::SessionGroupWidget;
using ProgramManager::SessionGroupWidgetManager;

class SessionGroupEditorTest : public SessionModesFixture {
protected:
    void SetUp() override
    {
        SessionModesFixture::SetUp();
        OpenModes();
        auto* host = new QWidget(window);
        host->setGeometry(0, 0, 1100, 760);
        auto* layer = new QWidget(window);
        layer->setGeometry(0, 0, 1100, 760);
        editor = SessionGroupWidgetManagerView::Create(host, layer);
        // The window is already showing, and Qt keeps a child added to a visible parent hidden
        // until it is shown. Raising it puts the editor above the page.
        host->show();
        host->raise();
        Settle();
        // These are copies, so a later change to a mode in the catalogue does not reach them.
        for (const auto& mode : page->catalogue.Data.VXe) modes.push_back(*mode);
    }
    // The description has the form the editor itself writes when a mode is saved, as in "3 Targets
    // | 6 Seconds".
    static ActionButtonItem Option(const QString& id) { return {id, "Mode " + id, "4 Targets | 8 Seconds"}; }
    QStringList Titles() const
    {
        QStringList titles;
        for (const auto& widget : editor->Widgets()) titles << widget->view.SessionsTitle->Text();
        return titles;
    }
    // The index is not checked, so a test has to be sure that the group exists.
    SessionGroupWidget* Group(int i) const { return editor->Widgets()[std::size_t(i)]; }
    using SessionGroupWidgetManagerView = ProgramManager::SessionGroupWidgetManagerView;

    SessionGroupWidgetManager* editor = nullptr;
    std::vector<GetOrgProgramsResponseVXe> modes;
};

TEST_F(SessionGroupEditorTest, GroupsAreTitledByTheirSessionRanges)
{
    struct Case {
        std::vector<int> counts;
        QStringList titles;
    };
    // Each group starts after the sessions before it: counts 2, 1 and 3 give 1 - 2, 3 and 4 - 6. A
    // group of one session shows a single number. The second case also shows that setting groups
    // replaces the earlier ones.
    for (const Case& c : {Case{{1, 4}, {"Session 1", "Session 2 - 5"}},
                          Case{{2, 1, 3}, {"Session 1 - 2", "Session 3", "Session 4 - 6"}}}) {
        std::vector<std::vector<ActionButtonItem>> groups(c.counts.size(), {Option("a")});
        editor->SetSessionsGroups(groups, c.counts, modes, page);
        EXPECT_EQ(Titles(), c.titles);
        EXPECT_EQ(editor->Current(), int(c.counts.size()) - 1);  // the last group is filled next
        EXPECT_FALSE(Group(editor->Current())->IsCollapsed());
    }
    // A count field left with what is not a whole number takes the previous count back.
    SessionGroupWidget* first = Group(0);
    // The group still has the count 2 of the last case above, and that is what the field returns
    // to.
    first->OnEditSessionsCount("two");
    EXPECT_EQ(first->view.SessionsCountInput->Text(), "2");
    first->OnEditSessionsCount("5");
    EXPECT_EQ(first->view.SessionsTitle->Text(), "Session 1 - 5");
    // Set without a notification, the field is not put right first, so the unreadable text reaches
    // GetSessionsCount, which then answers 1.
    first->view.SessionsCountInput->SetTextWithoutNotify("x");
    EXPECT_EQ(first->GetSessionsCount(), 1);
}

TEST_F(SessionGroupEditorTest, AGroupTakesAtMostThreeOptions)
{
    // Clearing leaves one empty group, ready to be filled; its submit button stays off until it
    // holds an option.
    editor->ClearSessionsGroups(modes, page);
    SessionGroupWidget* group = Group(0);
    EXPECT_FALSE(group->view.SubmitButton->Interactable());
    // Options go to the current group. The fourth is dropped here without an error, while AddItem
    // below reports the refusal by returning false.
    for (const char* id : {"a", "b", "c", "d"}) editor->SelectAvailableSessionType(Option(id), 0);
    ASSERT_EQ(group->Items().size(), 3u);
    EXPECT_FALSE(group->AddItem(Option("e")));
    EXPECT_EQ(group->Items().size(), 3u);
    EXPECT_EQ(group->view.HeaderTitle->Text(), "Mode a \u2022 Mode b \u2022 Mode c");
    EXPECT_EQ(group->view.ButtonList->Row(0)->number->Text(), "OPTION 1");
    EXPECT_TRUE(group->view.SubmitButton->Interactable());
    group->RemoveActionButton(Option("b"), 1);
    EXPECT_EQ(group->view.HeaderTitle->Text(), "Mode a \u2022 Mode c");

    // An option of a mode that changed takes the mode's new title and figures.
    GetOrgProgramsResponseVXe renamed;
    renamed.Instance = "c";
    renamed.sTitle = "Renamed";
    renamed.iTargets = "3";
    renamed.fTrialDuration = "6";
    // The mode is matched to the option by its id, "c". The option "a" is not among the saved
    // modes and keeps its title.
    editor->OnSaveVXe({renamed});
    EXPECT_EQ(group->view.HeaderTitle->Text(), "Mode a \u2022 Renamed");
    EXPECT_EQ(group->Items()[1].Description, "3 Targets | 6 Seconds");
}

TEST_F(SessionGroupEditorTest, SubmittingFillsTheNextGroup)
{
    editor->ClearSessionsGroups(modes, page);
    // An empty group is refused with a toast: no second group appears, and there is nothing to
    // hand back.
    editor->SubmitSessionGroup();
    EXPECT_TRUE(Toasted("Please enter at least one session type"));
    EXPECT_EQ(editor->Widgets().size(), 1u);
    EXPECT_TRUE(editor->GetSessionGroups().empty());

    editor->SelectAvailableSessionType(Option("a"), 0);
    // The title does not follow this silent change; the submit has to read the count from the
    // field itself.
    Group(0)->view.SessionsCountInput->SetTextWithoutNotify("3");
    editor->SubmitSessionGroup();
    ASSERT_EQ(editor->Widgets().size(), 2u);
    EXPECT_EQ(editor->Current(), 1);
    // The frames give the groups time to fold and unfold before their state is read.
    StepFrames(30);
    EXPECT_TRUE(Group(0)->IsCollapsed());
    EXPECT_FALSE(Group(1)->IsCollapsed());
    // The new group starts with one session, so after three it is titled "Session 4".
    EXPECT_EQ(Titles(), QStringList({"Session 1 - 3", "Session 4"}));

    editor->SelectAvailableSessionType(Option("b"), 0);
    editor->SelectAvailableSessionType(Option("c"), 0);
    Group(1)->view.SessionsCountInput->SetTextWithoutNotify("2");
    editor->SubmitSessionGroup();
    EXPECT_EQ(Titles(), QStringList({"Session 1 - 3", "Session 4 - 5", "Session 6"}));

    // Changing the first group again: its submit keeps the second group's count.
    editor->OnExpandSessionGroup(Group(0));
    EXPECT_EQ(editor->Current(), 0);
    Group(0)->view.SessionsCountInput->SetTextWithoutNotify("1");
    // A next group exists already, so the submit moves on to it instead of adding one. With the
    // first count down from 3 to 1, the second group keeps its two sessions and becomes 2 - 3.
    editor->SubmitSessionGroup();
    EXPECT_EQ(editor->Current(), 1);
    EXPECT_EQ(Titles(), QStringList({"Session 1", "Session 2 - 3", "Session 4"}));

    const std::vector<OrgProgramsVXPPhGroups> groups = editor->GetSessionGroups();
    // The third group on screen is the empty one waiting to be filled, and it is not handed back.
    // Option places left free come out as empty strings.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].NumSessions, 1);
    EXPECT_EQ(groups[0].Option1, "a");
    EXPECT_EQ(groups[0].Option2, "");
    EXPECT_EQ(groups[1].NumSessions, 2);
    EXPECT_EQ(groups[1].Option2, "c");
    EXPECT_EQ(groups[1].Option3, "");
}

TEST_F(SessionGroupEditorTest, EmptyGroupsAreLeftOutOfTheRecords)
{
    // The group left out takes its one session with it: the others keep their own counts, 2 and 4.
    editor->SetSessionsGroups({{Option("a")}, {}, {Option("b"), Option("c"), Option("d")}}, {2, 1, 4}, modes, page);
    const std::vector<OrgProgramsVXPPhGroups> groups = editor->GetSessionGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].NumSessions, 2);
    EXPECT_EQ(groups[1].NumSessions, 4);
    EXPECT_EQ(groups[1].Option3, "d");
}

TEST_F(SessionGroupEditorTest, DeletingAGroupAsksAndTheOneBeforeIsFilledNext)
{
    editor->ClearSessionsGroups(modes, page);
    // Called directly, past the disabled button, so the editor itself has to protect the last
    // group.
    editor->OnDeleteSessionGroup(Group(0));
    EXPECT_FALSE(editor->view.PopupConfirm->IsOpen());  // the only group stays
    EXPECT_FALSE(Group(0)->view.DeleteButton->Interactable());

    editor->SetSessionsGroups({{Option("a")}, {Option("b")}, {Option("c")}}, {1, 2, 3}, modes, page);
    EXPECT_TRUE(Group(0)->view.DeleteButton->Interactable());
    editor->OnDeleteSessionGroup(Group(2));
    PopupConfirm* confirm = editor->view.PopupConfirm;
    ASSERT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->view.InfoText->Text(), "Are you sure you want to remove this session group?");
    confirm->SubmitFlow();
    ASSERT_EQ(editor->Widgets().size(), 2u);
    // The deleted group was the last and the current one, so the group before it, index 1, becomes
    // current and unfolds.
    EXPECT_EQ(editor->Current(), 1);
    StepFrames(30);
    EXPECT_FALSE(Group(1)->IsCollapsed());
    EXPECT_EQ(Titles(), QStringList({"Session 1", "Session 2 - 3"}));
    EXPECT_EQ(editor->GetSessionGroups().size(), 2u);
}

TEST_F(SessionGroupEditorTest, TheTypeTabsFilterThePalette)
{
    // One of the organisation's modes becomes a sustain mode.
    page->catalogue.Data.VXe[0]->VXeTemplate = "Sustain";
    // The copies in modes still hold the old template, so the tab below can find the mode only if
    // the palette reads the page's catalogue.
    editor->ClearSessionsGroups(modes, page);
    ActionButtonList* palette = editor->view.AvailableSessionTypes;
    EXPECT_EQ(palette->RowsShown(), 2);  // the live ones
    editor->ClickTab({{}, "Sustain"});
    ASSERT_EQ(palette->RowsShown(), 1);
    EXPECT_EQ(palette->Row(0)->text->Text(), page->catalogue.Data.VXe[0]->sTitle);
    // A tab whose type no mode has leaves the palette empty; it does not fall back to showing
    // everything.
    editor->ClickTab({{}, "Overload"});
    EXPECT_EQ(palette->RowsShown(), 0);
    editor->ClickTab({{}, "ALL"});
    EXPECT_EQ(palette->RowsShown(), 2);
}
}  // namespace

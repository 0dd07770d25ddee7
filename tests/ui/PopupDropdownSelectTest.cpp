// The two-pane pick popup: its plain and category forms, the choice it reports, the submit
// button's state and the loading state around a caller's service call.
#include "ui/popups/PopupDropdownSelect.h"
#include "ui/popups/PopupDropdownSelectView.h"

#include "engine/widgets/Toggle.h"
#include "tests/support/QStringPrinter.h"
#include "tests/ui/PopupTestSupport.h"

namespace {
// Each test gets its own popup on a fresh overlay and works it through its widgets, so the
// expectations cover what a user would see and not only the values passed in.
class PopupDropdownSelectTest : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        popup = PopupDropdownSelectView::Create(Overlay());
    }
    // The toggle is found by searching the row's children. A row the dropdown doesn't have gives
    // null, and the tests use the result unchecked, so the row must exist in the tab being shown.
    Toggle* Choice(int row) const
    {
        QWidget* r = popup->Dropdown()->Row(row);
        return r ? r->findChild<Toggle*>() : nullptr;
    }
    // Rows and ListItems are matched by position, and names of inactive rows are left out. The
    // result therefore follows the tab's filter and its order.
    QStringList ShownChoices() const
    {
        QStringList names;
        for (int i = 0; i < int(popup->Dropdown()->ListItems->size()); ++i)
            if (Engine::ActiveSelf(popup->Dropdown()->Row(i))) names << (*popup->Dropdown()->ListItems)[i];
        return names;
    }
    QStringList LeftNames() const
    {
        QStringList names;
        for (int i = 0; i < popup->view.leftRows.Count(); ++i) names << popup->view.leftRows.At(i)->name->Text();
        return names;
    }
    bool SubmitOn() const { return popup->SubmitButton->Interactable(); }
    // The current items are passed at each call, so a test can replace them between two openings
    // and see the popup take the new list.
    void Category(const QStringList& left = {"Ann", "Bo"})
    {
        popup->ShowPopup("select program", "SELECTED USERS", "AVAILABLE PROGRAMS", left, items, false, "UPDATE");
        Step();
    }
    // The number in front is what SelectedListIndex reports for the entry. The last string decides
    // its tab: "core" is tab 0, "baseline" tab 1, and "vision" and "custom" share tab 2.
    std::vector<DropdownSelectItem> items{{0, "Alpha", "core"},     {1, "Base A", "baseline"}, {2, "Beta", "core"},
                                          {3, "Vision", "vision"}, {4, "Other", "custom"}};
    PopupDropdownSelect* popup = nullptr;
};

TEST_F(PopupDropdownSelectTest, PlainFormReportsThePositionOfTheTickedChoice)
{
    popup->ShowPopup("move to group", "SELECTED USERS", "MOVE TO GROUP", {"Ann Lee", "Bo Kim"},
                     QStringList{"Morning [Sam]", "Evening [Sam]"}, false, "UPDATE");
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->view.HeaderTitle->Text(), "MOVE TO GROUP");
    EXPECT_EQ(popup->view.TitleLeftSection->Text(), "SELECTED USERS");
    EXPECT_EQ(popup->SubmitButton->Text(), "UPDATE");
    EXPECT_TRUE(popup->view.tabs.strip->isHidden());
    EXPECT_EQ(LeftNames(), QStringList({"Ann Lee", "Bo Kim"}));
    // No choice is reported as -1, since 0 is already the position of the first row.
    EXPECT_EQ(popup->SelectedListIndex(), -1);
    EXPECT_FALSE(SubmitOn());

    Choice(1)->SetIsOn(true);
    EXPECT_EQ(popup->SelectedListIndex(), 1);
    EXPECT_TRUE(SubmitOn());
    // Unticking has to take the choice back as well. A popup that only listened for ticks would
    // still report 1 and leave the button on.
    Choice(1)->SetIsOn(false);
    EXPECT_EQ(popup->SelectedListIndex(), -1);
    EXPECT_FALSE(SubmitOn());
}

TEST_F(PopupDropdownSelectTest, CategoryTabsFilterAndTheChoiceIsTheCallersIndex)
{
    struct Case {
        int tab;
        QStringList shown;
        int tickRow, index;
    };
    // The order matters: the popup opens on tab 0, so going 1, 2, 0 makes each step a real change
    // of tab. On tab 2 row 1 is "Other", which is entry 4 of the caller's list, so 4 is expected
    // and not the row number.
    const std::vector<Case> cases{{1, {"Base A"}, 0, 1},
                                  {2, {"Vision", "Other"}, 1, 4},
                                  {0, {"Alpha", "Beta"}, 1, 2}};
    Category();
    EXPECT_FALSE(popup->view.tabs.strip->isHidden());
    EXPECT_EQ(ShownChoices(), QStringList({"Alpha", "Beta"}));
    EXPECT_FALSE(SubmitOn());
    for (const Case& c : cases) {
        popup->view.tabs.bar->SetSelectedIndex(c.tab);
        EXPECT_EQ(ShownChoices(), c.shown) << c.tab;
        // A refill ticks nothing; the button takes a submit the caller refuses without a choice.
        EXPECT_EQ(popup->SelectedListIndex(), -1) << c.tab;
        EXPECT_TRUE(SubmitOn()) << c.tab;
        // This tick also prepares the next case: the following tab change must drop it, or the
        // check for -1 would fail there.
        Choice(c.tickRow)->SetIsOn(true);
        EXPECT_EQ(popup->SelectedListIndex(), c.index) << c.tab;
    }
}

TEST_F(PopupDropdownSelectTest, ReopeningAlwaysShowsTheFirstTabOfTheNewList)
{
    Category();
    // Left on tab 2, which would be empty for the next list, as that has only "core" and
    // "baseline" entries. Reopening must go back to tab 0 to show "Gamma".
    popup->view.tabs.bar->SetSelectedIndex(2);
    popup->HidePopup(true);
    items = {{0, "Gamma", "core"}, {1, "Delta", "baseline"}};
    Category();
    EXPECT_EQ(popup->view.tabs.bar->GetSelectedIndex(), 0);
    EXPECT_EQ(ShownChoices(), QStringList({"Gamma"}));
    // Again with the first tab still selected: the new list still shows.
    popup->HidePopup(true);
    items = {{0, "Epsilon", "core"}, {1, "Zeta", "core"}};
    Category();
    EXPECT_EQ(ShownChoices(), QStringList({"Epsilon", "Zeta"}));
    EXPECT_FALSE(SubmitOn());
}

TEST_F(PopupDropdownSelectTest, LeftPaneRowsArePooled)
{
    Category({"A", "B", "C", "D"});
    // Made is read after the longer list of four. The second opening needs two rows, so an
    // unchanged number shows that they were reused, while LeftNames shows that the two spare ones
    // are no longer counted.
    const int made = popup->view.leftRows.Made();
    popup->HidePopup(true);
    Category({"E", "F"});
    EXPECT_EQ(LeftNames(), QStringList({"E", "F"}));
    EXPECT_EQ(popup->view.leftRows.Made(), made);
}

TEST_F(PopupDropdownSelectTest, LoadingKeepsTheButtonOffUntilTheReply)
{
    Category();
    Choice(0)->SetIsOn(true);
    int applied = 0;
    // The listener runs inside Press, so the loading state is already set when Press returns and
    // the checks below need no frame in between.
    popup->Dropdown()->OnValueChange.AddListener([&] {
        ++applied;
        popup->SetAPILoading(true);  // the caller starts its call
    });
    popup->SubmitButton->Press();
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(SubmitOn());
    EXPECT_FALSE(popup->view.Loader->isHidden());
    popup->SubmitButton->Press();  // a second press while the call runs is not taken
    EXPECT_EQ(applied, 1);
    popup->SetAPILoading(false);
    EXPECT_TRUE(SubmitOn());
    EXPECT_TRUE(popup->view.Loader->isHidden());
}
}  // namespace

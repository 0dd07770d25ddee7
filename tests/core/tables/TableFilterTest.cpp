// The filter check-lists of a member table: fills with and without stored keys, the "ALL"
// rules, applying and the clear link, the click-catcher, the keys; the column chooser.
#include "core/tables/TableColumnFilter.h"
#include "core/tables/TableFilter.h"
#include "core/tables/TableFilterView.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "tests/core/tables/TableFixture.h"
#include "tests/ui/ScreenshotSupport.h"
#include "ui/hover/HoverStyling.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
using namespace TableCodes;

// The position in these lists is the toggle's index in the tests: 0 is "ALL" and the keys follow,
// so key "0" sits at index 1. Reordering an entry changes what the indexed checks mean.
const FilterContent kActivity = {{"ALL", "ALL"},           {"0", "Pending"},           {"1", "Active"},
                                 {"2", "Recently Active"}, {"3", "Recently Inactive"}, {"4", "Inactive"}};
const FilterContent kStatus = {{"ALL", "ALL"}, {"0", "Activated"}, {"1", "Deactivated"}, {"2", "Awaiting Registration"}};
const FilterContent kGroups = {{"ALL", "ALL"}, {"grp-evening", "Evening Group"}, {"grp-morning", "Morning Group"}};

// Adds filter panels to the member table of the base fixture. The canvas and the anchor button are
// made by the first Panel call and shared by later ones in the same test.
class TableFilterTest : public TableFixture {
protected:
    // Needs Open first, since it uses the table. The fill compares the content with the keys the
    // table has stored under this key, so a preset must be in place before the call.
    TableFilter* Panel(const QString& key, const FilterContent& content)
    {
        if (!root) {
            root = new Canvas(CurrentScene().View(), 0);
            root->setGeometry(CurrentScene().View()->rect());
            root->show();
            anchor = new Button("Filter", root);
            anchor->setGeometry(40, 40, 100, 30);
        }
        TableFilter* filter = TableFilterView::Create(root, table, key, anchor);
        table->FillFilterContent(filter, content, key);
        return filter;
    }
    // A copy of the ticks in entry order, "ALL" first; it does not follow later changes.
    static std::vector<bool> Ticks(TableFilter* filter)
    {
        std::vector<bool> ticks;
        for (int i = 0; i < filter->EntryCount(); ++i) ticks.push_back(filter->EntryToggle(i)->IsOn());
        return ticks;
    }
    // The press is delivered directly and handled before the call returns, so its effect can be
    // checked on the next line and the window need not be active.
    static void Key(QWidget* to, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(to, &press);
    }
    Canvas* root = nullptr;
    Button* anchor = nullptr;
};

// With nothing stored, the applied keys are the defaults, which are all keys including "ALL".
// Applying them unchanged leaves nothing to clear, hence the hidden link.
TEST_F(TableFilterTest, WithoutAStoredFilterEverythingIsTickedAndApplyingHidesTheClearLink)
{
    Open(0);
    TableFilter* filter = Panel(FilterKey::Groups, kGroups);
    EXPECT_EQ(Ticks(filter), std::vector<bool>(3, true));
    const QStringList all = {"ALL", "grp-evening", "grp-morning"};
    EXPECT_EQ(filter->appliedFilters, all);
    EXPECT_EQ(*filter->defaultFilters, all);
    EXPECT_EQ(filter->EntryToggle(1)->parentWidget()->findChild<Label*>()->Text(), "Evening Group");
    filter->ApplyFilters(true);
    EXPECT_TRUE(filter->Clear->isHidden());
    EXPECT_EQ(table->GetFiltersAPIParameters(), "&ShowPending=0");  // led by "ALL": nothing sent
}

// Every real status is ticked but "ALL" is not, because the stored list does not name it. The
// codes are therefore sent one by one and the filter counts as set.
TEST_F(TableFilterTest, StatusPresetTicksItsThreeAndShowsTheClearLinkOnceApplied)
{
    Open(0, 10, {{FilterKey::Status, {"0", "1", "2"}}});
    TableFilter* filter = Panel(FilterKey::Status, kStatus);
    EXPECT_EQ(Ticks(filter), (std::vector<bool>{false, true, true, true}));
    filter->SwitchToggleFilterPanel();
    ASSERT_TRUE(filter->IsOpen());
    filter->ApplyFilters(false);
    EXPECT_FALSE(filter->IsOpen());
    EXPECT_FALSE(filter->Clear->isHidden());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastList().QueryValue("CurStatus"), "0,1,2");

    // The clear link puts the defaults back and fetches.
    filter->Clear->setVisible(true);
    // Clear is held as a plainer widget type; the cast is valid only while the panel builds the
    // link as a Button.
    static_cast<Button*>(filter->Clear.data())->Press();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(filter->Clear->isHidden());
    EXPECT_EQ(LastList().QueryValue("CurStatus"), "");
    // The defaults are led by "ALL", so no status code is sent, yet ShowPending is 1. A table with
    // no status list at all sends 0, as the groups test above shows.
    EXPECT_EQ(LastList().QueryValue("ShowPending"), "1");
}

TEST_F(TableFilterTest, UntickingOneBucketUnderAllSendsTheOtherFour)
{
    Open(0);
    TableFilter* filter = Panel(FilterKey::LastSessionDate, kActivity);
    filter->ToggleFilterPanel(true);
    // SetIsOn notifies, which is what lets the panel untick "ALL" along with this entry. Indexes 2
    // to 5 stay ticked and stand for keys 1 to 4.
    filter->EntryToggle(1)->SetIsOn(false);  // "Pending", as a click would
    EXPECT_EQ(Ticks(filter), (std::vector<bool>{false, false, true, true, true, true}));
    filter->applyButton->Press();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastList().QueryValue("LastSessionDate"), "1,2,3,4");
    EXPECT_EQ(table->Filters[FilterKey::LastSessionDate], (QStringList{"1", "2", "3", "4"}));
}

// "ALL" drives the other entries in both directions, but they do not drive it on: five single
// ticks leave it off, and such a list would be sent key by key.
TEST_F(TableFilterTest, AllRules)
{
    Open(0);
    TableFilter* filter = Panel(FilterKey::LastSessionDate, kActivity);
    filter->ToggleFilterPanel(true);
    filter->filterAllToggle->SetIsOn(false);  // nothing ticked: nothing to apply
    EXPECT_EQ(Ticks(filter), std::vector<bool>(6, false));
    // An empty selection cannot be applied, so the button is disabled until at least one entry is
    // ticked.
    EXPECT_FALSE(filter->applyButton->Interactable());
    for (int i = 1; i < 6; ++i) filter->EntryToggle(i)->SetIsOn(true);
    EXPECT_FALSE(filter->filterAllToggle->IsOn());  // every key one by one does not tick "ALL"
    EXPECT_TRUE(filter->applyButton->Interactable());
    filter->filterAllToggle->SetIsOn(true);
    EXPECT_EQ(Ticks(filter), std::vector<bool>(6, true));
    // The order counts too: "ALL" has to come first again, since a list is read as unrestricted by
    // its first key.
    EXPECT_EQ(filter->selectedFilters, *filter->defaultFilters);
}

// A stored key without an entry in the content is dropped from the applied keys. Of the two stored
// here only "grp-morning" remains, at index 2.
TEST_F(TableFilterTest, ADeletedGroupIsDroppedAtRefill)
{
    Open(0, 10, {{FilterKey::Groups, {"grp-gone", "grp-morning"}}});
    TableFilter* filter = Panel(FilterKey::Groups, kGroups);
    EXPECT_EQ(filter->appliedFilters, QStringList{"grp-morning"});
    EXPECT_EQ(Ticks(filter), (std::vector<bool>{false, false, true}));
    // Refilled with fewer entries: the spare ones go.
    table->FillFilterContent(filter, {{"ALL", "ALL"}, {"grp-morning", "Morning Group"}}, FilterKey::Groups);
    EXPECT_EQ(filter->EntryCount(), 2);
    // An index past the last entry gives null.
    EXPECT_EQ(filter->Entry(2), nullptr);
}

// Closing by a click outside throws the pending ticks away: nothing is stored in the table,
// nothing is fetched, and reopening draws the ticks from the applied keys.
TEST_F(TableFilterTest, TheCatcherClosesAndKeepsTheAppliedKeys)
{
    Open(0);
    TableFilter* filter = Panel(FilterKey::Groups, kGroups);
    const size_t before = Lists().size();
    filter->SwitchToggleFilterPanel();
    ASSERT_NE(filter->BlockerObject(), nullptr);
    EXPECT_FALSE(filter->BlockerObject()->isHidden());
    filter->EntryToggle(2)->SetIsOn(false);
    filter->BlockerObject()->onClick.Invoke();
    EXPECT_FALSE(filter->IsOpen());
    EXPECT_TRUE(filter->BlockerObject()->isHidden());
    EXPECT_FALSE(table->Filters.contains(FilterKey::Groups));
    // A fetch started by mistake would need a few frames to reach the service's log.
    StepFrames(3);
    EXPECT_EQ(Lists().size(), before);
    filter->SwitchToggleFilterPanel();  // reopened: the applied ticks again
    EXPECT_EQ(Ticks(filter), std::vector<bool>(3, true));
}

TEST_F(TableFilterTest, KeysMoveTickApplyAndClose)
{
    Open(0);
    TableFilter* filter = Panel(FilterKey::Status, kStatus);
    filter->ToggleFilterPanel(true);
    // Without an active window Qt reports no focus widget at all, so that case is accepted as
    // well.
    ASSERT_TRUE(filter->EntryToggle(0)->hasFocus() || QApplication::focusWidget() == nullptr);
    filter->EntryToggle(0)->setFocus();
    Key(filter->EntryToggle(0), Qt::Key_Down);
    Key(filter->EntryToggle(1), Qt::Key_Down);
    // Index 2 is key "1". Unticking it takes "ALL" off too, which leaves indexes 1 and 3.
    Key(filter->EntryToggle(2), Qt::Key_Space);  // "Deactivated" unticked
    EXPECT_EQ(Ticks(filter), (std::vector<bool>{false, true, false, true}));
    Key(filter->EntryToggle(2), Qt::Key_Escape);  // closed unapplied
    EXPECT_FALSE(filter->IsOpen());
    EXPECT_FALSE(table->Filters.contains(FilterKey::Status));

    filter->ToggleFilterPanel(true);
    EXPECT_EQ(Ticks(filter), std::vector<bool>(4, true));
    Key(filter->EntryToggle(3), Qt::Key_Space);
    // Index 3, key "2", was just unticked. Had Return toggled it as Space does, "2" would be back
    // in the stored list below.
    Key(filter->EntryToggle(3), Qt::Key_Return);  // applies instead of ticking
    EXPECT_FALSE(filter->IsOpen());
    EXPECT_EQ(table->Filters[FilterKey::Status], (QStringList{"0", "1"}));
}

// The control is enabled when at least one list restricts something. Empty lists and lists led by
// "ALL" do not count, nor does the status pair 0 and 1 in either order; status 0 alone does.
TEST_F(TableFilterTest, ClearControlFollowsTheActiveRule)
{
    Open(0);
    auto* control = new Button("Clear filters", host);
    // The table is given only the styling component, yet the button it sits on must be enabled and
    // disabled with it.
    table->ClearFilterStyling = Engine::AddComponent<HoverStyling>(control);
    const struct {
        const char* behaviour;
        TableFilters filters;
        bool enabled;
    } rows[] = {
        {"no filters", {}, false},
        {"status 1 and 0 is the resting state", {{FilterKey::Status, {"1", "0"}}}, false},
        {"status preset with invitations", {{FilterKey::Status, {"0", "1", "2"}}}, true},
        {"status 0 only", {{FilterKey::Status, {"0"}}}, true},
        {"led by ALL", {{FilterKey::Groups, {"ALL", "grp-morning"}}}, false},
        {"an emptied list", {{FilterKey::Groups, {}}}, false},
        {"a group", {{FilterKey::Groups, {"grp-morning"}}}, true},
    };
    for (const auto& row : rows) {
        table->Filters = row.filters;
        // The filters are assigned directly, so the table has to be told before the control can
        // follow.
        table->FiltersChanged();
        EXPECT_EQ(control->Interactable(), row.enabled) << row.behaviour;
        EXPECT_EQ(table->ClearFilterStyling->IsDisabled(), !row.enabled) << row.behaviour;
    }
}

// Only a switch that is itself shown decides over its column. The second and third are both off,
// but the third is hidden, so applying hides the second column alone.
TEST_F(TableFilterTest, ColumnChooserLeavesColumnsOfHiddenSwitches)
{
    Open(0);
    auto* panel = new Canvas(CurrentScene().View(), 30);
    auto* chooser = Engine::AddComponent<TableColumnFilter>(panel);
    chooser->Table = table;
    std::vector<QWidget*> columns;
    for (int i = 0; i < 3; ++i) {
        columns.push_back(new QWidget(host));
        auto* toggle = new Toggle({}, panel);
        // Only the first switch starts on; it is set without notifying, so no listener runs while
        // the list is being built.
        toggle->SetIsOnWithoutNotify(i == 0);
        chooser->TableColumns.push_back(TableColumnSwitch{toggle, columns.back()});
    }
    chooser->ToggleFilterPanel(true);
    chooser->TableColumns[2].Toggle->hide();  // its column stays shown
    chooser->ApplyFilters();
    EXPECT_FALSE(columns[0]->isHidden());
    EXPECT_TRUE(columns[1]->isHidden());
    EXPECT_FALSE(columns[2]->isHidden());
    EXPECT_FALSE(chooser->IsOpen());
}

TEST_F(TableFilterTest, ScreenshotOfAnOpenPanel)
{
    ScreenshotTheme theme;
    Open(0);
    // A fixed size keeps the picture independent of the default size of the view.
    CurrentScene().View()->resize(640, 480);
    TableFilter* filter = Panel(FilterKey::LastSessionDate, kActivity);
    filter->ToggleFilterPanel(true);
    // Leaves a mixed picture: "ALL" and "Pending" off, the other four on.
    filter->EntryToggle(1)->SetIsOn(false);
    const QImage shot = SaveScreenshot(CurrentScene().View(), "table-filter-open", [&] { Step(); });
    EXPECT_FALSE(shot.isNull());
}
}

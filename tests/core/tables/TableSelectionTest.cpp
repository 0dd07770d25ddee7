// A member table's selection across pages: select-all with exclusions, the header marks, the
// triple the bulk writes send, the page-wise pick without invitations, and what empties it.
#include "core/edit/DataEditManager.h"
#include "core/tables/TableActionButton.h"
#include "core/tables/TablePopulateItem.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tests/core/tables/TableFixture.h"

#include <QVBoxLayout>

namespace {
using namespace TableCodes;

// Under select-all the table stores the rows taken out, not the rows taken in. The count is the
// total less the exclusions, here 40 - 3 = 37, so pages that were never fetched count as well.
TEST_F(TableFixture, SelectAllWithThreeUntickedOnAPageNeverSeenBefore)
{
    // The member total is five above the argument in these unfiltered calls: 35 gives 40, 5 gives
    // 10 and 8 gives 13.
    Open(35);  // 40 members, 4 pages
    ASSERT_EQ(table->totalItems, 40);
    table->SelectAllItems();
    EXPECT_TRUE(MarkShown(full));
    EXPECT_FALSE(MarkShown(mixed));
    EXPECT_EQ(table->CountSelectedItems(), 40);
    // A change to the whole selection is reported as "-", a change to one row as that row's id.
    EXPECT_EQ(events.back(), "-");

    pager->SetPage(2);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(table->ticks, std::vector<bool>(10, true));  // the select-all covers a page fetched now
    // The ids are copied now because pageItems holds another page's rows by the time they are
    // compared again.
    const QStringList unticked = {table->pageItems[1]->ID, table->pageItems[4]->ID, table->pageItems[7]->ID};
    for (int index : {1, 4, 7}) table->SelectItem(index, false);
    // A second exclusion of the same row would bring the count to 36 and add a fourth id to the
    // events checked below.
    table->SelectItem(4, false);  // already unticked: nothing
    EXPECT_EQ(table->CountSelectedItems(), 37);
    EXPECT_TRUE(MarkShown(mixed));
    EXPECT_FALSE(MarkShown(full));
    EXPECT_FALSE(table->ticks[1]);
    EXPECT_TRUE(table->ticks[2]);
    EXPECT_EQ(events.mid(events.size() - 3), unticked);

    // The selection survives page changes and a sort.
    pager->SetPage(4);
    ASSERT_TRUE(Settled());
    table->SortByColumn("LastName");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(table->CountSelectedItems(), 37);

    bool all = false;
    QString fragment;
    // With all set to true, the returned ids are the ones to leave out, in the order they were
    // unticked.
    EXPECT_EQ(table->GetSelectedIDs(all, fragment), unticked);
    EXPECT_TRUE(all);
    EXPECT_EQ(fragment, "&ShowPending=0");
    const Selection selection = table->GetSelection();
    // A bulk write sends the excluded ids, then exclude=True, then the filter fragment, so the
    // receiver can work out the same 37 members without a list of them.
    EXPECT_EQ(DataEditManager::GetParameterListItems(selection, "Users"),
              "&Users=" + unticked.join(',') + "&exclude=True&ShowPending=0");
    // The items themselves are kept, not just their ids: these three come from page 2 while the
    // table shows page 4 under another sort.
    ASSERT_EQ(table->GetSelectedItems(all, fragment).size(), 3u);
    EXPECT_EQ(table->GetSelectedItems(all, fragment)[2]->ID, unticked[2]);

    // Ticked again: back in; select-all once more with rows selected clears everything.
    table->SelectItem(table->selectedItems[0]);
    // Ticking an excluded row removes it from selectedItems, which leaves two exclusions: 40 - 2 =
    // 38.
    EXPECT_EQ(table->CountSelectedItems(), 38);
    table->SelectAllItems();
    EXPECT_EQ(table->CountSelectedItems(), 0);
    EXPECT_FALSE(MarkShown(full));
    EXPECT_FALSE(MarkShown(mixed));
}

// The header mark follows the count, not the select-all flag: 10 of 10 picked one by one shows
// full while areAllSelected stays false.
TEST_F(TableFixture, TickingEveryRowShowsFullWithoutSelectAll)
{
    Open(5);  // 10 members, one page
    ASSERT_EQ(table->totalItems, 10);
    for (int i = 0; i < 10; ++i) {
        table->SelectItem(i, true);
        // The mixed mark holds for counts 1 to 9 and goes out with the tenth tick.
        EXPECT_EQ(MarkShown(mixed), i < 9) << i;
    }
    EXPECT_TRUE(MarkShown(full));
    EXPECT_FALSE(table->areAllSelected);
    // Starts as true so that the false checked below can only have been written by the call.
    bool all = true;
    QString fragment;
    EXPECT_EQ(table->GetSelectedIDs(all, fragment).size(), 10);
    EXPECT_FALSE(all);
}

// The page-wise pick skips the invitation, but the header mark still measures against all five
// listed rows, so it stays mixed.
TEST_F(TableFixture, PageWisePickLeavesInvitationsOut)
{
    Open(0, 10, {{FilterKey::Status, {"0", "2"}}});  // four members and an invitation
    ASSERT_EQ(table->pageItems.size(), 5u);
    table->SelectAllItemsOnPage();
    EXPECT_EQ(table->CountSelectedItems(), 4);
    EXPECT_FALSE(table->IsIDSelected("inv-3001"));
    EXPECT_TRUE(table->IsIDSelected("usr-1001"));
    EXPECT_TRUE(MarkShown(mixed));  // 4 of 5 listed rows
    table->SelectAllItemsOnPage();  // with a selection: clears it
    EXPECT_EQ(table->CountSelectedItems(), 0);
}

// Each row starts from select-all with one exclusion, so both parts of the state must be emptied.
// Dropping only the exclusions would leave 40 selected, and dropping only the flag would leave the
// excluded row as a selection of one.
TEST_F(TableFixture, FilterSearchOrHidingEmptiesTheSelection)
{
    Open(35);
    struct Row {
        const char* behaviour;
        std::function<void()> change;
    };
    const Row rows[] = {
        {"a filter change", [&] { table->FiltersChanged(); }},
        {"a search", [&] { table->SubmitSearch(); }},
        {"the table hidden", [&] { Engine::SetActive(host, false); Step(); Engine::SetActive(host, true); Step(); }},
    };
    for (const Row& row : rows) {
        table->SelectAllItems();
        table->SelectItem(2, false);
        ASSERT_EQ(table->CountSelectedItems(), 39) << row.behaviour;
        // Cleared here so that events[0] is the first thing the change itself reports.
        events.clear();
        row.change();
        EXPECT_EQ(table->CountSelectedItems(), 0) << row.behaviour;
        EXPECT_FALSE(table->areAllSelected) << row.behaviour;
        ASSERT_FALSE(events.isEmpty()) << row.behaviour;
        EXPECT_EQ(events[0], "-") << row.behaviour;
        EXPECT_FALSE(MarkShown(mixed)) << row.behaviour;
        // Waiting here keeps a load begun by one change from running into the counts of the next
        // row.
        ASSERT_TRUE(Settled());
    }
}

// The caption is rewritten as the count moves between one and several, but the enabled state is
// touched only when the selection becomes empty or stops being empty.
TEST_F(TableFixture, ActionButtonCaptionsByCountAndStateOnlyBetweenNoneAndSome)
{
    Open(35);
    auto* button = new Button("MANAGE ITEM", host);
    auto* caption = new Label({}, button);
    auto* action = Engine::AddComponent<TableActionButton>(button);
    action->table = table;
    action->ChangeTextPlural = true;
    Step();
    // The rows build on one another: each starts from the selection the row before it left. The
    // last one selects everything only because "none" has just emptied the selection; with a row
    // still picked it would clear instead.
    const struct {
        const char* behaviour;
        std::function<void()> change;
        QString caption;
        bool enabled;
    } rows[] = {
        {"one row", [&] { table->SelectItem(0, true); }, "MANAGE ITEM", true},
        {"two rows", [&] { table->SelectItem(1, true); }, "MANAGE ITEMS", true},
        {"back to one", [&] { table->SelectItem(1, false); }, "MANAGE ITEM", true},
        {"none", [&] { table->SelectItem(0, false); }, "MANAGE ITEM", false},
        {"select-all counts as plural", [&] { table->SelectAllItems(); }, "MANAGE ITEMS", true},
    };
    for (const auto& row : rows) {
        row.change();
        EXPECT_EQ(caption->Text(), row.caption) << row.behaviour;
        EXPECT_EQ(button->Interactable(), row.enabled) << row.behaviour;
    }
    // Between two counts that both have a selection the control is left as another part set it.
    button->SetInteractable(false);
    // The count goes from 40 to 39, so no border between none and some is crossed and the disabled
    // button stays disabled.
    table->SelectItem(3, false);
    EXPECT_FALSE(button->Interactable());
}
}

namespace {
// A pooled row that writes its number and id into its label.
class NumberedRow : public TablePopulateItem {
public:
    // The base call runs first, so the text set here is the one that remains in the label.
    void PopulateUI(std::shared_ptr<TableItem> data, int displayID) override
    {
        TablePopulateItem::PopulateUI(data, displayID);
        ID->SetText(QString::number(displayID) + ":" + data->ID);
    }
};

// Rows are made once for the fullest page and refilled afterwards. A refilled row has to take over
// its new item's tick, and a surplus row is hidden, not destroyed.
TEST_F(TableFixture, PooledRowsAreReusedAndFollowTheSelection)
{
    Open(8);  // 13 members: a page of 10, then one of 3
    // The layout is needed because rowAt below finds the rows by their position in it.
    auto* content = new QWidget(host);
    new QVBoxLayout(content);
    int made = 0;
    table->IsFilterTable = false;
    table->TableContent = content;
    table->RowTemplate = [&made, this](QWidget* parent) -> QWidget* {
        ++made;
        auto* row = new QWidget(parent);
        auto* populate = Engine::AddComponent<NumberedRow>(row);
        populate->ID = new Label({}, row);
        populate->Toggle = new Toggle({}, row);
        // This closes the path from checkbox to table: a toggle change calls SetSelected, which
        // changes the table's selection.
        populate->Toggle->onValueChanged.AddListener(populate, [populate](bool on) { populate->SetSelected(on); });
        return row;
    };
    // The template was set after Open had loaded the first page, so its rows are rendered by hand
    // here.
    table->RenderItems(-1);
    ASSERT_EQ(made, 10);
    auto rowAt = [&](int i) { return Engine::GetComponent<NumberedRow>(content->layout()->itemAt(i)->widget()); };
    EXPECT_EQ(rowAt(0)->ID->Text(), "1:" + table->pageItems[0]->ID);

    rowAt(2)->Toggle->SetIsOn(true);  // the row's checkbox selects it
    EXPECT_TRUE(table->IsIDSelected(table->pageItems[2]->ID));
    EXPECT_EQ(table->CountSelectedItems(), 1);

    pager->SetPage(2);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(made, 10);  // no row made for a shorter page
    // The displayed number runs on across pages: with ten rows to a page, the first row of page 2
    // is number 11.
    EXPECT_EQ(rowAt(0)->ID->Text(), "11:" + table->pageItems[0]->ID);
    EXPECT_FALSE(rowAt(2)->Toggle->IsOn());  // the reused row shows its new item's state
    // Three items fill rows 0 to 2, which leaves row 3 without an item.
    EXPECT_TRUE(rowAt(3)->Host() && static_cast<QWidget*>(rowAt(3)->Host())->isHidden());

    table->SelectAllItems();  // with a row selected: clears it
    EXPECT_EQ(table->CountSelectedItems(), 0);
    table->SelectAllItems();
    // Select-all has to reach the rows already on view, not just the stored selection.
    EXPECT_TRUE(rowAt(1)->Toggle->IsOn());
    rowAt(1)->Toggle->SetIsOn(false);  // an exclusion
    // Unticking under select-all records an exclusion through the same checkbox path: 13 - 1 = 12.
    EXPECT_EQ(table->CountSelectedItems(), 12);
}
}

namespace {
// The selection is an ordered list with a lookup by id beside it, and each removal must keep the
// two in step.
TEST(TableSelection, KeepsPickOrderAndItsIndexThroughRemovals)
{
    TableSelection s;
    for (const char* id : {"a", "b", "c", "d"}) s.Add(std::make_shared<TableItem>(id));
    s.Add(std::make_shared<TableItem>("b"));  // named already: stays where it is
    EXPECT_EQ(s.Ids(), (QStringList{"a", "b", "c", "d"}));
    EXPECT_TRUE(s.Remove("b"));
    EXPECT_FALSE(s.Remove("b"));
    // With b gone, c moves from position 2 to 1 and d from 3 to 2.
    EXPECT_EQ(s.Ids(), (QStringList{"a", "c", "d"}));
    EXPECT_TRUE(s.Contains("d"));
    EXPECT_TRUE(s.Remove("d"));  // its position was renumbered after the first removal
    EXPECT_FALSE(s.Contains("d"));
    // Erasing by iterator takes out a, the first pick.
    s.erase(s.begin());
    EXPECT_EQ(s.Ids(), QStringList{"c"});
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0]->ID, "c");
}
}

// The selection of a member table: the picked rows, or with select-all every row that matches
// the filters and the search minus the rows left out, so it spans pages never fetched.
#include "core/tables/Table.h"
#include "core/tables/TablePopulateItem.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Toggle.h"

// With select-all the list holds exclusions: 3 named rows out of 120 count as 117 selected, while
// without it they count as 3.
int Table::CountSelectedItems() const
{
    const int named = int(selectedItems.size());
    return areAllSelected ? totalItems - named : named;
}

// Flips the row's state in either mode. Callers that want a definite state compare with
// IsIDSelected first, as the overload below does.
void Table::SelectItem(const ItemPtr& item)
{
    if (!item) return;
    // Named when unnamed: a pick, or with select-all an exclusion; else the name goes.
    if (IsIDSelected(item->ID) == areAllSelected) selectedItems.Add(item);
    else selectedItems.Remove(item->ID);
    // Repaints before the event, so listeners find the checkboxes and the select-all marks already
    // up to date.
    UpdateAllCheckboxesOnPage();
    OnItemSelectedChange.Invoke(item);
}

void Table::SelectItem(int index, bool isSelect)
{
    if (index < 0 || index >= int(pageItems.size())) return;
    const ItemPtr& item = pageItems[std::size_t(index)];
    // The copy holds its own reference to the item, so the call does not depend on pageItems
    // staying unchanged while listeners run.
    if (item && isSelect != IsIDSelected(item->ID)) SelectItem(ItemPtr(item));
}

void Table::SelectAllItems()
{
    // Works as a toggle: a selection of one or more rows is cleared, and only an empty one becomes
    // select-all. A select-all with each of its rows left out also counts as empty, so old
    // exclusions must be cleared first.
    if (CountSelectedItems() <= 0) {
        selectedItems.Clear();
        areAllSelected = true;
        UpdateAllCheckboxesOnPage();
        // The refresh above reads a table with zero rows as unselected; this shows the full mark
        // even then.
        SetSelectToggleSelected();
    } else {
        UnselectAllItems();
    }
    OnItemSelectedChange.Invoke(nullptr);
}

namespace {
// Invitations and rows without their record cannot be picked page-wise.
bool PickableOnPage(const Table::ItemPtr& item)
{
    if (!item) return false;
    if (auto* user = dynamic_cast<const TableItemUser*>(item.get())) return !user->UserData.IsInvite;
    if (auto* admin = dynamic_cast<const TableItemAdmin*>(item.get())) return !admin->AdminData.IsInvite;
    return true;
}
}

void Table::SelectAllItemsOnPage()
{
    if (CountSelectedItems() <= 0) {
        // Select-all goes off so that the names added below mean picks; exclusions left from it go
        // with the Clear.
        areAllSelected = false;
        selectedItems.Clear();
        for (const ItemPtr& item : pageItems)
            if (PickableOnPage(item)) selectedItems.Add(item);
        UpdateAllCheckboxesOnPage();
    } else {
        UnselectAllItems();
    }
    OnItemSelectedChange.Invoke(nullptr);
}

void Table::UnselectAllItems()
{
    selectedItems.Clear();
    areAllSelected = false;
    UpdateAllCheckboxesOnPage();
    SetSelectToggleUnselected();
    // Null is passed because the change is not tied to a single row.
    OnItemSelectedChange.Invoke(nullptr);
}

// The ids mean nothing without allSelected: when it is true they are the rows left out of what the
// filter text matches. The returned reference is the table's own list, so it changes with later
// picks.
const QStringList& Table::GetSelectedIDs(bool& allSelected, QString& allSelectedFilter) const
{
    allSelected = areAllSelected;
    allSelectedFilter = GetFiltersAPIParameters();
    return selectedItems.Ids();
}

const std::vector<Table::ItemPtr>& Table::GetSelectedItems(bool& allSelected, QString& allSelectedFilter) const
{
    allSelected = areAllSelected;
    allSelectedFilter = GetFiltersAPIParameters();
    return selectedItems.Items();
}

Selection Table::GetSelection() const
{
    Selection selection;
    selection.items = GetSelectedIDs(selection.areAllSelected, selection.allSelectedFilter);
    return selection;
}

void Table::UpdateAllCheckboxesOnPage()
{
    if (IsFilterTable) {
        for (int i = 0; i < int(pageItems.size()); ++i)
            if (pageItems[std::size_t(i)]) SetRowToggleOn(i, IsIDSelected(pageItems[std::size_t(i)]->ID));
    } else if (TableContent) {
        // Children without a row component, an item or a checkbox are passed over, so pooled rows
        // not yet filled do no harm.
        for (QObject* child : TableContent->children()) {
            auto* populate = Engine::GetComponent<TablePopulateItem>(child);
            if (!populate || !populate->tableData || !populate->Toggle) continue;
            // Set silently because the checkbox is bound to the row's SetSelected, and a repaint
            // is not a pick.
            populate->Toggle->SetIsOnWithoutNotify(IsIDSelected(populate->tableData->ID));
        }
    }
    UpdateSelectToggle();
}

// Of 50 rows, 0 selected shows neither mark, 20 the mixed one and 50 the full one. The zero test
// comes first, so an empty table reads as unselected rather than full.
void Table::UpdateSelectToggle()
{
    const int count = CountSelectedItems();
    if (count <= 0) SetSelectToggleUnselected();
    else if (count < totalItems) SetSelectToggleMixed();
    else SetSelectToggleSelected();
}

void Table::SetMark(QWidget* mark, bool on)
{
    if (mark) mark->setVisible(on);
}

void Table::SetSelectToggleSelected()
{
    // The two marks exclude each other; the other one is hidden first so that both are not set
    // visible at once.
    SetMark(ToggleMixed, false);
    SetMark(ToggleFull, true);
}

void Table::SetSelectToggleMixed()
{
    SetMark(ToggleFull, false);
    SetMark(ToggleMixed, true);
}

void Table::SetSelectToggleUnselected()
{
    SetMark(ToggleFull, false);
    SetMark(ToggleMixed, false);
}

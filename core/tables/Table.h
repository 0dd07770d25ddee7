#pragma once
// The base of every server-paged member table: one page of rows fetched at a time (only the
// latest call's reply acts), the pager, the sort, the applied filters and search, the drawing
// of a page in column mode or through pooled rows, the loading icon and the empty placeholder,
// and a selection that with select-all covers every row matching the filters, on every page,
// minus explicit exclusions. A subclass supplies its list call, its filter contents and
// fragment, and the drawing of one row. The spreadsheet export, the program assignment and
// the bulk writes read the selection.
#include "core/edit/Selection.h"
#include "core/tables/TableItems.h"
#include "core/tables/TablePath.h"
#include "core/tables/TableSelection.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/ListContainer.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class DataManager;
class HoverStyling;
class ImageScrollFade;
class InputField;
class ListPageSelector;
class PopupConfirm;
class ScrollView;
class TableFilter;

// A filter panel's content: value key -> label, in the order the panel lists them.
using FilterContent = std::vector<std::pair<QString, QString>>;

class Table : public Behaviour {
    Q_OBJECT
public:
    using ItemPtr = std::shared_ptr<TableItem>;
    // Raised on every selection change with the toggled row, or with null for many rows.
    using TableItemEvent = Event<ItemPtr>;

    // Set when the screen is put together.
    bool IsFilterTable = true;  // column mode (RenderRow fills slots); off: pooled rows
    QPointer<QWidget> TableContent;        // the pooled rows' container
    ListContainer::RowFactory RowTemplate;  // one pooled row, carrying a TablePopulateItem
    QPointer<ListPageSelector> Pagination;
    QPointer<ScrollView> ScrollRect;  // the pooled rows' scroll view, optional
    int ItemsPerPage = 10;
    // A fetched page refreshes the records of the selected rows it holds and tells the
    // selection's listeners, so actions that read the statuses see the current ones.
    bool RefreshSelectionOnFetch = false;
    // The clear-filters control: its styling, with a Button and a CustomOutline on the same widget.
    QPointer<HoverStyling> ClearFilterStyling;
    std::vector<QPointer<ImageScrollFade>> ScrollFades;
    QPointer<::PopupConfirm> PopupConfirm;
    QPointer<InputField> SearchField;
    QPointer<QWidget> LoadingIcon;
    QPointer<QWidget> SelectAllToggle;  // holds the marks "Full" and "Mixed" (object names)
    QPointer<QWidget> EmptyTablePlaceholder;

    // State.
    int CurrentPage = 1;
    QString CurrentSortingColumn = TableCodes::DefaultSortColumn;
    bool SortingAsc = true;
    QPointer<QWidget> ToggleFull, ToggleMixed;
    TableItemEvent OnItemSelectedChange;
    TableFilters Filters;
    std::vector<ItemPtr> pageItems;
    // The picked rows in pick order (with select-all: the rows left out); ids hashed.
    TableSelection selectedItems;
    bool areAllSelected = false;
    int totalItems = 0;
    QString searchString;
    bool isFetchingItems = false;
    int latestAPICallCount = 0;
    bool isInit = false;
    QPointer<DataManager> dataManager;

    virtual void Init();
    // The current page again; every write that changes the lists calls it.
    virtual void FetchItems() { FetchItems(CurrentPage, -1, false); }
    // The subclass sends its call (FetchList); this base does nothing.
    virtual void FetchItems(int page, int oldPage, bool isForceFetch);
    void PostFetchItems();
    void RenderItems(int page);  // -1: the pager's current page

    // The panels' contents, from the organisation record.
    virtual void FillFilters() {}
    void FillFilterContent(TableFilter* tableFilter, const FilterContent& content, const QString& filterKey,
                           std::optional<QStringList> defaultContent = std::nullopt);
    void FiltersChanged();
    void SubmitSearch();
    void ClearInternalSearch();
    void SortByColumn(const QString& column);
    void ColumnFiltersChanged();
    // Whether the applied filters restrict anything (the clear-filters control's state).
    bool AnyFilterActive() const;

    // Selection.
    bool IsIDSelected(const QString& id) const { return selectedItems.Contains(id) != areAllSelected; }
    int CountSelectedItems() const;
    bool IsAnyItemSelected() const { return CountSelectedItems() > 0; }
    void SelectItem(const ItemPtr& item);
    void SelectItem(int index, bool isSelect);
    void SelectAllItems();
    void SelectAllItemsOnPage();
    void UnselectAllItems();
    const QStringList& GetSelectedIDs(bool& allSelected, QString& allSelectedFilter) const;
    const std::vector<ItemPtr>& GetSelectedItems(bool& allSelected, QString& allSelectedFilter) const;
    // The same triple as a bulk write takes it.
    Selection GetSelection() const;
    void UpdateAllCheckboxesOnPage();
    void UpdateSelectToggle();
    void SetSelectToggleSelected();
    void SetSelectToggleMixed();
    void SetSelectToggleUnselected();

    // The query fragment of the filters and the search.
    virtual QString GetFiltersAPIParameters() const { return {}; }

protected:
    // Column mode: fill slot `index` of every column from `item`, or clear it for null.
    virtual void RenderRow(int index, int rowId, const ItemPtr& item);
    // Column mode: the checkbox of slot `index` (the checkbox column's SetToggleOn).
    virtual void SetRowToggleOn(int index, bool isOn);

    enum class ListKind { Users, Admins, Groups };
    // The subclasses' FetchItems: the guard, the base part, the page path from `action` and
    // the fragment, a numbered call, the reply of the latest call applied.
    void FetchList(ListKind kind, const QString& action, int page, int oldPage, bool isForceFetch,
                   bool needsInit = true);
    // The base part of a fetch: marks it running, drops emptied filters, redraws unless forced,
    // shows the loading icon.
    void BeginFetch(int page, int oldPage, bool isForceFetch);

    void Start() override;
    void OnDisable() override;

private:
    friend struct TableReplies;
    Task StartUp();
    void ApplyPage(int callId, int page, bool success, int total, int numPages, std::vector<ItemPtr> items);
    void EndFailedFetch(int callId);
    void SetLoading(bool on);
    void SetMark(QWidget* mark, bool on);
    std::unique_ptr<ListContainer> _rows;
    bool _startTaskRun = false;
};

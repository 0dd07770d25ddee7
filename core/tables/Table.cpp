#include "core/tables/Table.h"

#include "core/data/DataManager.h"
#include "core/tables/TableFilter.h"
#include "core/tables/TablePopulateItem.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "ui/hover/CustomOutline.h"
#include "ui/hover/HoverStyling.h"
#include "ui/paging/ListPageSelector.h"
#include "ui/popups/ImageScrollFade.h"

void Table::Init()
{
    dataManager = DataManager::Instance();
    // A table initialised again (the coach page's, after each load) keeps one binding each.
    if (!isInit) {
        if (Pagination) {
            Pagination->OnPageChange.AddListener(this, [this] {
                // A page change is forced: it runs while another fetch runs, without a redraw first.
                const int page = Pagination->CurrentPage;
                FetchItems(page, CurrentPage, true);
                CurrentPage = page;
            });
        }
        // Leaving the field (focus lost) ends its editing too: only a changed text is a new
        // search, which drops the selection; the same text keeps what the user ticked.
        if (SearchField)
            SearchField->onEndEdit.AddListener(this, [this](const QString& text) {
                if (text.trimmed() != searchString) SubmitSearch();
            });
    }
    if (SelectAllToggle) {
        ToggleFull = SelectAllToggle->findChild<QWidget*>(QStringLiteral("Full"));
        ToggleMixed = SelectAllToggle->findChild<QWidget*>(QStringLiteral("Mixed"));
    }
    isInit = true;
    FetchItems(CurrentPage, -1, false);
}

void Table::FetchItems(int, int, bool) {}

void Table::BeginFetch(int page, int oldPage, bool isForceFetch)
{
    isFetchingItems = true;
    if (!dataManager) dataManager = DataManager::Instance();
    for (auto it = Filters.begin(); it != Filters.end();) {
        if (it->isEmpty()) it = Filters.erase(it);
        else ++it;
    }
    // The rows, checkboxes and pager on screen stay current while the call runs.
    if (!isForceFetch) RenderItems(oldPage >= 0 ? oldPage : page);
    SetLoading(true);
}

void Table::PostFetchItems()
{
    if (Pagination && Pagination->TotalPages > 0 && Pagination->CurrentPage > Pagination->TotalPages) {
        // Past the end (a search or filter left fewer pages): a forced fetch of the last page,
        // the fetch staying marked until it ends.
        Pagination->SetPage(Pagination->TotalPages);
        return;
    }
    isFetchingItems = false;
}

void Table::RenderItems(int page)
{
    if (EmptyTablePlaceholder) EmptyTablePlaceholder->setVisible(pageItems.empty());
    if (Pagination) {
        if (page == -1) page = Pagination->CurrentPage;
        Pagination->CreatePages();
    }
    if (page < 1) page = 1;
    const int offset = (page - 1) * ItemsPerPage;
    if (IsFilterTable) {
        for (int i = 0; i < ItemsPerPage; ++i)
            RenderRow(i, offset + i + 1, i < int(pageItems.size()) ? pageItems[std::size_t(i)] : nullptr);
    } else if (TableContent && RowTemplate) {
        if (!_rows) _rows = std::make_unique<ListContainer>(TableContent, RowTemplate);
        if (ScrollRect) ScrollRect->SetNormalizedPosition(QPointF(0, 1));
        int shown = 0;
        for (const ItemPtr& item : pageItems) {
            QWidget* row = _rows->Prepare(shown);
            if (!row) break;
            if (auto* populate = Engine::GetComponent<TablePopulateItem>(row)) {
                populate->table = this;
                populate->PopulateUI(item, offset + shown + 1);
            }
            _rows->Show(shown++);
        }
        _rows->Trim(shown);
    }
    UpdateAllCheckboxesOnPage();
}

void Table::RenderRow(int, int, const ItemPtr&) {}
void Table::SetRowToggleOn(int, bool) {}

void Table::SortByColumn(const QString& column)
{
    if (column != CurrentSortingColumn) {
        CurrentSortingColumn = column;
        SortingAsc = true;
    } else {
        SortingAsc = !SortingAsc;
    }
    FetchItems(CurrentPage, -1, false);
}

void Table::SubmitSearch()
{
    searchString = SearchField ? SearchField->Text().trimmed() : QString();
    FiltersChanged();
    // The page is kept; a shorter result moves to its last page when it arrives.
    FetchItems(CurrentPage, -1, false);
}

void Table::ClearInternalSearch()
{
    searchString.clear();
    if (SearchField) SearchField->SetTextWithoutNotify(QString());
}

bool Table::AnyFilterActive() const
{
    for (auto it = Filters.constBegin(); it != Filters.constEnd(); ++it) {
        const QStringList& values = *it;
        if (values.isEmpty() || values.first() == TableCodes::All) continue;
        // Activated and deactivated together are the status filter's resting state.
        if (it.key() == TableCodes::FilterKey::Status && values.size() == 2 &&
            values.contains(TableCodes::Status::Activated) && values.contains(TableCodes::Status::Deactivated))
            continue;
        return true;
    }
    return false;
}

void Table::FiltersChanged()
{
    UnselectAllItems();
    if (!ClearFilterStyling) return;
    const bool active = AnyFilterActive();
    ClearFilterStyling->SetIsDisabled(!active);
    QObject* control = ClearFilterStyling->Host();
    if (auto* button = qobject_cast<Button*>(control)) button->SetInteractable(active);
    if (auto* outline = Engine::GetComponent<CustomOutline>(control)) outline->SetDisabled(!active);
}

void Table::ColumnFiltersChanged()
{
    for (const QPointer<ImageScrollFade>& fade : ScrollFades)
        if (fade) StartTask(fade->UpdateFade());
}

void Table::Start()
{
    if (_startTaskRun) return;
    _startTaskRun = true;
    StartTask(StartUp());
}

Task Table::StartUp()
{
    RenderItems(-1);
    co_await WaitUntil([] {
        DataManager* data = SceneManager::Get().FindFirst<DataManager>();
        return data && data->OrganizationInfo.has_value();
    });
    FillFilters();
    FiltersChanged();
}

void Table::OnDisable()
{
    // Another table's tab was chosen, or the page left: its selection goes.
    UnselectAllItems();
}

void Table::SetLoading(bool on)
{
    if (LoadingIcon) LoadingIcon->setVisible(on);
}

void Table::ApplyPage(int callId, int page, bool success, int total, int numPages, std::vector<ItemPtr> items)
{
    if (callId != latestAPICallCount) return;  // an older call's reply touches nothing
    SetLoading(false);
    bool refreshed = false;
    if (success) {
        pageItems = std::move(items);
        totalItems = total;
        if (Pagination) Pagination->TotalPages = numPages;
        if (RefreshSelectionOnFetch)
            for (const ItemPtr& item : pageItems) refreshed |= selectedItems.Replace(item);
        PostFetchItems();
    } else {
        // "Fail": the rows on screen stay.
        isFetchingItems = false;
    }
    RenderItems(page);
    if (refreshed) OnItemSelectedChange.Invoke(nullptr);
}

void Table::EndFailedFetch(int callId)
{
    if (callId != latestAPICallCount) return;
    SetLoading(false);
    isFetchingItems = false;
}

void Table::FillFilterContent(TableFilter* tableFilter, const FilterContent& content, const QString& filterKey,
                              std::optional<QStringList> defaultContent)
{
    if (!tableFilter) return;
    const QStringList defaults = defaultContent.value_or(QStringList{TableCodes::All});
    const auto stored = Filters.constFind(filterKey);
    if (stored == Filters.constEnd()) {
        // No stored filter: the panel starts on its defaults ("ALL").
        tableFilter->FillFilter(content, defaults, defaults);
        return;
    }
    // The stored keys that still exist (a deleted group is dropped), in stored order.
    QSet<QString> keys;
    keys.reserve(qsizetype(content.size()));
    for (const auto& entry : content) keys.insert(entry.first);
    QStringList selection;
    for (const QString& key : *stored)
        if (keys.contains(key)) selection << key;
    tableFilter->FillFilter(content, defaults, selection);
}

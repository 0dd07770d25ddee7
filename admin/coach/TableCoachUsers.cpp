/*
 * Loads the referred users once and answers paging, search and filtering from memory. Init()
 * starts a numbered load, whose reply reaches ApplyNetwork(), and FetchItems() then cuts a page
 * from `_users` and draws its rows. Two choices steer the display: a ticked row decides whose
 * milestones the panel lists, and a ticked shared milestone is copied to `_selectedMilestoneData`
 * and filters the rows. The row choice is read back from the checks rather than stored, with
 * `_previousSelectedUser` kept to notice a change. Drawing a page drops the row choice but keeps
 * the filter.
 */
#include "admin/coach/TableCoachUsers.h"

#include "admin/coach/CoachMilestoneItem.h"
#include "admin/coach/CoachUserPages.h"
#include "admin/AdminStore.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "core/tables/MilestoneText.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Toggle.h"
#include "ui/paging/ListPageSelector.h"

// Runs one load as a coroutine. It holds the table by QPointer because the table can be destroyed
// while the request is awaited, and it carries the load's number so that an outdated reply can be
// told apart.
struct CoachNetworkLoad {
    static Task Run(QPointer<TableCoachUsers> table, int loadId)
    {
        co_await EndWith(table.data());
        const ApiResult<CoachDataResult> reply = co_await APIUtils::Get<CoachDataResult>(QStringLiteral("Coach/GetUsers"));
        if (!table) co_return;
        // A dropped request ends the load without an error message.
        if (reply.IsDropped()) {
            table->EndLoad(loadId);
            co_return;
        }
        if (!reply) {
            // After the runner's own handling.
            ApiHooks::ShowToast(ToastLevel::ERROR, QStringLiteral("Error fetching list of users"), 8);
            table->EndLoad(loadId);
            co_return;
        }
        table->EndLoad(loadId);
        // A reply that arrived but reports no success leaves the users and milestones already
        // shown in place.
        if (!reply.Value().IsSuccess()) co_return;
        table->ApplyNetwork(loadId, reply.Value().Data);
    }
};

TableCoachUsers::TableCoachUsers()
{
    IsFilterTable = false;
}

void TableCoachUsers::Init()
{
    // Init() may be called again to reload. Without this flag each call would add the listeners
    // once more, and one keystroke would search several times.
    if (!_bound) {
        _bound = true;
        // Every keystroke searches; the end of an edit adds nothing.
        if (SearchField) SearchField->onValueChanged.AddListener(this, [this](const QString&) { SubmitSearch(); });
        if (_milestoneBackButton) _milestoneBackButton->onClick.AddListener(this, [this] { UnselectAllItems(); });
        if (_clearMilestoneFilterButton)
            _clearMilestoneFilterButton->onClick.AddListener(this, [this] { ClearMilestoneFilter(); });
        OnItemSelectedChange.AddListener(this, [this](const ItemPtr&) { HandleOnItemSelectedChange(); });
    }
    if (LoadingIcon) LoadingIcon->show();
    // The newest number wins. If load 2 starts while load 1 is pending, `_loadCount` is 2, so load
    // 1 can neither hide the loading sign nor replace the data.
    const int loadId = ++_loadCount;
    // On the store, so that a page hidden meanwhile still sees its load end.
    Task task = CoachNetworkLoad::Run(this, loadId);
    if (AdminStorePort::IsInstalled()) AdminStorePort::Get().RunTask(std::move(task));
    else StartTask(std::move(task));
}

void TableCoachUsers::EndLoad(int loadId)
{
    if (loadId == _loadCount && LoadingIcon) LoadingIcon->hide();
}

void TableCoachUsers::ApplyNetwork(int loadId, CoachData data)
{
    if (loadId != _loadCount) return;  // a later load is on its way
    pageItems.clear();
    _users = std::move(data.Users);
    _milestones = std::move(data.Milestones);
    // The pager is bound once; a second load only fetches again.
    if (isInit) {
        // FetchItems() redraws the panel only on the first fetch or when a selection is dropped,
        // so a reload has to draw the new milestones itself.
        RenderMilestones();
        FetchItems(CurrentPage, -1, false);
        return;
    }
    Table::Init();
    // Must follow Table::Init(), so that a listener added to the end of an edit during that call
    // is removed too.
    if (SearchField) SearchField->onEndEdit.RemoveAllListeners();
}

void TableCoachUsers::FetchItems(int page, int oldPage, bool isForceFetch)
{
    // A request made before the table is initialised, or during another fetch, is ignored unless
    // it is forced.
    if (!isInit || (isFetchingItems && !isForceFetch)) return;
    BeginFetch(page, oldPage, isForceFetch);
    if (LoadingIcon) LoadingIcon->hide();  // nothing is awaited
    const QString search = SearchField ? SearchField->Text() : QString();
    // Points into `_selectedMilestoneData` and is used again when the rows are drawn below, so the
    // selection must not be reset in between.
    const CoachMilestone* filter = _selectedMilestoneData ? &*_selectedMilestoneData : nullptr;
    const CoachUserPages::Page cut = CoachUserPages::Cut(_users, search, filter, page, ItemsPerPage);
    totalItems = cut.total;
    if (Pagination) Pagination->TotalPages = cut.pages;
    pageItems.clear();
    pageItems.reserve(cut.users.size());
    // Each item takes its own copy of the user. The pointers from Cut() would dangle once a reload
    // replaces `_users`, while rows may still hold their items.
    for (const CoachUser* user : cut.users) pageItems.push_back(std::make_shared<TableItemCoachUser>(user->Instance, *user));
    if (_noUsers) _noUsers->setVisible(pageItems.empty());
    // Saved to detect a page change inside PostFetchItems(). If page 5 is open and a search leaves
    // 12 users at 10 a page, there are 2 pages and the pager moves to 2. Going on here would draw
    // page 5's empty result over it.
    const int pagerPage = Pagination ? Pagination->CurrentPage : page;
    PostFetchItems();
    // Past the end PostFetchItems moved to the last page, whose build has drawn it already.
    if (Pagination && Pagination->CurrentPage != pagerPage) return;
    RenderItems(page);
    _tableCoachItems.clear();
    if (TableContent) {
        for (QObject* child : TableContent->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            auto* row = widget ? Engine::GetComponent<TablePopulateItemCoachUsers>(widget) : nullptr;
            // Hidden rows and rows without data are left out, because selection and highlighting
            // both use positions in this list.
            if (row && !widget->isHidden() && row->Data) _tableCoachItems.push_back(row);
        }
    }
    for (const QPointer<TablePopulateItemCoachUsers>& row : _tableCoachItems) row->RenderView(filter);
    // Every build turns the row checks off, so it drops the selection: the rows go back to
    // neutral and the panel to the recent milestones.
    const bool changed = !_hasFetchedOnce || _previousSelectedUser;
    _hasFetchedOnce = true;
    _previousSelectedUser.reset();
    HighlightUserRows(-1);
    if (changed) RenderMilestones();
}

// Gives the first ticked row's item and its position in `_tableCoachItems`. With no tick the
// result is null and `index` is -1.
std::shared_ptr<TableItemCoachUser> TableCoachUsers::GetSelectedUser(int& index) const
{
    for (std::size_t i = 0; i < _tableCoachItems.size(); ++i) {
        const auto& row = _tableCoachItems[i];
        if (row && row->Toggle && row->Toggle->IsOn()) {
            index = int(i);
            return row->Data;
        }
    }
    index = -1;
    return nullptr;
}

void TableCoachUsers::OnRowToggled(TablePopulateItemCoachUsers* row, bool on)
{
    if (on) {
        // The other checks are cleared without notifying; otherwise each would call back into this
        // method while the selection is still changing.
        for (const auto& other : _tableCoachItems)
            if (other && other != row && other->Toggle) other->Toggle->SetIsOnWithoutNotify(false);
    }
    HandleOnItemSelectedChange();
}

void TableCoachUsers::HandleOnItemSelectedChange()
{
    int index = -1;
    std::shared_ptr<TableItemCoachUser> user = GetSelectedUser(index);
    // Items are compared by pointer. Both OnRowToggled() and OnItemSelectedChange lead here, so a
    // second call for the same selection stops at this line.
    if (user == _previousSelectedUser && _hasFetchedOnce) return;
    _previousSelectedUser = user;
    HighlightUserRows(index);
    RenderMilestones();
}

void TableCoachUsers::HighlightUserRows(int userIndex)
{
    int index = -1;
    // One row is focused and the others blurred only if a row is really ticked. With index 2 of
    // ten rows, nine are blurred; with -1, all go back to neutral.
    const bool any = userIndex >= 0 && GetSelectedUser(index);
    for (std::size_t i = 0; i < _tableCoachItems.size(); ++i) {
        if (!_tableCoachItems[i]) continue;
        _tableCoachItems[i]->RenderStyle(!any                 ? RowRenderStyle::Neutral
                                         : int(i) == userIndex ? RowRenderStyle::Focused
                                                               : RowRenderStyle::Blurred);
    }
}

std::vector<CoachMilestoneItem*> TableCoachUsers::ShownMilestoneItems() const
{
    std::vector<CoachMilestoneItem*> shown;
    // The container is created by the first RenderMilestones(), so before that no entry is shown.
    if (!_entries) return shown;
    for (int i = 0; i < _entries->VisibleCount(); ++i)
        if (QWidget* w = _entries->At(i))
            if (auto* item = Engine::GetComponent<CoachMilestoneItem>(w)) shown.push_back(item);
    return shown;
}

CoachMilestoneItem* TableCoachUsers::GetSelectedCoachMilestoneItem(int& index) const
{
    const std::vector<CoachMilestoneItem*> shown = ShownMilestoneItems();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // An entry without MilestoneData is passed over, since UpdateMilestoneFilter() copies the
        // filter from it.
        if (shown[i]->Toggle && shown[i]->Toggle->IsOn() && shown[i]->MilestoneData) {
            index = int(i);
            return shown[i];
        }
    }
    index = -1;
    return nullptr;
}

// Rebuilds the panel from the current selection, reusing the entries already in the container.
// `shown` counts the entries used in either mode, and at zero the mode's own message appears
// instead.
void TableCoachUsers::RenderMilestones()
{
    if (!_milestonesContainer || !MilestoneTemplate) return;
    if (!_entries) _entries = std::make_unique<ListContainer>(_milestonesContainer, MilestoneTemplate);
    int shown = 0;
    auto entryAt = [&](int i) -> CoachMilestoneItem* {
        QWidget* row = _entries->Prepare(i);
        return row ? Engine::GetComponent<CoachMilestoneItem>(row) : nullptr;
    };
    int index = -1;
    const std::shared_ptr<TableItemCoachUser> user = GetSelectedUser(index);
    QString empty;
    if (user) {
        if (_milestoneBackButton) _milestoneBackButton->show();
        const QString name = user->UserData.FirstName + QLatin1Char(' ') + user->UserData.LastName;
        if (_milestoneTitle) _milestoneTitle->SetText(RichText::Literal(name + QStringLiteral("'s Milestones")));
        // Names come from the data, so they go through RichText::Literal() before being joined to
        // other label text.
        const QString escaped = RichText::Literal(name);
        for (const CoachUserMilestone& m : CoachUserPages::Newest(user->UserData.Milestones)) {
            if (CoachMilestoneItem* entry = entryAt(shown)) entry->InitSingleUser(escaped, m);
            _entries->Show(shown++);
        }
        empty = escaped + QStringLiteral(" has not reached any milestones yet.");
    } else {
        int ticked = -1;
        // The ticked position is read before the loop fills the entries again. It matches `i`
        // because shared milestones are shown in the order of `_milestones`.
        GetSelectedCoachMilestoneItem(ticked);
        if (_milestoneBackButton) _milestoneBackButton->hide();
        if (_milestoneTitle) _milestoneTitle->SetText(QStringLiteral("Recent Milestones"));
        for (std::size_t i = 0; i < _milestones.size(); ++i) {
            const RowRenderStyle style = ticked < 0            ? RowRenderStyle::Neutral
                                         : int(i) == ticked ? RowRenderStyle::Focused
                                                            : RowRenderStyle::Blurred;
            if (CoachMilestoneItem* entry = entryAt(shown)) {
                // The callback is kept by the entry's side and may outlast the widget. The
                // QPointer then yields null, which OnMilestoneToggled() accepts.
                QPointer<CoachMilestoneItem> guard(entry);
                entry->InitMultiUser(_milestones[i], style, [this, guard] { OnMilestoneToggled(guard.data()); });
            }
            _entries->Show(shown++);
        }
        empty = QStringLiteral("No milestones have been reached recently.");
    }
    _entries->Trim(shown);
    if (_noMilestones) {
        _noMilestones->SetText(empty);
        _noMilestones->setVisible(shown == 0);
    }
}

void TableCoachUsers::OnMilestoneToggled(CoachMilestoneItem* entry)
{
    // One shared milestone filters at a time.
    if (entry && entry->Toggle && entry->Toggle->IsOn())
        for (CoachMilestoneItem* other : ShownMilestoneItems())
            if (other != entry && other->Toggle) other->Toggle->SetIsOnWithoutNotify(false);
    UpdateMilestoneFilter();
}

void TableCoachUsers::UpdateMilestoneFilter()
{
    int index = -1;
    if (CoachMilestoneItem* ticked = GetSelectedCoachMilestoneItem(index)) {
        // Copied rather than pointed to, so the filter stays valid when the entries are filled
        // again or a reload replaces `_milestones`.
        _selectedMilestoneData = ticked->MilestoneData;
        if (_statusFilter)
            _statusFilter->SetText(MilestoneText::FormatMilestoneText(_selectedMilestoneData->Id, _selectedMilestoneData->Value, {}));
        if (_clearMilestoneFilterButton) _clearMilestoneFilterButton->show();
    } else {
        _selectedMilestoneData.reset();
        if (_statusFilter) _statusFilter->SetText(QStringLiteral("Status"));
        if (_clearMilestoneFilterButton) _clearMilestoneFilterButton->hide();
    }
    // Restyles the entries around the new tick. The fetch below does not do this when no user was
    // selected.
    RenderMilestones();
    FetchItems(CurrentPage, -1, false);
}

void TableCoachUsers::ClearMilestoneFilter()
{
    int index = -1;
    // Unlike the silent changes elsewhere, this one notifies: the entry's callback leads to
    // UpdateMilestoneFilter(), which resets the filter, the heading and the button. With nothing
    // ticked, nothing happens.
    if (CoachMilestoneItem* ticked = GetSelectedCoachMilestoneItem(index))
        if (ticked->Toggle) ticked->Toggle->SetIsOn(false);
}

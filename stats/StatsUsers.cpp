/*
 * Connects the panel's widgets to the selection: clicks and keys change the selection first, then
 * the rows, chips and counter are refilled from it. Opening a group goes through FillUserList,
 * which takes the list already held for "all" or starts a request for another group; both end in
 * ShowUserList, which also records what was listed so a failed request can return to it. Row
 * listeners hold an index, so the vectors behind the rows must keep the order in which they were
 * drawn.
 */
#include "stats/StatsUsers.h"

#include "core/net/APIUtils.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Task.h"
#include "engine/widgets/LayoutUtility.h"
#include "stats/StatsDataStore.h"
#include "ui/hover/HoverStyling.h"

#include <QKeyEvent>

namespace {
// Entry i belongs to SortButtons[i]. StatsUserSelection::Sort compares these exact texts, and the
// sort label shows them, so a changed wording must change there too.
const std::array<QString, 4> kSorts = {QStringLiteral("HIGH TO LOW"), QStringLiteral("LOW TO HIGH"),
                                       QStringLiteral("A TO Z"), QStringLiteral("Z TO A")};
}

StatsUsers::StatsUsers(StatsUsersView built) : view(std::move(built)) {}

void StatsUsers::Awake()
{
    for (std::size_t i = 0; i < kSorts.size(); ++i)
        if (view.SortButtons[i])
            view.SortButtons[i]->onClick.AddListener(this, [this, i] {
                if (view.SortMenu) view.SortMenu->hide();
                // Sorting goes through the same path as opening the group, so for any group but
                // "all" it requests the list again.
                FillUserList(selection.CurrentGroupInstance, selection.CurrentGroupName, kSorts[i]);
            });
    if (view.SortHeader && view.SortMenu)
        view.SortHeader->onClick.AddListener(this, [this] { view.SortMenu->setVisible(view.SortMenu->isHidden()); });
    if (view.SearchUserField) {
        view.SearchUserField->onValueChanged.AddListener(this, [this](const QString& text) { OnSearchUser(text); });
        view.SearchUserField->installEventFilter(this);
    }
    if (view.ApplyButton) view.ApplyButton->onClick.AddListener(this, [this] { Apply(); });
    if (view.SelectUsersPane) view.SelectUsersPane->hide();
    if (view.UserListLoader) view.UserListLoader->hide();
    if (view.Suggestions) view.Suggestions->hide();
}

// Each enabling starts from the applied choice again, because Clear discards pending picks. The
// list of all users is requested only while it is neither held nor on its way.
void StatsUsers::OnEnable()
{
    if (!_titled) StartTask(TitleWhenReady());
    Clear();
    if (!selection.HasAllUsers() && !_loadingAll) StartTask(LoadAllUsers());
}

Task StatsUsers::LoadAllUsers()
{
    _loadingAll = true;
    // On the store: the list is kept for the page's life even when the panel closes first.
    const ApiResult<GetUsersInGroup> reply =
        co_await APIUtils::Get<GetUsersInGroup>(QStringLiteral("stats/GetUsersInGroup"), CallOptions().OnStore());
    // Lowered before the reply is checked, so after a failure the next enabling can try again.
    _loadingAll = false;
    if (!reply || !reply.Value().IsSuccess()) co_return;
    selection.SetAllUsers(reply.Value().Data);
    // "All Users" may have been opened while this was loading, and was then listed without users;
    // it is listed again now that they are here.
    if (selection.CurrentGroupInstance == StatsUserSelection::AllId) ShowUserList(selection.AllUsers(), {});
}

Task StatsUsers::TitleWhenReady()
{
    // The role and the groups are read only after the groups have arrived. Roles other than
    // ORG_ADMIN keep the title the view was built with; one group gives its own name, none or
    // several give "My Groups".
    co_await WaitUntil([] { return StatsDataStorePort::Get().OrgGroups().has_value(); });
    _titled = true;
    const StatsDataStore& store = StatsDataStorePort::Get();
    if (store.Role() != QLatin1String("ORG_ADMIN") || !view.GroupsListTitle) co_return;
    const std::vector<OrgInfoGroup> groups = store.OrgGroups().value_or(std::vector<OrgInfoGroup>{});
    view.GroupsListTitle->SetText(groups.size() == 1 ? groups.front().GroupName : QStringLiteral("My Groups"));
}

int StatsUsers::FocusedSuggestion() const
{
    for (int i = 0; i < view.SuggestionRows.Count(); ++i)
        if (const StatsUserRowView* row = view.SuggestionRows.At(i); row && row->button && row->button->hasFocus())
            return i;
    return -1;
}

void StatsUsers::MoveSuggestionFocus(int step)
{
    const int count = view.SuggestionRows.Count();
    if (!view.Suggestions || view.Suggestions->isHidden() || count == 0) return;
    // The search field counts as -1, so Down from it gives 0, the first row. With three rows, Down
    // from row 2 gives 3 and is held at 2; Up from row 0 gives -1 and returns to the field.
    const int next = FocusedSuggestion() + step;
    if (next < 0) {
        if (view.SearchUserField) view.SearchUserField->setFocus();
        return;
    }
    if (StatsUserRowView* row = view.SuggestionRows.At(std::min(next, count - 1)); row && row->button)
        row->button->setFocus();
}

bool StatsUsers::eventFilter(QObject* watched, QEvent* event)
{
    // Receives the keys of both the search field and the suggestion buttons, as the filter is
    // installed on each.
    if (event->type() != QEvent::KeyPress) return Behaviour::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        MoveSuggestionFocus(key == Qt::Key_Down ? 1 : -1);
        // Arrows end here even with no suggestions showing, so the watched widget never handles
        // them itself.
        return true;
    }
    // Return typed in the search field itself has no focused suggestion and passes on to the base
    // class.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FocusedSuggestion() >= 0) {
        ClickSuggestion(FocusedSuggestion());
        // A successful pick hides the suggestions and with them the focused button, so the
        // keyboard is handed back to the field.
        if (view.SearchUserField) view.SearchUserField->setFocus();
        return true;
    }
    return Behaviour::eventFilter(watched, event);
}

void StatsUsers::TogglePane(bool show)
{
    if (!show) {
        if (view.SearchUserField) view.SearchUserField->SetText({});
        if (view.Suggestions) view.Suggestions->hide();
    }
    if (QWidget* panel = qobject_cast<QWidget*>(Host())) panel->setVisible(show);
}

void StatsUsers::Apply()
{
    // The choice is applied before the event is raised, so a listener that asks for
    // GetAppliedUsersForAPI gets the new one. If Invoke returns false the pane stays open, but the
    // choice remains applied.
    selection.Apply();
    if (!OnApplyFilters.Invoke()) return;
    TogglePane(false);
}

void StatsUsers::Clear()
{
    // The hovered look is taken off while the index still points at its row; after the reset
    // below, that row could no longer be found.
    if (StatsUserRowView* was = view.GroupRows.At(_highlightedGroup))
        was->Styling()->SetForceHoverState(false, HoverState::Released);
    _highlightedGroup = -1;
    selection.ResetPending();
    RedrawSelectedUsersList();
    if (view.SelectUsersPane) view.SelectUsersPane->hide();
    StartTask(RefreshFullLayout());
    FillGroupList();
}

void StatsUsers::FillGroupList()
{
    // Row index and _groups index are the same: "All Users" is 0 and the store's first group is 1.
    _groups = {{StatsUserSelection::AllId, StatsUserSelection::AllUsersName}};
    for (const OrgInfoGroup& g : StatsDataStorePort::Get().OrgGroups().value_or(std::vector<OrgInfoGroup>{}))
        _groups.push_back({g.Instance, g.GroupName});
    view.GroupRows.Fill(_groups, [this](StatsUserRowView& row, const StatsPickedGroup& group, int index) {
        row.name->SetText(group.Name);
        row.Styling()->SetForceHoverState(false, HoverState::Released);
        // A row can be filled more than once; without this, each refill would add another listener
        // and one click would open the group several times.
        row.button->onClick.RemoveAllListeners();
        row.button->onClick.AddListener(this, [this, index] { OpenGroupRow(index); });
    });
}

void StatsUsers::OpenGroupRow(int index)
{
    if (index < 0 || index >= int(_groups.size())) return;
    // The open group's row keeps its hovered look until another is opened.
    if (StatsUserRowView* was = view.GroupRows.At(_highlightedGroup))
        was->Styling()->SetForceHoverState(false, HoverState::Released);
    if (StatsUserRowView* open = view.GroupRows.At(index))
        open->Styling()->SetForceHoverState(true, HoverState::HoverIn);
    _highlightedGroup = index;
    if (view.SelectUsersPane) view.SelectUsersPane->show();
    StartTask(RefreshFullLayout());
    // A copy, so the names passed on don't depend on _groups staying unchanged during the call.
    const StatsPickedGroup g = _groups[std::size_t(index)];
    FillUserList(g.Instance, g.Name);
}

void StatsUsers::RebuildLayouts()
{
    auto* panel = qobject_cast<QWidget*>(Host());
    if (!panel) return;
    // The first child that is a widget; children() also returns objects such as layouts, which
    // can't be cast to QWidget.
    QWidget* first = nullptr;
    for (QObject* child : panel->children())
        if (child->isWidgetType()) {
            first = static_cast<QWidget*>(child);
            break;
        }
    // The panel floats at its preferred size: its place is asked of the layout it sits in.
    LayoutUtility::ForceRebuildLayoutImmediate(panel);
    if (QWidget* parent = panel->parentWidget(); parent && parent->layout()) parent->layout()->activate();
    for (QWidget* w : {panel, view.SelectUsersPane.data(), first}) LayoutUtility::ForceRebuildLayoutImmediate(w);
}

Task StatsUsers::RefreshFullLayout()
{
    // Once now, so this frame draws the new sizes, and once more when every widget of the
    // frame has changed.
    RebuildLayouts();
    co_await EndOfFrame();
    RebuildLayouts();
}

void StatsUsers::FillUserList(const QString& group, const QString& groupName, const QString& sortBy)
{
    if (view.UserListLoader) view.UserListLoader->show();
    // This empties the available rows until a list arrives, so clicks on rows still on screen fail
    // the range check in ClickUserRow. The sort buttons pass the selection's own strings, which
    // are then assigned to themselves; QString allows that.
    selection.OpenGroup(group, groupName);
    // Counted for "all" as well, so opening it also outdates a group request under way: if group A
    // was sent as 1 and "all" makes it 2, A's reply no longer matches and is dropped.
    const quint64 request = ++_groupRequest;
    if (group == StatsUserSelection::AllId) {
        if (view.UserListLoader) view.UserListLoader->hide();
        ShowUserList(selection.AllUsers(), sortBy);
        return;
    }
    StartTask(LoadGroup(group, request));
    // The sort asked for holds for the reply too.
    if (!sortBy.isEmpty()) selection.CurrentSort = sortBy;
}

// The group is taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle by the time the reply arrives.
Task StatsUsers::LoadGroup(QString group, quint64 request)
{
    const ApiResult<GetUsersInGroup> reply = co_await APIUtils::Get<GetUsersInGroup>(
        QStringLiteral("stats/GetUsersInGroup&Group=") + group, CallOptions().OnStore());
    // Another group was opened meanwhile: its own request shows its list and the loader.
    if (request != _groupRequest) co_return;
    if (view.UserListLoader) view.UserListLoader->hide();
    if (!reply || !reply.Value().IsSuccess()) {
        ShowListedAgain();
        co_return;
    }
    ShowUserList(reply.Value().Data, {});
}

void StatsUsers::ShowListedAgain()
{
    // The rows on screen stay those of the group listed last, and so does what they pick.
    selection.OpenGroup(_listed.instance, _listed.name);
    // Must follow OpenGroup, which clears these rows. They were saved already sorted and with any
    // "ALL" row in place, so they go back directly and not through List.
    selection.AvailableUsersInGroup = _listed.rows;
    if (StatsUserRowView* was = view.GroupRows.At(_highlightedGroup))
        was->Styling()->SetForceHoverState(false, HoverState::Released);
    _highlightedGroup = _listed.groupRow;
    if (StatsUserRowView* row = view.GroupRows.At(_highlightedGroup))
        row->Styling()->SetForceHoverState(true, HoverState::HoverIn);
    RedrawUserRows();
}

void StatsUsers::ShowUserList(std::vector<GetUsersInGroupUser> users, const QString& sortBy)
{
    selection.List(std::move(users), sortBy);
    // Saved after List, so the copy holds the rows in the order drawn, together with the group row
    // highlighted for them.
    _listed = {selection.CurrentGroupInstance, selection.CurrentGroupName, selection.AvailableUsersInGroup,
               _highlightedGroup};
    if (view.SortLabel) view.SortLabel->SetText(selection.CurrentSort);
    RedrawUserRows();
}

void StatsUsers::RedrawUserRows()
{
    view.UserRows.Fill(selection.AvailableUsersInGroup,
                       [this](StatsUserRowView& row, const GetUsersInGroupUser& user, int index) {
                           // The "ALL" row has no last name, so its full name is "ALL" and a
                           // space; the trim removes it.
                           row.name->SetText(StatsUserSelection::FullName(user).trimmed());
                           HoverStyling* styling = row.Styling();
                           styling->SetForceHoverState(false, HoverState::Released);
                           // Set on every fill, both ways, so a row whose pick was removed becomes
                           // available again.
                           styling->SetIsDisabled(selection.IsRowDisabled(user));
                           row.button->onClick.RemoveAllListeners();
                           row.button->onClick.AddListener(this, [this, index] { ClickUserRow(index); });
                       });
}

void StatsUsers::ClickUserRow(int index)
{
    if (index < 0 || index >= int(selection.AvailableUsersInGroup.size())) return;
    const GetUsersInGroupUser user = selection.AvailableUsersInGroup[std::size_t(index)];
    // A refused pick, such as a user already picked or an eleventh one, changed nothing, so
    // nothing is redrawn.
    if (!selection.PickUser(user)) return;
    RedrawUserRows();
    RedrawSelectedUsersList();
}

void StatsUsers::OnSearchUser(const QString& text)
{
    if (text.trimmed().isEmpty()) {
        if (view.Suggestions) view.Suggestions->hide();
        return;
    }
    if (!selection.HasAllUsers()) return;
    // Kept as a member because the rows' listeners look their user up here by index when clicked.
    _suggested = selection.Search(text);
    if (view.Suggestions) view.Suggestions->show();
    view.SuggestionRows.Fill(_suggested, [this](StatsUserRowView& row, const GetUsersInGroupUser& user, int index) {
        row.name->SetText(StatsUserSelection::FullName(user));
        row.Styling()->SetIsDisabled(false);
        row.button->removeEventFilter(this);
        // Once the focus moves from the field to a suggestion, its button gets the keys, so it
        // needs the filter for arrows and Return to keep working.
        row.button->installEventFilter(this);
        row.button->onClick.RemoveAllListeners();
        row.button->onClick.AddListener(this, [this, index] { ClickSuggestion(index); });
    });
}

void StatsUsers::ClickSuggestion(int index)
{
    if (index < 0 || index >= int(_suggested.size())) return;
    // When the pick is refused, the typed text and the suggestions stay, and another name can be
    // chosen at once.
    if (!selection.PickUser(_suggested[std::size_t(index)])) return;
    if (view.SearchUserField) view.SearchUserField->SetText({});
    if (view.Suggestions) view.Suggestions->hide();
    RedrawSelectedUsersList();
}

void StatsUsers::RemoveChip(int index)
{
    selection.RemoveChip(index);
    // The row of the removed pick may be in the open list, where it has to lose its disabled look.
    RedrawUserRows();
    RedrawSelectedUsersList();
}

void StatsUsers::RedrawSelectedUsersList()
{
    if (view.SelectedUsersCount) view.SelectedUsersCount->SetText(selection.CounterText());
    // All chips are refilled because removal shifts the indices: with four chips, removing chip 1
    // makes the old chip 2 the new chip 1, and its button must remove that one.
    view.Chips.Fill(selection.Chips(), [this](StatsChipView& chip, const QString& name, int index) {
        chip.name->SetText(name);
        chip.remove->onClick.RemoveAllListeners();
        chip.remove->onClick.AddListener(this, [this, index] { RemoveChip(index); });
    });
}

#include "stats/StatsUsers.h"

#include "core/net/APIUtils.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Task.h"
#include "stats/StatsDataStore.h"
#include "ui/builder/Builder.h"

#include <QKeyEvent>

namespace {
const std::array<QString, 4> kSorts = {QStringLiteral("HIGH TO LOW"), QStringLiteral("LOW TO HIGH"),
                                       QStringLiteral("A TO Z"), QStringLiteral("Z TO A")};

Builder::Item NameRow(StatsUserRowView& row)
{
    using namespace Builder;
    return PushButton({}, ButtonStyles::Ghost()).Bind(row.button);
}
}

StatsUsers* StatsUsersView::Create(QWidget* host)
{
    using namespace Builder;
    StatsUsersView v;
    Row{Column{Text(QStringLiteral("My Groups"), TextStyles::SectionTitle()).Bind(v.GroupsListTitle),
               List<StatsUserRowView>(v.GroupRows, NameRow).Spacing(Space::XS), Spacer()}
            .Spacing(Space::S)
            .Stretch(1),
        Column{Row{Text(kSorts[0], TextStyles::CaptionStrong()).Bind(v.SortLabel), Spacer(),
                   PushButton(QStringLiteral("High to low"), ButtonStyles::Ghost()).Bind(v.SortButtons[0]),
                   PushButton(QStringLiteral("Low to high"), ButtonStyles::Ghost()).Bind(v.SortButtons[1]),
                   PushButton(QStringLiteral("A to Z"), ButtonStyles::Ghost()).Bind(v.SortButtons[2]),
                   PushButton(QStringLiteral("Z to A"), ButtonStyles::Ghost()).Bind(v.SortButtons[3])}
                   .Spacing(Space::XS),
               Text(QStringLiteral("Loading…"), TextStyles::Small()).Bind(v.UserListLoader),
               List<StatsUserRowView>(v.UserRows, NameRow).Spacing(Space::XS), Spacer()}
            .Spacing(Space::S)
            .Stretch(1)
            .Bind(v.SelectUsersPane),
        Column{Field(Styles::Field(), QStringLiteral("Search users")).Bind(v.SearchUserField),
               Card(SurfaceStyles::Menu(), {List<StatsUserRowView>(v.SuggestionRows, NameRow)}).Bind(v.Suggestions),
               Text({}, TextStyles::CaptionStrong()).Bind(v.SelectedUsersCount),
               List<StatsChipView>(v.Chips,
                                   [](StatsChipView& chip) {
                                       return Row{Text({}, TextStyles::Body()).Bind(chip.name), Spacer(),
                                                  PushButton(QStringLiteral("×"), ButtonStyles::Ghost())
                                                      .Bind(chip.remove)};
                                   })
                   .Spacing(Space::XS),
               Spacer(), PushButton(QStringLiteral("Apply"), ButtonStyles::Primary()).Bind(v.ApplyButton)}
            .Spacing(Space::S)
            .Stretch(1)}
        .Spacing(Space::L)
        .Margins(Insets::Tile)
        .Fill(host);
    auto* users = new StatsUsers(std::move(v));
    Engine::AttachComponent(host, users);
    return users;
}

StatsUsers::StatsUsers(StatsUsersView built) : view(std::move(built)) {}

void StatsUsers::Awake()
{
    for (std::size_t i = 0; i < kSorts.size(); ++i)
        if (view.SortButtons[i])
            view.SortButtons[i]->onClick.AddListener(this, [this, i] {
                FillUserList(selection.CurrentGroupInstance, selection.CurrentGroupName, kSorts[i]);
            });
    if (view.SearchUserField) {
        view.SearchUserField->onValueChanged.AddListener(this, [this](const QString& text) { OnSearchUser(text); });
        view.SearchUserField->installEventFilter(this);
    }
    if (view.ApplyButton) view.ApplyButton->onClick.AddListener(this, [this] { Apply(); });
    if (view.SelectUsersPane) view.SelectUsersPane->hide();
    if (view.UserListLoader) view.UserListLoader->hide();
    if (view.Suggestions) view.Suggestions->hide();
}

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
    _loadingAll = false;
    if (!reply || !reply.Value().IsSuccess()) co_return;
    selection.SetAllUsers(reply.Value().Data);
    if (selection.CurrentGroupInstance == StatsUserSelection::AllId) ShowUserList(selection.AllUsers(), {});
}

Task StatsUsers::TitleWhenReady()
{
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
    if (event->type() != QEvent::KeyPress) return Behaviour::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        MoveSuggestionFocus(key == Qt::Key_Down ? 1 : -1);
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FocusedSuggestion() >= 0) {
        ClickSuggestion(FocusedSuggestion());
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
    selection.Apply();
    if (!OnApplyFilters.Invoke()) return;
    TogglePane(false);
}

void StatsUsers::Clear()
{
    _highlightedGroup = -1;
    selection.ResetPending();
    RedrawSelectedUsersList();
    if (view.SelectUsersPane) view.SelectUsersPane->hide();
    FillGroupList();
}

void StatsUsers::FillGroupList()
{
    _groups = {{StatsUserSelection::AllId, StatsUserSelection::AllUsersName}};
    for (const OrgInfoGroup& g : StatsDataStorePort::Get().OrgGroups().value_or(std::vector<OrgInfoGroup>{}))
        _groups.push_back({g.Instance, g.GroupName});
    view.GroupRows.Fill(_groups, [this](StatsUserRowView& row, const StatsPickedGroup& group, int index) {
        row.button->SetText(group.Name);
        row.button->SetStyle(ButtonStyles::Ghost());
        row.button->onClick.RemoveAllListeners();
        row.button->onClick.AddListener(this, [this, index] {
            // The open group's row keeps a raised look until another is opened.
            if (StatsUserRowView* was = view.GroupRows.At(_highlightedGroup); was && was->button)
                was->button->SetStyle(ButtonStyles::Ghost());
            if (StatsUserRowView* open = view.GroupRows.At(index); open && open->button)
                open->button->SetStyle(ButtonStyles::Secondary());
            _highlightedGroup = index;
            if (view.SelectUsersPane) view.SelectUsersPane->show();
            const StatsPickedGroup& g = _groups[std::size_t(index)];
            FillUserList(g.Instance, g.Name);
        });
    });
}

void StatsUsers::FillUserList(const QString& group, const QString& groupName, const QString& sortBy)
{
    if (view.UserListLoader) view.UserListLoader->show();
    selection.OpenGroup(group, groupName);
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

Task StatsUsers::LoadGroup(QString group, quint64 request)
{
    const ApiResult<GetUsersInGroup> reply = co_await APIUtils::Get<GetUsersInGroup>(
        QStringLiteral("stats/GetUsersInGroup&Group=") + group, CallOptions().OnStore());
    // Another group was opened meanwhile: its own request shows its list and the loader.
    if (request != _groupRequest) co_return;
    if (view.UserListLoader) view.UserListLoader->hide();
    if (!reply || !reply.Value().IsSuccess()) co_return;
    ShowUserList(reply.Value().Data, {});
}

void StatsUsers::ShowUserList(std::vector<GetUsersInGroupUser> users, const QString& sortBy)
{
    selection.List(std::move(users), sortBy);
    if (view.SortLabel) view.SortLabel->SetText(selection.CurrentSort);
    RedrawUserRows();
}

void StatsUsers::RedrawUserRows()
{
    view.UserRows.Fill(selection.AvailableUsersInGroup,
                       [this](StatsUserRowView& row, const GetUsersInGroupUser& user, int index) {
                           row.button->SetText(StatsUserSelection::FullName(user).trimmed());
                           row.button->SetInteractable(!selection.IsRowDisabled(user));
                           row.button->onClick.RemoveAllListeners();
                           row.button->onClick.AddListener(this, [this, index] { ClickUserRow(index); });
                       });
}

void StatsUsers::ClickUserRow(int index)
{
    if (index < 0 || index >= int(selection.AvailableUsersInGroup.size())) return;
    const GetUsersInGroupUser user = selection.AvailableUsersInGroup[std::size_t(index)];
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
    _suggested = selection.Search(text);
    if (view.Suggestions) view.Suggestions->show();
    view.SuggestionRows.Fill(_suggested, [this](StatsUserRowView& row, const GetUsersInGroupUser& user, int index) {
        row.button->SetText(StatsUserSelection::FullName(user));
        row.button->removeEventFilter(this);
        row.button->installEventFilter(this);
        row.button->onClick.RemoveAllListeners();
        row.button->onClick.AddListener(this, [this, index] { ClickSuggestion(index); });
    });
}

void StatsUsers::ClickSuggestion(int index)
{
    if (index < 0 || index >= int(_suggested.size())) return;
    if (!selection.PickUser(_suggested[std::size_t(index)])) return;
    if (view.SearchUserField) view.SearchUserField->SetText({});
    if (view.Suggestions) view.Suggestions->hide();
    RedrawSelectedUsersList();
}

void StatsUsers::RemoveChip(int index)
{
    selection.RemoveChip(index);
    RedrawUserRows();
    RedrawSelectedUsersList();
}

void StatsUsers::RedrawSelectedUsersList()
{
    if (view.SelectedUsersCount) view.SelectedUsersCount->SetText(selection.CounterText());
    view.Chips.Fill(selection.Chips(), [this](StatsChipView& chip, const QString& name, int index) {
        chip.name->SetText(name);
        chip.remove->onClick.RemoveAllListeners();
        chip.remove->onClick.AddListener(this, [this, index] { RemoveChip(index); });
    });
}

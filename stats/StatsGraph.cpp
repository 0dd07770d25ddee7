/*
 * Builds the list column and header of a comparison graph's card, then runs them. Init wires the
 * widgets once; a derived graph passes its users to RenderSelectedUsers, which sorts them, fills
 * the rows and switches them on again. Row listeners hold a row index rather than a user, so
 * RenderedUsers, toggledUsers and the rows must be replaced together and keep the same order. A
 * download goes from PressDownload through the derived DownloadGraph to GenerateGraph, and
 * _reportsRunning decides when EndDownload gives the button back.
 */
#include "stats/StatsGraph.h"

#include "core/reports/ReportExport.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "stats/StatsDataStore.h"
#include "stats/StatsFilters.h"
#include "stats/StatsUsers.h"
#include "ui/theme/CompareSizes.h"
#include "ui/theme/StatsPalette.h"
#include "ui/theme/TextStyles.h"
#include "ui/tooltips/TooltipHoverLabel.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {
// Opacity of a user's name while their toggle is on; the lower value below marks one switched off.
// The "USERS" title uses the same pair.
constexpr double kShownAlpha = 0.5;
constexpr double kHiddenAlpha = 0.25;
// Entry i here, caption i below and view.SortEntries[i] stand for the same sort, so a new order
// has to be made in all three.
const std::array<QString, 4> kSorts = {StatsGraph::HighToLow, StatsGraph::LowToHigh, StatsGraph::AToZ,
                                       StatsGraph::ZToA};
const std::array<QString, 4> kSortCaptions = {QStringLiteral("High to low"), QStringLiteral("Low to high"),
                                              QStringLiteral("A to Z"), QStringLiteral("Z to A")};

QColor WithAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}
}

// The items bind into this view's own fields, so the view must stay where it is until the tree has
// been built.
Builder::Item StatsGraphView::UserListItems()
{
    using namespace Builder;
    Column sortMenu{};
    std::vector<Item> entries;
    for (std::size_t i = 0; i < SortEntries.size(); ++i)
        entries.push_back(PushButton(kSortCaptions[i], ButtonStyles::Ghost()).Bind(SortEntries[i]));
    return Column{
        Row{Switch({}).On().Bind(ShowAllToggle), Text(QStringLiteral("USERS"), TextStyles::CaptionStrong()).Bind(UsersTitle),
            Spacer(), Text(StatsGraph::HighToLow, TextStyles::Caption()).Bind(SortTitle),
            PushButton(QStringLiteral("Sort"), ButtonStyles::Ghost()).Bind(SortHeader)}
            .Spacing(Space::XS),
        Card(SurfaceStyles::Menu(), std::move(entries)).Visible(false).Bind(SortMenu),
        Row{Switch({}).On().Bind(AverageToggle), Text(QStringLiteral("Average"), TextStyles::BodyStrong()).Bind(UsersSubtitle)}
            .Spacing(Space::XS),
        Text(QStringLiteral("Loading…"), TextStyles::Small()).Bind(LoadingObject),
        Scroll{List<StatsGraphRowView>(Users,
                                       [](StatsGraphRowView& row) {
                                           // The switch starts off; BindRow turns it on when the
                                           // row receives a user. The stretch on the name keeps
                                           // the Open button at the row's end.
                                           return Row{Switch({}).Bind(row.toggle),
                                                      Text({}, TextStyles::Body()).Stretch(1).Bind(row.name),
                                                      PushButton(QStringLiteral("Open"), ButtonStyles::Ghost())
                                                          .Bind(row.open)}
                                               .Spacing(Space::XS)
                                               .Bind(row.root);
                                       })
                   .Spacing(Space::XS)
                   .Align(Qt::AlignTop)}
            .MinimumHeight(CompareSizes::List)
            .Stretch(1),
    }
        .Spacing(Space::S)
        .Stretch(2);
}

Builder::Item StatsGraphView::HeaderItems(const QString& title)
{
    using namespace Builder;
    // The button keeps its whole text: a title too long for the rest of the row is cut, and
    // shows whole under the pointer.
    const auto wholeOnHover = [](Label* cut) { Engine::AddComponent<TooltipHoverLabel>(cut)->_textUI = cut; };
    return Row{Column{Text(title, TextStyles::SectionTitle()).Truncate().With(wholeOnHover),
                      Text(QStringLiteral("My Groups Data"), TextStyles::Caption()).Truncate().With(wholeOnHover).Bind(OrgDataTitle)}
                   .Spacing(Space::XS),
               Spacer(), Text(QStringLiteral("Preparing…"), TextStyles::Small()).Visible(false).Bind(DownloadLoader),
               PushButton(QStringLiteral("Download PDF"), ButtonStyles::Secondary())
                   .Policy(QSizePolicy::Minimum, QSizePolicy::Preferred)
                   .Bind(DownloadButton)}
        .Spacing(Space::S);
}

StatsGraph::StatsGraph(StatsGraphView built, StatsFilters* filters, StatsUsers* userFilters)
    : view(std::move(built)),
      Filters(filters),
      UserFilters(userFilters)
{
    // A view that brings no colour has a default QColor, which is invalid, and takes the
    // palette's.
    if (!view.SelectedUserColor.isValid()) view.SelectedUserColor = StatsPalette::SelectedRow();
}

void StatsGraph::Start() { Init(); }

void StatsGraph::Init()
{
    // Both Start and StatsGraphLock::Activate come here. A second run would add the listeners
    // again, and one click on Sort would then open and close the menu at once.
    if (_initialised) return;
    _initialised = true;
    if (view.LoadingObject) view.LoadingObject->hide();
    if (view.DownloadLoader) view.DownloadLoader->hide();
    if (view.ShowAllToggle)
        view.ShowAllToggle->onValueChanged.AddListener(this, [this](bool on) { ToggleAllUsers(on); });
    if (view.AverageToggle) view.AverageToggle->onValueChanged.AddListener(this, [this](bool on) { ToggleAverage(on); });
    if (view.UsersSubtitle) {
        view.UsersSubtitle->SetColor(StatsPalette::AverageLabel());
        // Kept because ToggleAverage overwrites the label's colour and needs this one to switch
        // back on.
        usersSubtitleColor = view.UsersSubtitle->Color();
    }
    // Applying either panel always loads real data.
    if (Filters) Filters->OnApplyFilters.AddListener(this, [this] { FetchData(false); });
    if (UserFilters) UserFilters->OnApplyFilters.AddListener(this, [this] { FetchData(false); });
    const StatsDataStore& store = StatsDataStorePort::Get();
    // With exactly one group the title is that group's name; with none, no answer from the store,
    // or two and more, it stays general. A super admin keeps the text the header was built with.
    if (!store.IsSuperAdmin() && view.OrgDataTitle) {
        const std::vector<OrgInfoGroup> groups = store.OrgGroups().value_or(std::vector<OrgInfoGroup>{});
        view.OrgDataTitle->SetText(groups.size() == 1 ? groups.front().GroupName : QStringLiteral("My Groups Data"));
    }
    if (store.IsOffline() && view.DownloadButton) view.DownloadButton->hide();
    if (view.DownloadButton) view.DownloadButton->onClick.AddListener(this, [this] { PressDownload(); });
    // isHidden reports the menu's own state even while a parent is not visible, so this flips it
    // reliably.
    if (view.SortHeader && view.SortMenu)
        view.SortHeader->onClick.AddListener(this, [this] { view.SortMenu->setVisible(view.SortMenu->isHidden()); });
    for (std::size_t i = 0; i < view.SortEntries.size(); ++i)
        if (view.SortEntries[i])
            view.SortEntries[i]->onClick.AddListener(this, [this, i] {
                if (view.SortMenu) view.SortMenu->hide();
                // The list is passed by value, so a copy is sorted while RenderedUsers is
                // replaced. Going through the virtual method lets a derived graph follow the new
                // order; it also switches the users back on and drops the selection.
                RenderSelectedUsers(RenderedUsers, kSorts[i]);
            });
    // Comes last, so a derived graph finds the base's listeners and labels in place.
    OnInit();
}

// Ties stay in incoming order in both directions, so one direction is not simply the other
// reversed: baselines A 2.4, B 3.2, C 2.4 give B, A, C from high to low and A, C, B from low to
// high.
std::vector<StatsGraph::SelectedUser> StatsGraph::Sorted(std::vector<SelectedUser> users, const QString& sort)
{
    if (sort == HighToLow)
        std::stable_sort(users.begin(), users.end(),
                         [](const SelectedUser& a, const SelectedUser& b) { return a.CurrentBaseline > b.CurrentBaseline; });
    else if (sort == LowToHigh)
        std::stable_sort(users.begin(), users.end(),
                         [](const SelectedUser& a, const SelectedUser& b) { return a.CurrentBaseline < b.CurrentBaseline; });
    else if (sort == AToZ || sort == ZToA) {
        QCollator collator{QLocale()};
        // Each name's key once, not once per comparison.
        std::vector<std::pair<QCollatorSortKey, SelectedUser>> keyed;
        keyed.reserve(users.size());
        // std::move is just a cast here: the key is computed from FirstName before emplace_back
        // moves the user's contents out. Last names take no part, so two users with the same first
        // name keep their incoming order.
        for (SelectedUser& u : users) keyed.emplace_back(collator.sortKey(u.FirstName), std::move(u));
        const bool ascending = sort == AToZ;
        // Z to A turns the comparison round instead of reversing the result, which would also
        // reverse equal names.
        std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
            const int c = a.first.compare(b.first);
            return ascending ? c < 0 : c > 0;
        });
        // The elements were moved from above and hold nothing useful, so they go before the sorted
        // users are put back.
        users.clear();
        for (auto& k : keyed) users.push_back(std::move(k.second));
    }
    return users;
}

void StatsGraph::RenderSelectedUsers(std::vector<SelectedUser> users, std::optional<QString> titleText)
{
    // A new list starts with everyone shown. This comes before the rows are refilled, so whatever
    // the switch sets off still meets the old rows and their old flags.
    if (view.ShowAllToggle) view.ShowAllToggle->SetIsOn(true);
    if (selectedUser >= 0) {
        // Clicking the selected row again deselects it. It has to happen while RenderedUsers is
        // still the old list, because an override finds the drawing through this index.
        OnUserClick(selectedUser, true);
        selectedUser = -1;
    }
    // Without a title the last sort holds: after "A TO Z", a reload that names no sort is again
    // listed from A to Z.
    const QString sort = titleText.value_or(currentSelectedUserSort);
    RenderedUsers = Sorted(std::move(users), sort);
    currentSelectedUserSort = sort;
    if (view.SortTitle) view.SortTitle->SetText(sort);
    // The flags need the new length before the rows are bound, since the row listeners check their
    // index against it. They turn true in the last loop, just before ColourRow reads them.
    toggledUsers.assign(RenderedUsers.size(), false);
    view.Users.Fill(RenderedUsers, [this](StatsGraphRowView& row, const SelectedUser& user, int i) {
        row.name->SetText(GetSelectedUserName(i, user.FirstName + " " + user.LastName));
        BindRow(row, i);
    });
    for (int i = 0; i < int(RenderedUsers.size()); ++i) {
        toggledUsers[std::size_t(i)] = true;
        ColourRow(i);
    }
}

// Rows are reused from one list to the next, so the listeners are replaced here on each fill. Left
// in place, the old ones would make one click act twice.
void StatsGraph::BindRow(StatsGraphRowView& row, int i)
{
    // The row's earlier bindings go first, so switching its toggle on reaches no one.
    row.toggle->onValueChanged.RemoveAllListeners();
    row.open->onClick.RemoveAllListeners();
    row.toggle->SetIsOnWithoutNotify(true);
    row.toggle->onValueChanged.AddListener(this, [this, i](bool on) {
        // The index is fixed at binding, so a row left over from a longer list finds it past the
        // end and does nothing. The comparison drops a change to the state already recorded.
        if (i < int(toggledUsers.size()) && on != toggledUsers[std::size_t(i)]) OnToggleUser(on, i);
    });
    row.open->onClick.AddListener(this, [this, i] {
        // The user is looked up at the click, so the id comes from the list as it is then.
        if (i < int(RenderedUsers.size())) StatsDataStorePort::Get().OpenUserDashboard(RenderedUsers[std::size_t(i)].sVXoUserId);
    });
    // The hover component is added once and kept with the row; later fills just exchange its
    // listeners.
    if (!row.hover && row.root) row.hover = Engine::AddComponent<HoverEvents>(row.root);
    if (!row.hover) return;
    row.hover->PointerEnter.RemoveAllListeners();
    row.hover->PointerExit.RemoveAllListeners();
    row.hover->PointerClick.RemoveAllListeners();
    row.hover->PointerEnter.AddListener(this, [this, i] {
        // A user who is switched off has no drawing to highlight, so the row reports no hover.
        if (i < int(toggledUsers.size()) && toggledUsers[std::size_t(i)]) OnHoverUser(true, i);
    });
    row.hover->PointerExit.AddListener(this, [this, i] {
        if (i < int(toggledUsers.size()) && toggledUsers[std::size_t(i)]) OnHoverUser(false, i);
    });
    row.hover->PointerClick.AddListener(this, [this, i] { OnUserClick(i, false); });
}

void StatsGraph::ColourRow(int index)
{
    StatsGraphRowView* row = view.Users.At(index);
    if (!row || index >= int(toggledUsers.size())) return;
    row->name->SetColor(StatsPalette::RowText(toggledUsers[std::size_t(index)] ? kShownAlpha : kHiddenAlpha));
}

// The selected row keeps its selection colour when toggled. Its flag is still recorded, and
// ColourRow applies the matching opacity once the selection leaves it.
void StatsGraph::OnToggleUser(bool toggle, int userIndex)
{
    if (userIndex < 0 || userIndex >= int(toggledUsers.size())) return;
    toggledUsers[std::size_t(userIndex)] = toggle;
    if (userIndex != selectedUser) ColourRow(userIndex);
}

void StatsGraph::ToggleAllUsers(bool value)
{
    if (view.UsersTitle) view.UsersTitle->SetColor(WithAlpha(view.UsersTitle->Color(), value ? kShownAlpha : kHiddenAlpha));
    for (int i = 0; i < view.Users.Count(); ++i) {
        StatsGraphRowView* row = view.Users.At(i);
        // Rows in use come first and spare ones are hidden: with five rows built and three users,
        // the loop stops at index 3.
        if (!row || !row->root || row->root->isHidden()) break;
        // The row's own listener carries the change on to OnToggleUser, which updates toggledUsers
        // and lets a derived graph react.
        row->toggle->SetIsOn(value);
    }
}

void StatsGraph::ToggleAverage(bool value)
{
    if (view.UsersSubtitle) view.UsersSubtitle->SetColor(value ? usersSubtitleColor : StatsPalette::RowText(kShownAlpha));
}

// With row 2 selected, a click on 2 leaves nothing selected, while a click on 4 gives row 2 its
// normal colour and selects 4. An index without a row ends with no selection.
void StatsGraph::OnUserClick(int userIndex, bool /*dontCallChild*/)
{
    if (selectedUser >= 0) {
        const int was = selectedUser;
        selectedUser = -1;
        ColourRow(was);
        if (userIndex == was) return;
    }
    StatsGraphRowView* row = view.Users.At(userIndex);
    if (!row) return;
    row->name->SetColor(view.SelectedUserColor);
    selectedUser = userIndex;
}

void StatsGraph::PressDownload()
{
    if (view.DownloadButton) view.DownloadButton->SetInteractable(false);
    if (view.DownloadLoader) view.DownloadLoader->show();
    // Compared after DownloadGraph to tell whether this press started a report. If an earlier one
    // is still running, the count is not zero and the button keeps waiting for it.
    const int before = _reportsRunning;
    DownloadGraph();
    // Nothing to report (no graph drawn, or a graph without reports): the button comes back.
    if (_reportsRunning == before && _reportsRunning == 0) EndDownload();
}

void StatsGraph::GenerateGraph(const QString& data, const QString& graphName)
{
    StatsDataStore& store = StatsDataStorePort::Get();
    ReportExport::Request request;
    request.address = store.ReportAddress();
    request.document = data;
    request.graphName = graphName;
    request.now = store.Now();
    // Counted before the task exists, so its completion can't bring the number below zero.
    ++_reportsRunning;
    // The completion ignores its result, so a failed report counts down like a saved one. With two
    // reports running, the count goes 2, 1, 0 and the button returns at 0. The wrapper is needed
    // because a task run by the store can outlive this graph.
    Task task = ReportExport::Generate(std::move(request), WhileAlive(this, [this](bool) {
                                           --_reportsRunning;
                                           if (_reportsRunning == 0) EndDownload();
                                       }));
    // On the store, so a report asked for just before the page closes still arrives.
    if (!store.RunTask(task)) StartTask(std::move(task));
}

void StatsGraph::EndDownload()
{
    if (view.DownloadButton) view.DownloadButton->SetInteractable(true);
    if (view.DownloadLoader) view.DownloadLoader->hide();
}

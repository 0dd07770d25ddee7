// The members page's screen: the section tabs and the member search box over the three
// sections; the users section's rows as column cells, the groups' and trainers' as pooled rows.
#include "admin/members/MembersPage.h"

#include "admin/AdminPager.h"
#include "admin/members/MembersActions.h"
#include "admin/members/MembersColumnChooser.h"
#include "admin/members/MembersRows.h"
#include "core/export/PopupExportData.h"
#include "core/export/PopupExportDataView.h"
#include "core/tables/RefreshTableOnEnable.h"
#include "core/tables/TableFilterView.h"
#include "programs/assign/PopupAssignPrograms.h"
#include "programs/assign/PopupAssignProgramsView.h"
#include "programs/assign/UpdateOrgUserPrograms.h"
#include "ui/popups/PopupDropdownSelect.h"
#include "ui/popups/PopupDropdownSelectView.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "ui/builder/Builder.h"
#include "ui/hover/HoverStyling.h"
#include "ui/paging/ListPageSelector.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/popups/PopupFrame.h"
#include "ui/tabs/TabActionItem.h"
#include "ui/theme/MemberTableMetrics.h"
#include "ui/theme/TablePalette.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/LoadingIconRotation.h"

#include <QDebug>

using namespace Builder;
namespace M = MemberTableMetrics;

namespace {
// The layers on the window stack around this value: filter panels at 70, popups at 80 and the
// dashboard blocker at 81, so the blocker also covers an open popup.
constexpr int kPopupOrder = 80;

// The position in this list is the column's identity: headers, row cells and the column chooser
// all use the same index. The list is static, so the returned reference stays valid. A column
// added here needs its row cell at the same place.
const std::vector<MemberColumn>& UserColumns()
{
    // An empty sort key leaves the header without a sort click, and an empty filter key leaves it
    // without a filter panel. Name is the one entry with a width of 0 and a minimum instead.
    static const std::vector<MemberColumn> columns = {
        {QStringLiteral("#"), {}, {}, M::Number},
        {QStringLiteral("Name"), QStringLiteral("FirstName"), {}, 0, M::NameMin},
        {QStringLiteral("Group"), QStringLiteral("GroupName"), TableCodes::FilterKey::Groups, M::Group},
        {QStringLiteral("Trainer"), QStringLiteral("AdminName"), TableCodes::FilterKey::Admins, M::Trainer},
        {QStringLiteral("Program"), QStringLiteral("sCurrentVXp"), TableCodes::FilterKey::Programs, M::Program},
        {QStringLiteral("Activity"), QStringLiteral("LastSessionDate"), TableCodes::FilterKey::LastSessionDate, M::Activity},
        {QStringLiteral("Type"), QStringLiteral("UserType"), TableCodes::FilterKey::UserType, M::Type},
        {QStringLiteral("Status"), QStringLiteral("CurStatus"), TableCodes::FilterKey::Status, M::Status},
        {QStringLiteral("Created"), QStringLiteral("RegDate"), {}, M::Created},
        {QStringLiteral("Billing"), QStringLiteral("IsB2B2C"), TableCodes::FilterKey::IsB2B2C, M::Billing},
        {QString(), {}, {}, M::UserButtons},
    };
    return columns;
}

// Apart from the counts, the keys are those of the users' list, so the same filter keys serve both
// tables. Activity and Status borrow the Billing width. The untitled last column is used in Build
// to find the end of the header.
const std::vector<MemberColumn>& TrainerColumns()
{
    static const std::vector<MemberColumn> columns = {
        {QStringLiteral("#"), {}, {}, M::Number},
        {QStringLiteral("Name"), QStringLiteral("FirstName"), {}, M::Name},
        {QStringLiteral("Groups"), QStringLiteral("NumGroups"), {}, M::Count},
        {QStringLiteral("Users"), QStringLiteral("NumUsers"), {}, M::Count},
        {QStringLiteral("Group"), QStringLiteral("GroupName"), TableCodes::FilterKey::Groups, M::Group},
        {QStringLiteral("Program"), QStringLiteral("sCurrentVXp"), TableCodes::FilterKey::Programs, M::Program},
        {QStringLiteral("Activity"), QStringLiteral("LastSessionDate"), TableCodes::FilterKey::LastSessionDate, M::Billing},
        {QStringLiteral("Status"), QStringLiteral("CurStatus"), TableCodes::FilterKey::Status, M::Billing},
        {QString(), {}, {}, M::Buttons},
    };
    return columns;
}

// The trainer column filters by AdminId here, not by Admins as in the users' list; Build has to
// ask Panel for the same key or it gets null.
const std::vector<MemberColumn>& GroupColumns()
{
    static const std::vector<MemberColumn> columns = {
        {QStringLiteral("#"), {}, {}, M::Number},
        {QStringLiteral("Name"), QStringLiteral("GroupName"), {}, M::Name},
        {QStringLiteral("Users"), QStringLiteral("NumUsers"), {}, M::Count},
        {QStringLiteral("Trainer"), QStringLiteral("Owner"), TableCodes::FilterKey::AdminId, M::Trainer},
        {QString(), {}, {}, M::Buttons},
    };
    return columns;
}

// The parts are filled through references when the page is built, so the view they belong to must
// outlive the building of the widget tree.
Item SectionTab(const QString& caption, const QString& name, MembersPageView::Tab& parts)
{
    // The button's own block is the tab's background; the caption sits over it.
    return Stack{PushButton(QString(), ButtonStyles::Ghost()).Name(name).Bind(parts.button),
                 Text(caption, TextStyles::BodyStrong()).TextAlign(Qt::AlignCenter).With([](::Label* l) {
                     // The caption lies over the button, so without this it would take the clicks
                     // meant for the tab.
                     l->setAttribute(Qt::WA_TransparentForMouseEvents);
                 }).Bind(parts.text)}
        .FixedHeight(Sizes::TabHeight)
        .FixedWidth(M::Tab)
        .Bind(parts.tab);
}

// The bar receives its tabs in the order of these calls, and the tab widgets must already be
// built.
TabActionItem* MakeTab(OrgSectionTabs* bar, MembersPageView::Tab& parts)
{
    auto* item = Engine::AddComponent<TabActionItem>(parts.tab);
    item->_button = parts.button;
    item->_text = parts.text;
    bar->Add(item);
    return item;
}
}

// Connects one section's widgets to its table.
struct MembersPageWiring {
    // Needs the section's widgets built from the same column list, as well as the page's confirm
    // popup and popup layer. The returned filters are in column order but skip columns without a
    // filter key, so look them up with Panel, not by column index.
    static std::vector<QPointer<TableFilter>> Section(MembersPage& page, const MembersSectionView& v, Table& table,
                                                      const std::vector<MemberColumn>& columns, Canvas* root)
    {
        table.SearchField = v.search;
        table.LoadingIcon = v.loading;
        table.EmptyTablePlaceholder = v.empty;
        table.SelectAllToggle = v.selectAll;
        table.PopupConfirm = page.confirm;
        Engine::AddComponent<LoadingIconRotation>(v.loading);
        auto* pager = Engine::AddComponent<ListPageSelector>(v.pager);
        StyleAdminPager(*pager);
        pager->BuildDefault(page.view.popups);
        table.Pagination = pager;
        // The handlers below outlive this call, so they hold the table weakly instead of using the
        // reference.
        QPointer<Table> t = &table;
        v.selectAllButton->onClick.AddListener(&table, [t] {
            if (t) t->SelectAllItems();
        });
        auto* clearStyling = Engine::AddComponent<HoverStyling>(v.clearFilters.data());
        table.ClearFilterStyling = clearStyling;
        std::vector<QPointer<TableFilter>> filters;
        // The loop runs over the columns and indexes the headers without a check, so a shorter
        // header list would be read past its end.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const MemberColumn& column = columns[i];
            const MemberHeaderView& h = v.headers[i];
            if (!column.sortKey.isEmpty())
                h.sort->onClick.AddListener(&table, [t, key = column.sortKey] {
                    if (t) t->SortByColumn(key);
                });
            // Sorting is wired before this point, so Created, which has a sort key but no filter
            // key, still sorts. "#" has neither and gets nothing.
            if (column.filterKey.isEmpty()) continue;
            TableFilter* filter = TableFilterView::Create(root, &table, column.filterKey, h.filter, h.arrow);
            filters.emplace_back(filter);
            h.filter->onClick.AddListener(filter, [filter] { filter->SwitchToggleFilterPanel(); });
        }
        // Wired after the loop because the handler copies the list of filters, which has to be
        // complete by then. The fetch follows the clearing of all of them, so it does not run with
        // half of the filters still set.
        v.clearFilters->onClick.AddListener(&table, [t, filters] {
            for (const QPointer<TableFilter>& f : filters)
                if (f) f->ClearFilter();
            if (t) t->FetchItems();
        });
        auto* refresh = Engine::AddComponent<RefreshTableOnEnable>(v.root.data());
        refresh->Table = &table;
        // Each section has an exporter and an export popup of its own. They join page.exports in
        // the order of the Section calls: users, groups, trainers.
        auto* exporter = Engine::AddComponent<ExportData>(v.root.data());
        exporter->Table = &table;
        exporter->PopupExportData = PopupExportDataView::Create(page.view.popups);
        v.exportButton->onClick.AddListener(exporter, [exporter] { exporter->Submit(); });
        page.exports.emplace_back(exporter);
        if (v.assignButton) {
            // The program assignment of the ticked users or trainers (its button follows the selection).
            if (!page.assignChooser) {
                // The first section with an assign button creates the chooser and the queue, and a
                // later one reuses them, so users and trainers share one pair.
                page.assignChooser = PopupDropdownSelectView::Create(page.view.popups, QStringLiteral("MembersProgramsChooser"));
                page.assignQueue = PopupAssignProgramsView::Create(page.view.popups);
            }
            auto* assign = Engine::AddComponent<UpdateOrgUserPrograms>(v.assignButton.data());
            assign->TableUsers = &table;
            assign->PopupPrograms = page.assignQueue;
            assign->PopupDropdown = page.assignChooser;
            // The confirmation comes from the assignment popup's own view, not from page.confirm,
            // which the table itself uses.
            assign->PopupConfirm = page.assignQueue->view.PopupConfirm;
        }
        return filters;
    }

    // Gives null when the section has no such filter or the filter is gone, so a mistyped key
    // shows up as a missing filter and not as an error here.
    static TableFilter* Panel(const std::vector<QPointer<TableFilter>>& filters, const QString& key)
    {
        for (const QPointer<TableFilter>& f : filters)
            if (f && f->FilterName == key) return f;
        return nullptr;
    }
};

// The order matters: widgets and layers come first, then the page object and its confirm popup,
// then each table with its section, then the actions and the tabs that need all three tables, and
// the search box last. The edit and create callbacks may be set after this returns, since their
// handlers look them up on use. InitTables has to follow once the role is known.
MembersPage* MembersPage::Build(QWidget* parent, QWidget* over)
{
    MembersPageView v;
    // The three sections are stacked in one place; groups and trainers start hidden, so users is
    // the section first seen.
    Column{Row{Row{SectionTab(QStringLiteral("Users"), QStringLiteral("MembersUsersTab"), v.usersTab),
                   SectionTab(QStringLiteral("Groups"), QStringLiteral("MembersGroupsTab"), v.groupsTab),
                   SectionTab(QStringLiteral("Trainers"), QStringLiteral("MembersTrainersTab"), v.trainersTab)}
                   .Spacing(Space::XS)
                   .Margins(0)
                   .Bind(v.tabStrip),
               Spacer(),
               Stack{Field(Styles::Field(), QStringLiteral("Find a member"))
                         .FixedWidth(M::SearchWidth)
                         .Name("MemberSearch")
                         .Bind(v.memberSearch),
                     Row{Spacer(),
                         Picture()
                             .FixedSize(IconSize::XS, IconSize::XS)
                             .With([](::Image* image) {
                                 image->SetSvg(UiIcons::Path(QStringLiteral("user")));
                                 image->SetColor(Palette::TextMuted());
                                 // The icon lies over the field, so it must let clicks through or
                                 // that spot would not focus the field.
                                 image->SetRaycastTarget(false);
                             })
                             .Bind(v.searchZoom),
                         Picture()
                             .FixedSize(IconSize::XS, IconSize::XS)
                             .Visible(false)
                             .With([](::Image* image) {
                                 image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down")));
                                 // Same rule for the loader, which takes the zoom icon's place
                                 // while a dashboard opens.
                                 image->SetRaycastTarget(false);
                             })
                             .Bind(v.searchLoader)}
                         .Margins(0, 0, Space::S, 0)}}
               .Spacing(Space::M)
               .Margins(0),
           Stack{MembersSectionView::Build(v.users, QStringLiteral("MembersUsers"), UserColumns(), true, true,
                                           MembersActions::UserActions()),
                 MembersSectionView::Build(v.groups, QStringLiteral("MembersGroups"), GroupColumns(), false, false,
                                           MembersActions::GroupActions())
                     .Visible(false),
                 MembersSectionView::Build(v.trainers, QStringLiteral("MembersTrainers"), TrainerColumns(), true, false,
                                           MembersActions::TrainerActions(),
                                           {QStringLiteral("Add trainer"), QStringLiteral("Import trainers")})
                     .Visible(false)}
               .Stretch(1)}
        .Spacing(Space::M)
        .Margins(0)
        .Name("MembersPage")
        .Bind(v.root)
        .Fill(parent);
    // The loader's picture is a still icon; this component gives it its motion.
    Engine::AddComponent<LoadingIconRotation>(v.searchLoader);

    // The page's popups and panels float over the whole screen.
    if (!over) over = parent->window();
    // Without a given widget the layers go on the parent's window, so they cover more than the
    // page's own area.
    v.popups = PopupFrame::Layer(over, kPopupOrder, QStringLiteral("MembersPopups"));
    auto* blocker = new Canvas(over, kPopupOrder + 1);  // takes every click while a dashboard opens
    blocker->setObjectName(QStringLiteral("MembersDashboardBlocker"));
    blocker->SetPassThroughEmpty(false);
    // Hidden at first, because while shown it would block the whole window.
    blocker->hide();
    v.dashboardBlocker = blocker;
    // Built on the page's parent and not inside the column, so opening the list does not push the
    // sections down. That parent is also an ancestor of the search field, which the search box
    // needs to place the list below it.
    v.suggestions = Card(SurfaceStyles::Menu(), {Column{}.Spacing(0).Margins(0).Bind(v.suggestionsContent)})
                        .Margins(Insets::Chip)
                        .FixedWidth(M::SuggestionsWidth)
                        .Visible(false)
                        .Name("MemberSuggestions")
                        .Make(parent);

    // The view is moved into the page here, so from this line on the widgets are reached through
    // page->view and no longer through v.
    auto* page = new MembersPage(std::move(v));
    Engine::AttachComponent(page->view.root, page);
    // Made before the tables are wired, because Section and the row builders copy this pointer.
    page->confirm = PopupConfirmView::Create(page->view.popups);
    auto* filterRoot = new Canvas(over, kPopupOrder - 10);  // the filter panels, under the popups
    filterRoot->setObjectName(QStringLiteral("MembersPanels"));

    // Users: column cells.
    page->users = Engine::AddComponent<TableUsers>(page->view.users.root.data());
    // The cells are kept for the column chooser below, which expects entry i to belong to entry i
    // of UserColumns.
    const MembersRows::ColumnCells userCells =
        MembersRows::UserSlots(*page->users, page->view.users.rows, page->view.dashboardBlocker, page->confirm);
    // ShowEditUser is read at the click, so it can be set after Build; until then the click just
    // logs a line.
    page->users->TableColumnUserButtons->ShowEditPopup = [page](const OrgUser& u) {
        if (page->ShowEditUser) page->ShowEditUser(u);
        else qInfo("Edit-member popup: not built yet");
    };
    page->users->BindColumns();
    const auto userFilters = MembersPageWiring::Section(*page, page->view.users, *page->users, UserColumns(), filterRoot);
    using namespace TableCodes;
    // Each panel is found by its key among the filters just made. A filter key added to
    // UserColumns also needs its line here before the table knows its panel by name.
    page->users->FilterGroups = MembersPageWiring::Panel(userFilters, FilterKey::Groups);
    page->users->FilterAdmins = MembersPageWiring::Panel(userFilters, FilterKey::Admins);
    page->users->FilterPrograms = MembersPageWiring::Panel(userFilters, FilterKey::Programs);
    page->users->FilterActivity = MembersPageWiring::Panel(userFilters, FilterKey::LastSessionDate);
    page->users->FilterUserType = MembersPageWiring::Panel(userFilters, FilterKey::UserType);
    page->users->FilterStatus = MembersPageWiring::Panel(userFilters, FilterKey::Status);
    page->users->FilterBilling = MembersPageWiring::Panel(userFilters, FilterKey::IsB2B2C);
    // Comes after Section and UserSlots, since it needs the table, the header cells and the row
    // cells together. Its panel goes on the same canvas as the filter panels.
    page->userColumns = MembersColumnChooser::Create(filterRoot, page->users, page->view.users, UserColumns(), userCells);

    // Groups and trainers: pooled rows.
    page->groups = Engine::AddComponent<TableGroups>(page->view.groups.root.data());
    // Set for groups and trainers alike, while the users table keeps its default.
    page->groups->IsFilterTable = false;
    page->groups->TableContent = page->view.groups.rows;
    // Pooled rows are made from this template on demand, so the edit handler is given to the
    // template and not to single rows.
    page->groups->RowTemplate = MembersRows::GroupRow(page->groups, [page](const OrgGroup& g) {
        if (page->ShowEditGroup) page->ShowEditGroup(g);
        else qInfo("Group popup: not built yet");
    });
    const auto groupFilters = MembersPageWiring::Section(*page, page->view.groups, *page->groups, GroupColumns(), filterRoot);
    // Wraps the template set above, so it has to come after it. The last header is the untitled
    // buttons column, whose filter widget marks where the header ends and the rows take over in
    // the focus order.
    page->groups->RowTemplate = MembersRows::InFocusOrder(page->groups->RowTemplate, page->view.groups.headers.back().filter.data());
    page->groups->FilterAdmins = MembersPageWiring::Panel(groupFilters, FilterKey::AdminId);

    page->trainers = Engine::AddComponent<TableAdmins>(page->view.trainers.root.data());
    page->trainers->IsFilterTable = false;
    page->trainers->TableContent = page->view.trainers.rows;
    // The rows also get the dashboard blocker, which the group rows do without.
    page->trainers->RowTemplate = MembersRows::TrainerRow(page->trainers, page->view.dashboardBlocker, [page](const OrgAdmin& t) {
        if (page->ShowEditTrainer) page->ShowEditTrainer(t);
        else qInfo("Edit-trainer popup: not built yet");
    });
    page->trainers->BindColumns();
    // The add-trainer popup, on its form or its import page.
    page->view.trainers.addButton->onClick.AddListener(page, [page] { page->OpenCreateTrainer(0); });
    page->view.trainers.importButton->onClick.AddListener(page, [page] { page->OpenCreateTrainer(1); });
    const auto trainerFilters =
        MembersPageWiring::Section(*page, page->view.trainers, *page->trainers, TrainerColumns(), filterRoot);
    // The same wrapping as for groups, again with the last header's filter widget.
    page->trainers->RowTemplate =
        MembersRows::InFocusOrder(page->trainers->RowTemplate, page->view.trainers.headers.back().filter.data());
    // Four panels, one for each filter key in TrainerColumns; there is no trainer, type or billing
    // filter in this section.
    page->trainers->FilterGroups = MembersPageWiring::Panel(trainerFilters, FilterKey::Groups);
    page->trainers->FilterPrograms = MembersPageWiring::Panel(trainerFilters, FilterKey::Programs);
    page->trainers->FilterActivity = MembersPageWiring::Panel(trainerFilters, FilterKey::LastSessionDate);
    page->trainers->FilterStatus = MembersPageWiring::Panel(trainerFilters, FilterKey::Status);

    // Runs once all three tables exist, because the actions copy their pointers, for example the
    // trainers table into the users' assignment.
    MembersActions::Wire(*page);

    // Each table refills the others' panels after its record reload.
    page->trainers->TableUsers = page->users;
    page->trainers->TableGroups = page->groups;
    page->groups->TableUsers = page->users;
    page->groups->TableAdmins = page->trainers;

    // The sections behind their tabs.
    auto* bar = Engine::AddComponent<OrgSectionTabs>(page->view.tabStrip.data());
    // The colours are set before MakeTab adds the first tab to the bar.
    bar->ButtonColorSelect = TablePalette::TabSelected();
    bar->ButtonColorDeselect = TablePalette::TabDeselected();
    bar->TextColorSelect = TablePalette::TabTextSelected();
    bar->TextColorDeselect = TablePalette::TabTextDeselected();
    // MakeTab takes its parts by non-const reference but just reads them, so the view is not
    // changed through this cast.
    auto& tabs = const_cast<MembersPageView&>(page->view);
    page->selector = Engine::AddComponent<OrgTableSelector>(page->view.root.data());
    page->selector->TabSelector = bar;
    // Ties a tab to the section it shows, the table behind it and that table's filters, so a
    // preset can be applied through the selector.
    const auto entry = [](TabActionItem* tab, QWidget* view, Table* table, const std::vector<QPointer<TableFilter>>& f) {
        OrgTableSelector::OrgTable e;
        e.TabItem = tab;
        e.View = view;
        e.Table = table;
        e.Filters = f;
        return e;
    };
    // Trainers must stay last, because InitTables removes the last entry for a user who is not the
    // owner. The braces are evaluated from left to right, so the tabs also join the bar in this
    // order.
    page->selector->OrgTables = {
        entry(MakeTab(bar, tabs.usersTab), page->view.users.root, page->users, userFilters),
        entry(MakeTab(bar, tabs.groupsTab), page->view.groups.root, page->groups, groupFilters),
        entry(MakeTab(bar, tabs.trainersTab), page->view.trainers.root, page->trainers, trainerFilters),
    };

    // Both calls come after the list is filled, since the selector has no tabs or tables before
    // that.
    page->selector->BindTabs();
    page->selector->InitTables();

    // The member search box.
    auto* dropdown = Engine::AddComponent<AutocompleteDropdown>(page->view.suggestions.data());
    dropdown->itemsContent = page->view.suggestionsContent;
    // The button comes second in the stack and so lies over the text, taking the click for the
    // whole row. In SectionTab the order is the reverse, and there the caption has to let the
    // mouse through.
    dropdown->ItemTemplate = [](QWidget* p) {
        return Stack{Row{Text({}, TextStyles::Body())}.Margins(Insets::ListRow),
                     PushButton(QString(), ButtonStyles::Ghost()).Name("MemberSuggestion")}
            .FixedHeight(Sizes::OptionRow)
            .Make(p);
    };
    // Added to the field itself, because the component takes its host as the input field.
    page->search = Engine::AddComponent<LoadOrgUserDashboardInput>(page->view.memberSearch.data());
    // The dropdown has to be set before the component starts: Start registers the click handler on
    // it, and with none set a click on a suggestion would do nothing.
    page->search->AutocompleteDropdown = dropdown;
    page->search->ZoomIcon = page->view.searchZoom;
    page->search->Loader = page->view.searchLoader;
    return page;
}

// Page 0 is the form and page 1 the import; the number goes on to the callback unchanged.
void MembersPage::OpenCreateTrainer(int page)
{
    if (ShowCreateTrainer) ShowCreateTrainer(page);
    else qInfo("Add-trainer popup: not built yet");
}

// Applies the role first and initialises the tables last, so the tabs and actions already fit the
// user when the tables start.
void MembersPage::InitTables(bool isOwner)
{
    _isOwner = isOwner;
    // A trainer has no trainers section: its table is never initialised and its tab goes.
    view.trainersTab.tab->setVisible(isOwner);
    MembersActions::ApplyRole(*this, isOwner);
    // For a trainer the three entries become two. The size check makes a second call harmless:
    // with two entries left, the groups entry is not removed as well.
    if (!isOwner && selector && selector->OrgTables.size() > 2) selector->OrgTables.pop_back();
    if (users) users->Init();
    if (groups) groups->Init();
    // The trainers table object still exists for a trainer, since other tables and actions point
    // to it; it is just not initialised.
    if (isOwner && trainers) trainers->Init();
}

void MembersPage::SelectOrgTable(OrgDashboardOrgSectionPage section, const std::optional<TablePreset>& filters,
                                 bool isClearOtherFilters, bool isClearSearch, bool isResetOtherTables)
{
    // The selector does the work and gets the arguments unchanged; without a selector the call
    // does nothing.
    if (selector) selector->SelectOrgTable(section, filters, isClearOtherFilters, isClearSearch, isResetOtherTables);
}

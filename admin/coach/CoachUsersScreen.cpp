/*
 * Lays out the referred-users block and hands its widgets to the components that drive it. Build()
 * creates the search field, headings, row area, pager and milestone panel, then attaches a
 * TableCoachUsers to the host and fills in its fields. MakeUserRow() and MakeMilestoneEntry() are
 * passed to that table as factories, so rows and entries are made later, when there is data to
 * show. Nothing is fetched here, and the texts that depend on data start empty.
 */
#include "admin/coach/CoachUsersScreen.h"

#include "admin/coach/CoachMilestoneItem.h"
#include "admin/coach/TableCoachUsers.h"
#include "admin/coach/TablePopulateItemCoachUsers.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "admin/AdminPager.h"
#include "ui/paging/ListPageSelector.h"
#include "ui/theme/CoachPalette.h"

namespace {
constexpr int kIconSize = 16;
constexpr int kRuleHeight = 1;
constexpr int kMarkSize = 12;
constexpr int kRowHeight = 48;  // a page of ten fits the dashboard at 1440 x 900
constexpr int kNumberWidth = 36;
constexpr int kStatusWidth = 170;
constexpr int kCountSize = 34;
constexpr int kPanelWidth = 360;

// A check hidden on some entries keeps its room, so every entry's text starts alike.
auto KeepRoom()
{
    // Qt gives a hidden widget no space in a layout unless its size policy retains it. The policy
    // is read, changed and set back so that its other settings survive.
    return [](QWidget* w) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    };
}

auto Wrapping()
{
    return [](Label* label) { label->SetWordWrap(true); };
}
}

// Bind() fills the QPointers while Make() builds the tree, so the component's fields are assigned
// only after it. Copied any earlier, they would still be null.
QWidget* CoachUsersScreen::MakeUserRow(QWidget* parent)
{
    using namespace Builder;
    QPointer<Label> number, name, status;
    QPointer<Image> left, right, separator;
    QPointer<::Toggle> toggle;
    QWidget* row = Column{Row{Text({}, TextStyles::Caption()).FixedWidth(kNumberWidth).Bind(number),
                              Text({}, TextStyles::Body()).Truncate().Stretch(1).Bind(name),
                              Picture().KeepAspect().FixedSize(kIconSize, kIconSize).Bind(left),
                              Text({}, TextStyles::Small()).Truncate().FixedWidth(kStatusWidth).Bind(status),
                              Picture().KeepAspect().FixedSize(kIconSize, kIconSize).Bind(right),
                              CheckBox({}).Bind(toggle)}
                              .Spacing(Space::S)
                              .Margins(Space::XS, Space::XXS, Space::XS, Space::XXS),
                          Picture().Color(Palette::Text()).FixedHeight(kRuleHeight).Bind(separator)}
                       .FixedHeight(kRowHeight)
                       .Make(parent);
    // TableCoachUsers looks for this component on each child of the row area. A row without it
    // would be left out of selection and highlighting.
    auto* populate = Engine::AddComponent<TablePopulateItemCoachUsers>(row);
    populate->ID = number;
    populate->_userName = name;
    populate->_statusText = status;
    populate->_statusIconLeft = left;
    populate->_statusIconRight = right;
    populate->_separator = separator;
    populate->Toggle = toggle;
    // The check serves as both control and `_toggleImage`, so when RenderView() hides that image
    // under a milestone filter, the row can no longer be ticked.
    populate->_toggleImage = toggle;
    // Comes after the assignments above, because RenderStyle() colours just those widgets whose
    // pointers are already set.
    populate->RenderStyle(RowRenderStyle::Neutral);
    return row;
}

// One entry serves both panel modes: a small mark for a single user's milestone and a ringed count
// for a shared one. The two views are stacked in the same square, so the text column starts at the
// same place in either mode.
QWidget* CoachUsersScreen::MakeMilestoneEntry(QWidget* parent)
{
    using namespace Builder;
    QPointer<QWidget> single, multi;
    QPointer<Image> mark, border;
    QPointer<Label> count, label, date;
    QPointer<::Toggle> toggle;
    QWidget* entry =
        Row{Stack{Stack{Picture().Color(Palette::Text()).FixedSize(kMarkSize, kMarkSize).Align(Qt::AlignCenter).Bind(mark)}.Bind(single),
                  Stack{Picture().Radius(kCountSize / 2).FixedSize(kCountSize, kCountSize).Bind(border),
                        Text({}, TextStyles::BodyStrong()).TextAlign(Qt::AlignCenter).Align(Qt::AlignCenter).Bind(count)}
                      .Bind(multi)}
                .FixedSize(kCountSize, kCountSize),
            Column{Text({}, TextStyles::Body()).With(Wrapping()).Bind(label), Text({}, TextStyles::Caption()).Bind(date)}
                .Spacing(Space::XXS)
                .Stretch(1),
            CheckBox({}).With(KeepRoom()).Bind(toggle)}
            .Spacing(Space::S)
            .Margins(0, Space::XS, 0, Space::XS)
            .Make(parent);
    // The panel finds this component through the entry widget. Without it the entry could be
    // neither filled nor counted among the shown ones.
    auto* item = Engine::AddComponent<CoachMilestoneItem>(entry);
    item->_singleUserView = single;
    item->_singleUserTypeImage = mark;
    item->_multiUserView = multi;
    item->_multiUserBorder = border;
    item->_multiUserCount = count;
    item->_label = label;
    item->_date = date;
    item->Toggle = toggle;
    return entry;
}

// The caller gets the table back and has to call Init() on it. The listeners for search, Back and
// Clear are added there, so until then those controls do not reach the table's handlers.
TableCoachUsers* CoachUsersScreen::Build(QWidget* host, int rowsPerPage)
{
    using namespace Builder;
    QPointer<InputField> search;
    QPointer<Label> status, title, noMilestones;
    QPointer<Button> clear, back;
    QPointer<QWidget> rows, noUsers, loading, pagerBar, entries;
    Row{Column{Field(Styles::Field(), "Search by name").Bind(search),
               Row{Text("#", TextStyles::CaptionStrong()).FixedWidth(kNumberWidth),
                   Text("Name", TextStyles::CaptionStrong()).Stretch(1),
                   Text("Status", TextStyles::CaptionStrong()).With(Wrapping()).MaximumWidth(kStatusWidth * 2).Bind(status),
                   PushButton("Clear", ButtonStyles::Ghost()).Visible(false).Bind(clear)}
                   .Spacing(Space::S)
                   .Margins(Space::XS, 0, Space::XS, 0),
               Column{}.Bind(rows),
               Text("No referred users found.", TextStyles::BodyMuted()).Visible(false).Bind(noUsers),
               Text("Loading…", TextStyles::Small()).Visible(false).Bind(loading),
               Row{}.Bind(pagerBar), Spacer(1)}
            .Spacing(Space::S)
            .Stretch(1),
        Card(SurfaceStyles::Panel(),
             {Row{PushButton("Back", ButtonStyles::Ghost()).Visible(false).Bind(back),
                  Text("Recent Milestones", TextStyles::SectionTitle()).With(Wrapping()).Stretch(1).Bind(title)}
                  .Spacing(Space::S),
              Column{}.Spacing(Space::XS).Bind(entries),
              Text({}, TextStyles::BodyMuted()).With(Wrapping()).Visible(false).Bind(noMilestones), Spacer(1)})
            .Spacing(Space::S)
            .Margins(Space::L)
            .FixedWidth(kPanelWidth)}
        .Spacing(Space::L)
        .Fill(host);
    // Fill() has run by now, so the bound pointers are set. The pager needs its bar widget, and
    // the table below needs the pager.
    auto* pager = Engine::AddComponent<ListPageSelector>(pagerBar.data());
    StyleAdminPager(*pager);
    pager->BuildDefault(host);
    auto* table = Engine::AddComponent<TableCoachUsers>(host);
    // Also the divisor for the page count: FetchItems() passes it to Cut() as `perPage`.
    table->ItemsPerPage = rowsPerPage;
    table->TableContent = rows;
    table->RowTemplate = &MakeUserRow;
    table->Pagination = pager;
    table->SearchField = search;
    // A plain text stands in for an icon here; the table just shows it when a load starts and
    // hides it when the load ends.
    table->LoadingIcon = loading;
    table->_noUsers = noUsers;
    table->_statusFilter = status;
    table->_clearMilestoneFilterButton = clear;
    table->_milestoneBackButton = back;
    table->_milestoneTitle = title;
    table->_milestonesContainer = entries;
    table->MilestoneTemplate = &MakeMilestoneEntry;
    table->_noMilestones = noMilestones;
    return table;
}

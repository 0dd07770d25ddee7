/*
 * Builds the rows of the three member tables in two ways. UserSlots makes ItemsPerPage rows up
 * front and hands each label, icon and button to a column component, so a row is known by its slot
 * index. GroupRow and TrainerRow return factories that build one row per call and attach an item
 * holding pointers to that row's widgets. In both, Bind fills local pointers, so the wiring has to
 * follow the Make call. InFocusOrder wraps such a factory and threads each new row into the Tab
 * order.
 */
#include "admin/members/MembersRows.h"

#include "admin/members/MembersSectionView.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/hover/HoverTransitionImageAlpha.h"
#include "ui/theme/MemberTableMetrics.h"
#include "ui/theme/TablePalette.h"
#include "ui/theme/UiIcons.h"
#include "ui/tooltips/TooltipHoverLabel.h"

using namespace Builder;
namespace M = MemberTableMetrics;

namespace {
// A text cell of a column's width; 0 takes the room left, at least `minWidth`, as the
// header's cell does.
Text Cell(int width, QPointer<Label>& slot, int minWidth = 0)
{
    // The throwaway MemberColumn has no title or keys and carries just the widths, so a cell gets
    // its size from the same Sized call as the header above it. A change to the width rule made
    // there reaches both, and they stay aligned.
    Text cell({}, TextStyles::Caption());
    cell.Truncate().Bind(slot);
    return MembersSectionView::Sized(cell, MemberColumn{{}, {}, {}, width, minWidth});
}

// A row's icon button, named for tours and tests; `tip` says what it does.
PushButton RowButton(const QString& icon, const QString& name, QPointer<Button>& slot, bool visible = false)
{
    // Buttons start hidden unless the caller passes true, as GroupRow does for its settings
    // button. The icon is captured by value, so the callback doesn't depend on this function's
    // argument.
    return PushButton(QString(), ButtonStyles::Ghost())
        .FixedSize(M::RowButton, M::RowButton)
        .Name(name)
        .Visible(visible)
        .With([icon](::Button* b) { b->SetIcon(UiIcons::Tinted(icon, TablePalette::RowIcon(), IconSize::XS)); })
        .Bind(slot);
}

// A member row's dashboard, settings, resend and delete buttons and the loader shown while
// one works, named `prefix` + what each does.
Row MemberButtons(const QString& prefix, UserButtons& b, int width = M::Buttons)
{
    // The fixed width keeps the cell as wide as its column however many buttons are visible, so
    // hiding one doesn't shift the rest of the row. UserSlots passes M::UserButtons; trainer rows
    // use the default.
    return Row{RowButton(QStringLiteral("user"), prefix + QStringLiteral("Dashboard"), b.Dashboard),
               RowButton(QStringLiteral("settings"), prefix + QStringLiteral("Settings"), b.Settings),
               RowButton(QStringLiteral("email"), prefix + QStringLiteral("ResendInvite"), b.ResendEmail),
               RowButton(QStringLiteral("close"), prefix + QStringLiteral("DeleteInvite"), b.Delete),
               Text(QStringLiteral("…"), TextStyles::Small()).Visible(false).Bind(b.Loader)}
        .Spacing(Space::XXS)
        .Margins(0)
        .FixedWidth(width);
}

// The checkbox that ticks a row, in the select column's width.
Row SelectCell(QPointer<Toggle>& toggle)
{
    // Same width as the select-all box in the header, which keeps the two above each other.
    return Row{CheckBox(QString()).Name("RowSelect").Bind(toggle)}.FixedWidth(M::Select).Margins(0);
}

// The row's hover highlight and ticked tint under its content.
struct RowBack {
    // Filled by Back and read after the row is made: Hover takes the highlight, and the users'
    // select column takes the ticked tint.
    QPointer<Image> highlight, ticked;
};
Item Back(RowBack& b)
{
    return Stack{Picture().Color(TablePalette::RowHover()).Bind(b.highlight),
                 Picture().Color(TablePalette::RowSelected()).Visible(false).Bind(b.ticked)};
}

// The highlight fades in while the pointer is over `host` (the row, for a pooled row; the
// checkbox column drives a slot's).
HoverTransitionImageAlpha* Hover(Image* highlight, QWidget* host = nullptr)
{
    // Without a host the component sits on the highlight image itself. The image starts with the
    // hidden tint and is no raycast target, so it neither shows before the first hover nor takes
    // the pointer from the cells.
    auto* hover = Engine::AddComponent<HoverTransitionImageAlpha>(host ? host : highlight);
    hover->_image = highlight;
    highlight->SetTint(Palette::HiddenTint());
    highlight->SetRaycastTarget(false);
    return hover;
}

// A pooled row's item of `table`, with its number and checkbox: the tick selects the item
// (the table sets the checkbox without notice), and the row highlights under the pointer.
template <class PopulateItem>
PopulateItem* Pooled(QWidget* row, Table* table, Label* id, Toggle* toggle, RowBack& back)
{
    // A template because the group and trainer items are separate types that share the table, ID
    // and Toggle fields set here. The typed item is returned so the caller can fill in the fields
    // of its own.
    auto* item = Engine::AddComponent<PopulateItem>(row);
    item->table = table;
    item->ID = id;
    item->Toggle = toggle;
    // The listener holds a QPointer, so a tick that arrives after the item is destroyed does
    // nothing.
    QPointer<TablePopulateItem> populate = item;
    toggle->onValueChanged.AddListener(item, [populate](bool on) {
        if (populate) populate->SetSelected(on);
    });
    Hover(back.highlight, row);
    return item;
}

void Elide(Label* label)
{
    // With rich text off, a name containing markup characters is shown as typed. The tooltip
    // component reads the same label, so it needs no text of its own.
    if (!label) return;
    label->SetRichText(false);
    Engine::AddComponent<TooltipHoverLabel>(label)->_textUI = label;
}
}

MembersRows::ColumnCells MembersRows::UserSlots(TableUsers& t, QWidget* container, QWidget* blocker, PopupConfirm* confirm)
{
    // Indexed by column first, then by slot: cells[1][3] is the name label of the fourth row.
    ColumnCells cells;
    // Deduces the component type from the pointer passed in. decltype gives a reference to a
    // pointer, so both the reference and the pointer have to be stripped before AddComponent can
    // use it. The component lands on the table's object.
    auto add = [&t](auto*& column) {
        using C = std::remove_pointer_t<std::remove_reference_t<decltype(column)>>;
        column = Engine::AddComponent<C>(&t);
    };
    TableColumnActiveObject* lines = nullptr;
    TableColumnSelect* select = nullptr;
    TableColumnText *id = nullptr, *name = nullptr, *group = nullptr, *admin = nullptr, *program = nullptr,
                    *type = nullptr, *status = nullptr, *created = nullptr, *billing = nullptr;
    TableColumnActivity* activity = nullptr;
    TableColumnUserButtons* buttons = nullptr;
    add(lines), add(select), add(id), add(name), add(group), add(admin), add(program), add(activity), add(type),
        add(status), add(created), add(billing), add(buttons);
    // These two are set before the loop adds the first button slot.
    buttons->_blocker = blocker;
    buttons->Confirm = confirm;
    // Several members of the table share their name with a component type. The t. prefix selects
    // the member, and the locals above carry the type.
    t.TableColumnUserLines = lines;
    t.TableColumnSelect = select;
    t.TableColumnId = id;
    t.TableColumnName = name;
    t.TableColumnGroup = group;
    t.TableColumnAdmin = admin;
    t.TableColumnProgram = program;
    t.TableColumnActivity = activity;
    t.TableColumnUserType = type;
    t.TableColumnStatus = status;
    t.TableColumnDateCreated = created;
    t.TableColumnBillingType = billing;
    t.TableColumnUserButtons = buttons;

    // Every column gets exactly one AddSlot per pass, which is what makes slot i mean the same row
    // in all of them; a skipped call would shift that column against the others. ItemsPerPage must
    // have its final value before this runs.
    for (int i = 0; i < t.ItemsPerPage; ++i) {
        RowBack back;
        QPointer<Toggle> toggle;
        QPointer<Label> cId, cName, cGroup, cAdmin, cProgram, cActivity, cType, cStatus, cCreated, cBilling;
        QPointer<Image> activityIcon;
        QPointer<QWidget> line, activityCell, buttonsCell;
        UserButtons b;
        // The name cell passes width 0 and so takes the room left, never less than M::NameMin; the
        // other cells are fixed. The activity cell is bound as a whole besides its icon and label,
        // so that it can be handled as one column cell. The divider starts hidden and is handed to
        // the lines column.
        QWidget* row =
            Stack{Back(back),
                  Column{Row{SelectCell(toggle), Cell(M::Number, cId), Cell(0, cName, M::NameMin), Cell(M::Group, cGroup),
                             Cell(M::Trainer, cAdmin),
                             Cell(M::Program, cProgram),
                             Row{Picture().FixedSize(IconSize::XS, IconSize::XS).Visible(false).Bind(activityIcon),
                                 Text({}, TextStyles::Caption()).Truncate().Stretch(1).Bind(cActivity)}
                                 .Spacing(Space::XS)
                                 .Margins(0)
                                 .FixedWidth(M::Activity)
                                 .Bind(activityCell),
                             Cell(M::Type, cType), Cell(M::Status, cStatus), Cell(M::Created, cCreated),
                             Cell(M::Billing, cBilling),
                             MemberButtons(QStringLiteral("User"), b, M::UserButtons).Bind(buttonsCell)}
                             .Spacing(M::CellGap)
                             .Margins(Insets::ListRow)
                             .Stretch(1),
                         Divider(SurfaceStyles::RowRule()).FixedHeight(Sizes::Rule).Visible(false).Bind(line)}
                      .Spacing(0)
                      .Margins(0)}
                .FixedHeight(M::RowHeight)
                .Name(QStringLiteral("UserRow%1").arg(i))
                .Make(container);
        // Slot order becomes layout order. If the container has no box layout, this step is
        // skipped.
        if (auto* box = qobject_cast<QBoxLayout*>(container->layout())) box->addWidget(row);
        lines->AddSlot(line);
        // Hover gets no host here, so the component sits on the highlight and the select column
        // receives it together with the row.
        select->AddSlot(RowSelect{toggle, back.ticked.data()}, row, Hover(back.highlight));
        // The nine plain text columns take one label each. Activity and the buttons follow
        // separately because their slots hold more than a label.
        for (auto [column, label] : std::initializer_list<std::pair<TableColumnText*, Label*>>{
                 {id, cId}, {name, cName}, {group, cGroup}, {admin, cAdmin}, {program, cProgram},
                 {type, cType}, {status, cStatus}, {created, cCreated}, {billing, cBilling}})
            column->AddSlot(label);
        activity->AddSlot(activityIcon, cActivity);
        buttons->AddSlot(b);
        // The order must match the page's columns, since callers address a column by its index.
        // The checkbox is left out, which gives eleven entries: ten data cells and the buttons.
        const std::vector<QWidget*> rowCells{cId,   cName,   cGroup,   cAdmin,   cProgram,   activityCell,
                                             cType, cStatus, cCreated, cBilling, buttonsCell};
        // Only the first pass changes the size; later passes append one cell to each column. With
        // ItemsPerPage at 0 the result stays empty.
        cells.resize(rowCells.size());
        for (std::size_t c = 0; c < rowCells.size(); ++c) cells[c].emplace_back(rowCells[c]);
    }
    return cells;
}

ListContainer::RowFactory MembersRows::GroupRow(QPointer<TableGroups> table, std::function<void(const OrgGroup&)> edit)
{
    // The table is captured as a QPointer because the factory can be called long after it was
    // made; a destroyed table then reads as null.
    return [table, edit](QWidget* parent) -> QWidget* {
        RowBack back;
        QPointer<Toggle> toggle;
        QPointer<Label> id, name, users, trainer;
        QPointer<Button> settings;
        // The settings button sits in a row of the full button width with a spacer, so it stays at
        // the left of its column. The last spacer takes the room left over, as every cell here has
        // a fixed width.
        QWidget* row =
            Stack{Back(back),
                  Row{SelectCell(toggle), Cell(M::Number, id), Cell(M::Name, name), Cell(M::Count, users),
                      Cell(M::Trainer, trainer),
                      Row{RowButton(QStringLiteral("settings"), QStringLiteral("GroupSettings"), settings, true), Spacer()}
                          .Margins(0)
                          .FixedWidth(M::Buttons),
                      Spacer()}
                      .Spacing(M::CellGap)
                      .Margins(Insets::ListRow)}
                .FixedHeight(M::RowHeight)
                .Name("GroupRow")
                .Make(parent);
        // The name and trainer can outgrow their fixed cells; the number and user count are left
        // plain.
        Elide(name);
        Elide(trainer);
        auto* item = Pooled<TablePopulateItemGroups>(row, table.data(), id, toggle, back);
        item->Name = name;
        item->Users = users;
        item->Trainer = trainer;
        item->ShowEditUserPopup = settings;
        // Each row's item gets its own copy of the callback.
        item->PopupEditGroup = edit;
        return row;
    };
}

ListContainer::RowFactory MembersRows::TrainerRow(QPointer<TableAdmins> table, QPointer<QWidget> blocker,
                                                  std::function<void(const OrgAdmin&)> edit)
{
    return [table, blocker, edit](QWidget* parent) -> QWidget* {
        RowBack back;
        QPointer<Toggle> toggle;
        QPointer<Label> id, name, groups, users, group, program, status;
        UserButtons b;
        // The empty row of M::Billing width holds one column's place between program and status.
        // Without it the status and the buttons would move left by that width.
        QWidget* row =
            Stack{Back(back),
                  Row{SelectCell(toggle), Cell(M::Number, id), Cell(M::Name, name), Cell(M::Count, groups),
                      Cell(M::Count, users), Cell(M::Group, group), Cell(M::Program, program),
                      Row{}.FixedWidth(M::Billing).Margins(0), Cell(M::Billing, status),
                      MemberButtons(QStringLiteral("Trainer"), b), Spacer()}
                      .Spacing(M::CellGap)
                      .Margins(Insets::ListRow)}
                .FixedHeight(M::RowHeight)
                .Name("TrainerRow")
                .Make(parent);
        for (Label* label : {name.data(), group.data(), program.data()}) Elide(label);
        auto* item = Pooled<TablePopulateItemAdmins>(row, table.data(), id, toggle, back);
        item->Name = name;
        item->Groups = groups;
        item->Users = users;
        item->Group = group;
        item->Program = program;
        item->Status = status;
        // The item's names differ from those in UserButtons: the settings button goes to
        // ShowEditUserPopup and the resend button to ResendInviteEmailButton.
        item->ShowEditUserPopup = b.Settings;
        item->LoadDashboardButton = b.Dashboard;
        item->ResendInviteEmailButton = b.ResendEmail;
        item->DeleteInviteButton = b.Delete;
        item->Loader = b.Loader;
        item->Blocker = blocker;
        item->PopupEditTrainer = edit;
        return row;
    };
}

ListContainer::RowFactory MembersRows::InFocusOrder(ListContainer::RowFactory make, QPointer<QWidget> anchor)
{
    // Shared, because copies of the returned std::function must all continue from the same last
    // widget. After anchor A, a row with checkbox c1 and button b1 gives A, c1, b1, and the next
    // row's checkbox then follows b1.
    auto last = std::make_shared<QPointer<QWidget>>(anchor);
    return [make = std::move(make), last](QWidget* parent) -> QWidget* {
        QWidget* row = make(parent);
        // A missing row, a null anchor or a last widget that has been destroyed leaves the Tab
        // order as Qt made it.
        if (!row || !*last) return row;
        for (QWidget* w : row->findChildren<QWidget*>()) {
            // Tests the bit, so StrongFocus passes too, while ClickFocus and NoFocus are skipped.
            if (!(w->focusPolicy() & Qt::TabFocus)) continue;
            // Qt links only widgets of the same window, so the parent must already belong to the
            // anchor's window.
            QWidget::setTabOrder(*last, w);
            *last = w;
        }
        return row;
    };
}

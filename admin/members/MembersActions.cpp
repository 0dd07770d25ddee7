/*
 * Each helper adds a component to a button or to the page's root and gives it the tables and
 * popups it works on. Wire runs them section by section, picking buttons by the enum values that
 * index the action lists. The table and popup pointers are copied into the components, so the
 * page's tables and its confirm popup have to be set before Wire runs. ApplyRole comes later, when
 * the user's role is known.
 */
#include "admin/members/MembersActions.h"

#include "admin/actions/ActivateOrgUserData.h"
#include "admin/actions/DeleteOrgGroupData.h"
#include "admin/actions/DeleteOrgTrainerData.h"
#include "admin/actions/DeleteOrgUserData.h"
#include "admin/actions/UpdateOrgUserGroup.h"
#include "admin/actions/UpdateOrgUserTrainer.h"
#include "admin/members/MembersPage.h"
#include "core/tables/TableActionButton.h"
#include "engine/core/EngineObject.h"
#include "ui/popups/PopupDropdownSelect.h"
#include "ui/popups/PopupDropdownSelectView.h"
#include "ui/tooltips/TooltipHoverItem.h"

namespace {
// A button that follows its table's selection: off while nothing is selected.
TableActionButton* FollowSelection(Button* button, Table* table)
{
    // The button starts disabled because nothing is selected yet; the added component holds the
    // table from here on.
    button->SetInteractable(false);
    auto* follow = Engine::AddComponent<TableActionButton>(button);
    follow->table = table;
    return follow;
}

// Members keep the component's own captions, while trainers replace all four: singular and plural,
// for activating and for deactivating.
ActivateOrgUserData* Activate(MembersPage& page, Button* button, Table* table, bool trainers)
{
    FollowSelection(button, table);
    auto* activate = Engine::AddComponent<ActivateOrgUserData>(button);
    activate->Table = table;
    activate->PopupConfirm = page.confirm;
    if (trainers) {
        activate->TextSingularActivate = QStringLiteral("Activate trainer");
        activate->TextPluralActivate = QStringLiteral("Activate trainers");
        activate->TextSingularDeactivate = QStringLiteral("Deactivate trainer");
        activate->TextPluralDeactivate = QStringLiteral("Deactivate trainers");
    }
    return activate;
}

// The three tables are set whatever is being deleted. The bulk table is the one whose selection is
// deleted, and it is null for the edit popups' deleters, which sit on the page's root instead of a
// button.
template <class Deleter>
Deleter* Deletion(MembersPage& page, QWidget* host, Table* bulkTable)
{
    auto* deleter = Engine::AddComponent<Deleter>(host);
    deleter->TableUsers = page.users;
    deleter->TableGroups = page.groups;
    deleter->TableAdmins = page.trainers;
    deleter->PopupConfirm = page.confirm;
    deleter->Table = bulkTable;
    return deleter;
}

// The bulk deletion of members or trainers, blocked (with its tooltip) while the selection
// holds an active one or is select-all.
template <class Deleter>
void BulkDeletion(MembersPage& page, Button* button, Table* table)
{
    // The tooltip starts switched off and is handed to the deleter, which also gets the table.
    // FollowSelection is not used here, unlike for the group deletion.
    auto* tooltip = Engine::AddComponent<TooltipHoverItem>(button);
    tooltip->IsHoverable = false;
    auto* deleter = Deletion<Deleter>(page, button, table);
    deleter->isFromMenu = true;
    deleter->Tooltip = tooltip;
}

// The movers share the page's one chooser popup, so moveChooser has to exist before this runs. The
// caller adds the table that supplies the targets: trainers for an assignment, groups for a move.
template <class Mover>
Mover* Move(MembersPage& page, Button* button, Table* table)
{
    FollowSelection(button, table);
    auto* move = Engine::AddComponent<Mover>(button);
    move->TableUsers = table;
    move->PopupDropdown = page.moveChooser;
    return move;
}
}

namespace MembersActions {

const std::vector<SectionAction>& UserActions()
{
    // The order has to match UserAction, since Wire and ApplyRole index the built buttons with it:
    // UserMoveGroup is 2, the third entry here. A new action goes into both at the same place.
    static const std::vector<SectionAction> actions = {
        {QStringLiteral("Activate user"), QStringLiteral("Activate")},
        {QStringLiteral("Assign trainer"), QStringLiteral("AssignTrainer")},
        {QStringLiteral("Move to group"), QStringLiteral("MoveToGroup")},
        {QStringLiteral("Delete"), QStringLiteral("Delete")},
    };
    return actions;
}

const std::vector<SectionAction>& TrainerActions()
{
    // Same order as TrainerAction. There is no trainer assignment here, so TrainerMoveGroup is 1
    // where UserMoveGroup is 2.
    static const std::vector<SectionAction> actions = {
        {QStringLiteral("Activate trainer"), QStringLiteral("Activate")},
        {QStringLiteral("Move to group"), QStringLiteral("MoveToGroup")},
        {QStringLiteral("Delete"), QStringLiteral("Delete")},
    };
    return actions;
}

const std::vector<SectionAction>& GroupActions()
{
    // Same order as GroupAction; Create needs no selection, so Wire gives it a plain click
    // handler.
    static const std::vector<SectionAction> actions = {
        {QStringLiteral("Create group"), QStringLiteral("Create")},
        {QStringLiteral("Delete"), QStringLiteral("Delete")},
    };
    return actions;
}

void Wire(MembersPage& page)
{
    // Made first, because the Move calls below copy this pointer into their components.
    page.moveChooser = PopupDropdownSelectView::Create(page.view.popups, QStringLiteral("MembersMoveChooser"));
    // A status changed by an action shows in the captions and the blocking once refetched.
    page.users->RefreshSelectionOnFetch = true;
    page.trainers->RefreshSelectionOnFetch = true;
    const MembersSectionView& users = page.view.users;
    Activate(page, users.actions[UserActivate], page.users, false);
    // The selected rows come from the users table and the possible trainers from the trainers
    // table, so both tables must exist even though one section is acted on.
    auto* assign = Move<UpdateOrgUserTrainer>(page, users.actions[UserAssignTrainer], page.users);
    assign->TableAdmins = page.trainers;
    Move<UpdateOrgUserGroup>(page, users.actions[UserMoveGroup], page.users)->TableGroups = page.groups;
    BulkDeletion<DeleteOrgUserData>(page, users.actions[UserDelete], page.users);

    const MembersSectionView& trainers = page.view.trainers;
    Activate(page, trainers.actions[TrainerActivate], page.trainers, true);
    Move<UpdateOrgUserGroup>(page, trainers.actions[TrainerMoveGroup], page.trainers)->TableGroups = page.groups;
    BulkDeletion<DeleteOrgTrainerData>(page, trainers.actions[TrainerDelete], page.trainers);

    const MembersSectionView& groups = page.view.groups;
    // The handler looks up ShowCreateGroup when clicked, so the callback may be set after Wire;
    // the weak pointer covers a page that is already gone.
    QPointer<MembersPage> weak = &page;
    groups.actions[GroupCreate]->onClick.AddListener(&page, [weak] {
        if (weak && weak->ShowCreateGroup) weak->ShowCreateGroup();
        else qInfo("Group popup: not built yet");
    });
    // Groups use the plain selection rule: the button gets no blocking tooltip, and isFromMenu
    // keeps its default.
    FollowSelection(groups.actions[GroupDelete], page.groups);
    Deletion<DeleteOrgGroupData>(page, groups.actions[GroupDelete], page.groups);

    // The edit popups' delete buttons: one item each, no bulk table.
    page.userDeleter = Deletion<DeleteOrgUserData>(page, page.view.root, nullptr);
    page.trainerDeleter = Deletion<DeleteOrgTrainerData>(page, page.view.root, nullptr);
    page.groupDeleter = Deletion<DeleteOrgGroupData>(page, page.view.root, nullptr);
}

void ApplyRole(MembersPage& page, bool isOwner)
{
    // The button is hidden, not disabled, and a call for an owner shows it again. The trainers'
    // and groups' delete buttons are not touched here.
    if (Button* remove = page.view.users.actions[UserDelete]) remove->setVisible(isOwner);
}
}

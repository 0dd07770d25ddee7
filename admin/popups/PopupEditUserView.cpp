/*
 * Assembles the member popup and returns its component. Building the tree fills a local view
 * struct with pointers to the widgets, two helpers finish the person fields and the delete button,
 * and the struct then moves into the PopupEditUser added to the root.
 */
#include "admin/popups/PopupEditUserView.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupEditUser.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"

#include "engine/core/EngineObject.h"

PopupEditUser* PopupEditUserView::Create(QWidget* overlay)
{
    using namespace Builder;
    using namespace MemberFormItems;
    PopupEditUserView v;
    v.frame = MakeEditPopup(QStringLiteral("Edit User"), QStringLiteral("PopupEditUser"),
                            {Row{FieldRow(QStringLiteral("First name"), QStringLiteral("Enter user's first name"),
                                          v.FirstName, "FirstNameInput"),
                                 FieldRow(QStringLiteral("Last name"), QStringLiteral("Enter user's last name"),
                                          v.LastName, "LastNameInput")}
                                 .Spacing(Space::S),
                             FieldRow(QStringLiteral("E-mail"), QString(), v.Email, "EmailInput"),
                             FieldRow(QStringLiteral("User ID"), QString(), v.UserID, "UserIDInput"),
                             Column{Switch(QStringLiteral("Can do open training"))
                                        .Name("IsAbleToDoOpenTraining")
                                        .Bind(v.IsAbleToDoOpenTraining)}
                                 .Name("PermissionSection")
                                 .Bind(v.PermissionSection),
                             AccountButtons(v.UpdatePasswordButton, v.ChangeEmailBtn, v.DeleteUserBtn,
                                            QStringLiteral("Delete user"), "DeleteUserBtn")},
                            overlay);
    // Needs the inputs bound by the tree above. The next call is given the outline and tooltip
    // pointers, which the tree leaves unset; ShowPopup relies on both when it styles the delete
    // button.
    FinishPersonFields(v.FirstName, v.LastName, v.Email, v.UserID);
    AddDeleteDecor(v.DeleteUserBtn, v.DeleteOutline, v.DeleteTooltip,
                   QStringLiteral("Only an inactive user can be deleted: deactivate the user first."));
    // Read before the move, so the component's parent does not depend on a struct that is being
    // handed over.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupEditUser>(root, std::move(v));
}

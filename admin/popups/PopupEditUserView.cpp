#include "admin/popups/PopupEditUserView.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupEditUser.h"
#include "ui/builder/Controls.h"
#include "ui/builder/Popup.h"

#include "engine/core/EngineObject.h"

PopupEditUser* PopupEditUserView::Create(QWidget* overlay)
{
    using namespace Builder;
    using namespace MemberFormItems;
    PopupEditUserView v;
    v.frame = Popup(QStringLiteral("Edit User"),
                    {Row{FieldRow(QStringLiteral("First name"), QStringLiteral("Enter user's first name"), v.FirstName,
                                  "FirstNameInput"),
                         FieldRow(QStringLiteral("Last name"), QStringLiteral("Enter user's last name"), v.LastName,
                                  "LastNameInput")}
                         .Spacing(Space::S),
                     FieldRow(QStringLiteral("E-mail"), QString(), v.Email, "EmailInput"),
                     Column{FieldRow(QStringLiteral("New e-mail"), QStringLiteral("Enter the new e-mail"),
                                     v.EmailUpdate, "EmailUpdateInput")}
                         .Visible(false),
                     FieldRow(QStringLiteral("User ID"), QString(), v.UserID, "UserIDInput"),
                     Column{Switch(QStringLiteral("Can do open training"))
                                .Name("IsAbleToDoOpenTraining")
                                .Bind(v.IsAbleToDoOpenTraining)}
                         .Name("PermissionSection")
                         .Bind(v.PermissionSection),
                     Row{PushButton(QStringLiteral("Reset password"), ButtonStyles::Secondary())
                             .Name("UpdatePasswordButton")
                             .Visible(false)
                             .Bind(v.UpdatePasswordButton),
                         PushButton(QStringLiteral("Change e-mail"), ButtonStyles::Secondary())
                             .Name("ChangeEmailBtn")
                             .Visible(false)
                             .Bind(v.ChangeEmailBtn),
                         Spacer(),
                         PushButton(QStringLiteral("Delete user"), ButtonStyles::Danger())
                             .Name("DeleteUserBtn")
                             .Bind(v.DeleteUserBtn)}
                         .Spacing(Space::S)},
                    {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name("CancelButton").Cancels(),
                     PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary()).Name("SubmitButton").Submits()})
                  .Name(QStringLiteral("PopupEditUser"))
                  .Width(PopupWidth::XL)
                  .Spacing(Space::S)
                  .TitleStyle(TextStyles::PopupTitle())
                  .Make(overlay);
    for (MemberFieldView* f : {&v.FirstName, &v.LastName, &v.EmailUpdate}) AddOutline(*f);
    v.Email.input->SetReadOnly(true);
    v.UserID.input->SetReadOnly(true);
    v.DeleteOutline = Engine::AddComponent<CustomOutline>(v.DeleteUserBtn);
    v.DeleteOutline->CreateEdges(v.DeleteUserBtn);
    v.DeleteTooltip = Engine::AddComponent<TooltipHoverItem>(v.DeleteUserBtn);
    v.DeleteTooltip->Text = QStringLiteral("Only an inactive user can be deleted: deactivate the user first.");
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupEditUser>(root, std::move(v));
}

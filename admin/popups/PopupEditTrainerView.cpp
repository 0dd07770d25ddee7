/*
 * Builds the trainer popup's widget tree and returns the finished component. The tree binds its
 * widgets into a local view struct, the helpers then complete the fields and the delete button,
 * and the struct is finally moved into the PopupEditTrainer attached to the root.
 */
#include "admin/popups/PopupEditTrainerView.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupEditTrainer.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"

#include "engine/core/EngineObject.h"

PopupEditTrainer* PopupEditTrainerView::Create(QWidget* overlay)
{
    using namespace Builder;
    using namespace MemberFormItems;
    PopupEditTrainerView v;
    v.frame = MakeEditPopup(
        QStringLiteral("Edit Trainer"), QStringLiteral("PopupEditTrainer"),
        {Row{FieldRow(QStringLiteral("First name"), QStringLiteral("Enter the trainer's first name"), v.FirstName,
                      "FirstNameInput"),
             FieldRow(QStringLiteral("Last name"), QStringLiteral("Enter the trainer's last name"), v.LastName,
                      "LastNameInput")}
             .Spacing(Space::S),
         FieldRow(QStringLiteral("E-mail"), QString(), v.Email, "EmailInput"),
         FieldRow(QStringLiteral("User ID"), QString(), v.UserID, "UserIDInput"),
         Column{Switch(QStringLiteral("Can add users")).Name("IsAbleToAddEndusers").Bind(v.IsAbleToAddEndusers),
                Column{Switch(QStringLiteral("Can do open training"))
                           .Name("IsAbleToDoOpenTraining")
                           .Bind(v.IsAbleToDoOpenTraining)}
                    .Margins(0)
                    .Bind(v.OpenTrainingRow)}
             .Spacing(Space::S)
             .Name("PermissionSection")
             .Bind(v.PermissionSection),
         AccountButtons(v.UpdatePasswordButton, v.ChangeEmailBtn, v.DeleteTrainerButton,
                        QStringLiteral("Delete trainer"), "DeleteTrainerButton")},
        overlay);
    // Both helpers work on widgets that MakeEditPopup has just bound, so they cannot run earlier.
    // DeleteOutline and DeleteTooltip are not bound in the tree above, and StyleDeleteButton later
    // dereferences both without a check.
    FinishPersonFields(v.FirstName, v.LastName, v.Email, v.UserID);
    AddDeleteDecor(v.DeleteTrainerButton, v.DeleteOutline, v.DeleteTooltip,
                   QStringLiteral("Only an inactive trainer can be deleted: deactivate the trainer first."));
    // Taken out first, so the call below does not read the struct in the same expression that
    // moves it away.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupEditTrainer>(root, std::move(v));
}

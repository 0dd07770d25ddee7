#pragma once
// The trainer edit popup's widgets: the names, the current address and id for reference, the
// two permissions, and the delete, password and e-mail buttons.
#include "admin/popups/PopupCreateUserView.h"
#include "ui/hover/CustomOutline.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/tooltips/TooltipHoverItem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>

class PopupEditTrainer;

struct PopupEditTrainerView {
    PopupFrameView frame;
    MemberFieldView FirstName, LastName, Email, UserID;
    QPointer<QWidget> PermissionSection, OpenTrainingRow;
    QPointer<Toggle> IsAbleToAddEndusers, IsAbleToDoOpenTraining;
    QPointer<Button> UpdatePasswordButton, ChangeEmailBtn, DeleteTrainerButton;
    QPointer<CustomOutline> DeleteOutline;
    QPointer<TooltipHoverItem> DeleteTooltip;

    static PopupEditTrainer* Create(QWidget* overlay);
};

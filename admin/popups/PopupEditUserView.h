#pragma once
// The member edit popup's widgets: the names, the current address and id for reference, the
// open-training permission, and the delete, password and e-mail buttons (the new address is
// typed in the e-mail popup).
#include "admin/popups/PopupCreateUserView.h"
#include "ui/hover/CustomOutline.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/tooltips/TooltipHoverItem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>

class PopupEditUser;

struct PopupEditUserView {
    PopupFrameView frame;
    MemberFieldView FirstName, LastName, Email, UserID;
    QPointer<QWidget> PermissionSection;
    QPointer<Toggle> IsAbleToDoOpenTraining;
    QPointer<Button> UpdatePasswordButton, ChangeEmailBtn, DeleteUserBtn;
    QPointer<CustomOutline> DeleteOutline;
    QPointer<TooltipHoverItem> DeleteTooltip;

    static PopupEditUser* Create(QWidget* overlay);
};

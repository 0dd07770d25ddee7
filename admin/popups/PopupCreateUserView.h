#pragma once
// The add-user popup's widgets: besides the shared ones (MemberAddView), who pays, the user
// type, the baseline member's exercise values and the trainer.
#include "admin/popups/MemberAddView.h"
#include "ui/tooltips/TooltipHoverItem.h"

class PopupCreateUser;

struct PopupCreateUserView : MemberAddView {
    QPointer<QWidget> BillingRow, UserTypeRow;
    QPointer<ToggleGroup> ToggleGroupBilling, ToggleGroupUserType;
    QPointer<Toggle> BillingOrganization, BillingUser, UserTypeFull, UserTypeBaseline, UserTypeExternal;
    QPointer<TooltipHoverItem> UserTypeExternalTooltip;
    QPointer<QWidget> ExerciseParamSection;
    QPointer<::Dropdown> TargetDropdown, DurationDropdown;
    MemberListView Trainer;

    static PopupCreateUser* Create(QWidget* overlay);
};

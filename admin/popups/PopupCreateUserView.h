#pragma once
// The add-user popup's widgets: the four choice rows, the fields they call for, the lists, the
// permission, the busy line and the credentials panel on the form page, and the import page.
#include "admin/popups/MemberImportView.h"
#include "ui/hover/CustomOutline.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/tooltips/TooltipHoverItem.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"

#include <QPointer>

class PopupCreateUser;

struct MemberFieldView {
    QPointer<QWidget> row;
    QPointer<InputField> input;
    QPointer<CustomOutline> outline;
};

struct MemberListView {
    QPointer<QWidget> row;
    QPointer<::Dropdown> dropdown;  // option 0 is the placeholder
    QPointer<CustomOutline> outline;
};

struct PopupCreateUserView {
    PopupFrameView frame;
    QPointer<Button> ManualTab, ImportTab;
    QPointer<QWidget> Tabs, FormPage, ImportPage;
    QPointer<Label> FirstHeading, SecondHeading;
    QPointer<QWidget> BillingRow, UserTypeRow, MethodRow, StatusRow;
    QPointer<ToggleGroup> ToggleGroupBilling, ToggleGroupMethod, ToggleGroupStatus, ToggleGroupUserType;
    QPointer<Toggle> BillingOrganization, BillingUser, MethodCreate, MethodInvite, StatusActive, StatusInactive,
        UserTypeFull, UserTypeBaseline, UserTypeExternal;
    QPointer<TooltipHoverItem> UserTypeExternalTooltip;
    QPointer<QWidget> InputGroup;
    QPointer<ScrollView> ScrollRect;
    MemberFieldView FirstName, LastName, Password, Email;
    QPointer<QWidget> ExerciseParamSection;
    QPointer<::Dropdown> TargetDropdown, DurationDropdown;
    MemberListView Program, Trainer, Group;
    QPointer<QWidget> PermissionSection;
    QPointer<Toggle> IsAbleToDoOpenTraining;
    QPointer<Label> LoaderManualInput;
    QPointer<QWidget> CredientialsPopup;
    QPointer<InputField> CredUserId, CredPassword, CredDownloadLink;
    QPointer<Button> CopyCredentialsButton, CloseCredentialsButton;
    MemberImportView import;

    static PopupCreateUser* Create(QWidget* overlay);
};

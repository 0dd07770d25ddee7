#pragma once
// The widgets the add-user and add-trainer popups share: the page tabs, the headings, the
// method and status rows, the fields, the program and group, the open-training permission,
// the busy line, the credentials panel and the import page.
#include "admin/popups/MemberImportView.h"
#include "ui/dropdowns/DropdownCategory.h"
#include "ui/hover/CustomOutline.h"
#include "ui/popups/PopupFrameView.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"

#include <QPointer>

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

// The programs, grouped by category.
struct MemberProgramView {
    QPointer<QWidget> row, control;
    QPointer<DropdownCategory> dropdown;
    QPointer<CustomOutline> outline;
};

struct MemberAddView {
    PopupFrameView frame;
    QPointer<Button> ManualTab, ImportTab;
    QPointer<QWidget> Tabs, FormPage, ImportPage;
    QPointer<Label> FirstHeading, SecondHeading;
    QPointer<QWidget> MethodRow, StatusRow;
    QPointer<ToggleGroup> ToggleGroupMethod, ToggleGroupStatus;
    QPointer<Toggle> MethodCreate, MethodInvite, StatusActive, StatusInactive;
    QPointer<QWidget> InputGroup;
    QPointer<ScrollView> ScrollRect;
    MemberFieldView FirstName, LastName, Password, Email;
    MemberProgramView Program;
    MemberListView Group;
    QPointer<QWidget> PermissionSection;
    QPointer<Toggle> IsAbleToDoOpenTraining;
    QPointer<Label> LoaderManualInput;
    QPointer<QWidget> CredientialsPopup;
    QPointer<InputField> CredUserId, CredPassword, CredDownloadLink;
    QPointer<Button> CopyCredentialsButton, CloseCredentialsButton;
    MemberImportView import;
};

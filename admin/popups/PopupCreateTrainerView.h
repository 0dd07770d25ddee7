#pragma once
// The add-trainer popup's widgets: the method and status rows, the fields, program and group,
// the two permissions, the busy line and the credentials panel, and the import page.
#include "admin/popups/PopupCreateUserView.h"

class PopupCreateTrainer;

struct PopupCreateTrainerView {
    PopupFrameView frame;
    QPointer<Button> ManualTab, ImportTab;
    QPointer<QWidget> Tabs, FormPage, ImportPage;
    QPointer<Label> FirstHeading, SecondHeading;
    QPointer<ToggleGroup> ToggleGroupMethod, ToggleGroupStatus;
    QPointer<Toggle> MethodCreate, MethodInvite, StatusActive, StatusInactive;
    QPointer<QWidget> InputGroup;
    QPointer<ScrollView> ScrollRect;
    MemberFieldView FirstName, LastName, Password, Email;
    MemberListView Program, Group;
    QPointer<QWidget> PermissionSection;
    QPointer<Toggle> IsAbleToAddEndusers, IsAbleToDoOpenTraining;
    QPointer<Label> LoaderManualInput;
    QPointer<QWidget> CredientialsPopup;
    QPointer<InputField> CredUserId, CredPassword, CredDownloadLink;
    QPointer<Button> CloseCredentialsButton;
    MemberImportView import;

    static PopupCreateTrainer* Create(QWidget* overlay);
};

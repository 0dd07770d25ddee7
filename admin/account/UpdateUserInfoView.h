#pragma once
// The own-profile page's widgets: the welcome line, names, gender, purpose and the birth-date
// pickers, the e-mail and user id (shown only), the picture frame, the e-mail preference
// section and the page's buttons. Create builds the page into `host` and its password and
// e-mail popups into a layer of its own over `sceneView`, and makes the controller.
#include "admin/popups/PopupCreateUserView.h"
#include "core/media/ProfilePicture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

#include <QPointer>

class UpdateUserInfo;

struct UpdateUserInfoView {
    QPointer<ScrollView> scroll;
    QPointer<Label> TitleWelcomeUsername;
    MemberFieldView FirstnameInput, LastnameInput;
    MemberListView GenderInput, PurposeInput;  // option 0 is the placeholder
    MemberListView DOBMonthDropdown, DOBDayDropdown, DOBYearDropdown;
    QPointer<InputField> EmailInput, UserIDInput;
    QPointer<QWidget> emailRow;
    QPointer<Button> changeEmailButton, changePasswordButton, saveButton;
    QPointer<QWidget> EmailPreferenceSection;
    QPointer<Button> EmailPreferenceLink;
    QPointer<::ProfilePicture> ProfilePicture;
    QPointer<QWidget> pictureFrame;
    QPointer<QWidget> popupLayer;

    static UpdateUserInfo* Create(QWidget* host, QWidget* sceneView);
};

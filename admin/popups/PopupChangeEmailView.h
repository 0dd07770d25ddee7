#pragma once
// The e-mail change popup's widgets: the new address with its outline, and cancel and submit.
#include "admin/popups/PopupCreateUserView.h"
#include "ui/popups/PopupFrameView.h"

class PopupChangeEmail;

struct PopupChangeEmailView {
    PopupFrameView frame;
    MemberFieldView EmailInput;  // the new address

    static PopupChangeEmail* Create(QWidget* overlay);
};

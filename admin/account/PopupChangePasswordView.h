#pragma once
// The own password popup: the current password, the new one and its confirmation.
#include "admin/popups/PopupCreateUserView.h"
#include "ui/popups/PopupFrameView.h"

class PopupChangePassword;

struct PopupChangePasswordView {
    PopupFrameView frame;
    MemberFieldView CurrentPasswordInput, NewPasswordInput, NewPasswordConfirmInput;

    static PopupChangePassword* Create(QWidget* overlay);
};

#pragma once
// The password popup's widgets: the generated one-time password with its copy button, the
// buttons that generate one or e-mail a new password, and the busy line.
#include "ui/hover/CustomOutline.h"
#include "ui/popups/PopupFrameView.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

#include <QPointer>

class PopupChangeUserPassword;

struct PopupChangeUserPasswordView {
    PopupFrameView frame;
    QPointer<InputField> PasswordInput;
    QPointer<Button> GenerateOTPButton, CopyOTPButton, SendEmailPasswordButton;
    QPointer<CustomOutline> CopyOutline, EmailOutline;
    QPointer<Label> Loader;

    static PopupChangeUserPassword* Create(QWidget* overlay);
};

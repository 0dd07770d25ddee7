#pragma once
// The sign-in screen's controls, as LoginScreen's builder makes them; the LoginManager is
// made from a built view, so none of them is null while the screen lives.
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>
#include <QWidget>

struct LoginView {
    QPointer<QWidget> screen;  // the scene's view: the remembered-names list opens over it
    QPointer<InputField> userNameInput;
    QPointer<InputField> passwordInput;
    QPointer<Toggle> rememberMeToggle;
    QPointer<InputField> resetPasswordEmailInput;
    QPointer<Label> errorText;
    QPointer<QWidget> loadingIcon;
    QPointer<QWidget> resetPassword;
    QPointer<QWidget> betaBadge;
    QPointer<QWidget> FormPadding;
    QPointer<Button> loginButton;
    QPointer<Button> resetPasswordButton;
};
